// The rules of one level change on one item for one user, free of windows: which level a request
// really sets, which checks it must pass and in which order, and what the level commands mean.
// The main frame's level operations (MainFrameLevels.cpp) run these rules with the folder tree
// view's checks; the filters view and the item lists reach them through the same operations.
//
// Levels: access 0 default, 1 full access, 2 read-only, 3 no access; visibility 0 default,
// 1 visible, 2 empty, 3 hidden.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

class AttrItemData;

// The levels that the rules and the image name.
constexpr BYTE kAccessReadOnly = 2;
constexpr BYTE kAccessNone = 3;
constexpr BYTE kVisibilityEmpty = 2;
constexpr BYTE kVisibilityHidden = 3;

// The kind of level an operation reads or changes.
constexpr int kLevelAccess = 0;
constexpr int kLevelVisibility = 1;

// The level that a request really sets: a file cannot be empty (it becomes hidden), a level above
// the item's maximum becomes the maximum, and with toggle a level equal to the user's own stored
// level becomes 0 (pressing a level button again gives the default back).
BYTE ClampLevel(WORD user, const AttrItemData& item, int kind, BYTE level, int toggle);

// What the level commands 34001-34027 ask for. The popup items (34001-34015) set a level; the
// toolbar and content commands (34017-34027) toggle it.
struct LevelCommand
{
    int kind = kLevelAccess;
    BYTE level = 0;
    int toggle = 0;
};
constexpr UINT kFirstLevelCommand = 34001;
constexpr UINT kLastLevelCommand = 34027;
// FALSE for an id that is not a level command (the even ids of the range are none).
BOOL GetLevelCommand(UINT id, LevelCommand* command);
// The popup item that sets the level of that kind (34001-34007 visibility, 34009-34015 access).
UINT LevelMenuCommand(int kind, BYTE level);

// The check mark and the enabled state of a level command for the user's levels on the item.
struct LevelCommandState
{
    BOOL checked = FALSE;
    BOOL enabled = FALSE;
};
LevelCommandState GetLevelCommandState(WORD user, const AttrItemData& item, int kind, BYTE level);

// Questions of the sensitive-folder check that the administrator has already allowed during one
// change: one change that runs the same check twice asks once.
class SensitiveAnswers
{
public:
    BOOL WasAllowed(int row) const;
    void Allow(int row);

private:
    std::vector<int> allowed_;
};

// What a check found that must be cleared before the change is stored: the item's own passwords
// or restrictions, and the settings of its branch. Nothing is cleared while the change can still
// be refused or cancelled; the one that makes the change clears them once it has succeeded.
struct PendingClear
{
    BOOL item = FALSE;
    BOOL branch = FALSE;

    BOOL Any() const { return item || branch; }
};

// The folder tree's side of a level change: the checks of sensitive folders and of passwords, and
// the refresh after a change. Items are folder-tree items; a filter row has none.
class LevelTreeChecks
{
public:
    virtual ~LevelTreeChecks() = default;

    virtual BOOL IsRootItem(HTREEITEM item) = 0;
    // Whether the item may be restricted at all; not quiet, so it may ask and refuse. What the
    // answers ask to clear goes to pending.
    virtual BOOL CanRestrictItem(HTREEITEM item, PendingClear* pending, SensitiveAnswers* answers) = 0;
    virtual BOOL CheckSensitiveFolders(HTREEITEM item, BYTE value, int isVisibility, SensitiveAnswers* answers) = 0;
    // FALSE when a descendant with settings of its own is not hidden.
    virtual BOOL HasNoVisibleSubitems(HTREEITEM item) = 0;
    // FALSE when an ancestor is hidden.
    virtual BOOL HasNoHiddenAncestor(HTREEITEM item) = 0;
    virtual void ClearPending(HTREEITEM item, const PendingClear& pending) = 0;
    // The item's path, which a question about the item names; empty where there is none.
    virtual std::wstring PathOfItem(HTREEITEM /*item*/) { return {}; }
    // The branch's effective levels again for the user (the whole tree for no item), and the
    // shown item list rebuilt.
    virtual void RefreshAfterChange(HTREEITEM item, WORD user) = 0;
};

// The rules of a level change in their order, stopping at the first that refuses: the root is
// refused; a restriction (clamped level 2 or 3) on a folder-tree record must be allowed by the
// tree; a non-default level must pass the sensitive folders; a drive cannot be hidden; hiding a
// folder whose contents are set visible, or showing an item below a hidden folder, asks first.
// A filter row (no tree item) passes only the clamp. What must be cleared goes to pending.
BOOL CanChangeLevelWith(LevelTreeChecks* checks, HWND owner, HTREEITEM item, WORD user, AttrItemData& record,
                        int kind, BYTE level, int toggle, PendingClear* pending);
// Runs the rules, clears what they asked to clear, stores the level for the user and refreshes
// for refreshUser (the frame's current user). FALSE, with nothing changed, when refused.
BOOL ChangeLevelWith(LevelTreeChecks* checks, HWND owner, HTREEITEM item, WORD user, AttrItemData& record,
                     int kind, BYTE level, int toggle, WORD refreshUser);
