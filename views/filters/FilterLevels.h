// Access changes on filter rows go through the main frame's level operations, with no tree item:
// none of the folder tree's checks apply to a filter row. Here: the access commands of the view
// and small forwarders that do nothing while there is no main frame.
#pragma once

#include <windows.h>

#include <string>

class AttrItemData;
class CCmdUI;
class IconMenu;

// TRUE when the main frame stored the level for the user.
BOOL ChangeFilterAccess(AttrItemData* item, WORD user, BYTE level, BOOL toggle);
void UpdateFilterAccessCommand(CCmdUI* pCmdUI, AttrItemData& item, BYTE level);
// Fills an empty popup with the access items for the current user.
BOOL BuildFilterAccessMenu(AttrItemData& item, IconMenu* menu);
// "&Access", or "&Access for user '...'" while the user list has users.
std::wstring GetAccessMenuCaption();

// The access commands of the popup (no toggle) and of the toolbar (toggle).
constexpr UINT kAccessPopupCommands[] = {34009, 34011, 34013, 34015};
constexpr UINT kAccessToggleCommands[] = {34023, 34025, 34027};   // levels 1, 2, 3
constexpr UINT kVisibilityToggleCommands[] = {34017, 34019, 34021};
