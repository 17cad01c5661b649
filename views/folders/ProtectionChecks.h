// What the checks of passwords and restrictions need to know about a branch of the folder tree,
// free of windows: the folder whose passwords cover an item, whether anything below an item is
// set, and whether anything above it is hidden. Effective levels are those last computed.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

class AttrItemData;
class FolderTreeWalk;

// The item itself or its nearest ancestor that holds a password list; null when none does.
HTREEITEM FindPasswordAncestor(const FolderTreeWalk& walk, HTREEITEM item);
// Settings a password replaces: a password list, or settings of its own that leave the item other
// than full access and visible.
BOOL HoldsReplaceableSettings(const FolderTreeWalk& walk, HTREEITEM item);
// TRUE when a descendant holds such settings.
BOOL HasSetDescendants(const FolderTreeWalk& walk, HTREEITEM item);
// FALSE as soon as a descendant with settings of its own is not hidden.
BOOL HasNoVisibleSubitems(const FolderTreeWalk& walk, HTREEITEM item);
// TRUE when no ancestor up to the root is hidden.
BOOL HasNoHiddenAncestor(const FolderTreeWalk& walk, HTREEITEM item);
// Own settings that a password replaces: own settings, other than the standard levels alone.
BOOL HasSettingsBeyondStandard(const AttrItemData& record);
