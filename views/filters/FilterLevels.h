// Access changes on filter rows for the main frame's current user: the clamping and toggling
// rule, the store with the refresh that follows, the state of the level commands and the access
// popup. A filter row has no tree item, so none of the folder tree's checks apply to it.
#pragma once

#include <windows.h>

#include <string>

class AttrItemData;
class CCmdUI;
class IconMenu;

// The access a request really sets: lowered to the row's maximum, then 0 when it is a toggle and
// equals the user's own access (a second press of a level button goes back to the default).
BYTE ClampFilterAccess(const AttrItemData& item, WORD user, BYTE level, BOOL toggle);

// Check mark (the user's own access is level) and enabled state (level within the maximum).
struct LevelCommandState {
    bool checked = false;
    bool enabled = false;
};
LevelCommandState GetFilterAccessCommandState(const AttrItemData& item, WORD user, BYTE level);

// Stores the access for the user (keeping the user's own visibility), recomputes the folder tree
// and its lists for the current user and marks the document modified. TRUE when stored.
BOOL ChangeFilterAccess(AttrItemData* item, WORD user, BYTE level, BOOL toggle);
void UpdateFilterAccessCommand(CCmdUI* pCmdUI, const AttrItemData& item, BYTE level);
// Fills an empty popup with the access items for the current user.
BOOL BuildFilterAccessMenu(const AttrItemData& item, IconMenu* menu);
// "&Access", or "&Access for user '...'" while the user list has users.
std::wstring GetAccessMenuCaption();

// The access commands of the popup (no toggle) and of the toolbar (toggle).
constexpr UINT kAccessPopupCommands[] = {34009, 34011, 34013, 34015};
constexpr UINT kAccessToggleCommands[] = {34023, 34025, 34027};   // levels 1, 2, 3
constexpr UINT kVisibilityToggleCommands[] = {34017, 34019, 34021};
