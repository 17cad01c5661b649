// Effective levels: what access and visibility each folder-tree item has for one user, from its
// own entry or the default entry, else from its parent, within the item's limits. The level
// arithmetic and the walk over the tree are free of windows; the few functions at the end show
// the result in the view's tree control.
//
// Levels: access 0 default, 1 full access, 2 read-only, 3 no access; visibility 0 default,
// 1 visible, 2 empty, 3 hidden.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

class AttrItemData;
class CAdminViewFolders;
class CTreeCtrl;
class FolderItemData;
class FolderTreeSnapshot;

struct ItemLevels
{
    BYTE access = 1;
    BYTE visibility = 1;
};

inline bool operator==(ItemLevels a, ItemLevels b)
{
    return a.access == b.access && a.visibility == b.visibility;
}

// The item's levels for the user: its own-or-default levels, a 0 level taken from what it
// inherits, each lowered to the item's maximum when it has one.
ItemLevels ResolveItemLevels(const AttrItemData& record, WORD user, ItemLevels inherited);
// What the contents of an item with these levels inherit: the contents of an empty folder are
// hidden.
ItemLevels LevelsPassedDown(ItemLevels levels);

// The folder tree as the level computation and the exports see it: items with their records,
// children in the order the tree holds them. A null item stands for the root.
class FolderTreeWalk
{
public:
    virtual ~FolderTreeWalk() = default;

    virtual HTREEITEM Root() const = 0;
    virtual HTREEITEM Parent(HTREEITEM item) const = 0;
    virtual HTREEITEM FirstChild(HTREEITEM item) const = 0;
    virtual HTREEITEM NextSibling(HTREEITEM item) const = 0;
    virtual FolderItemData* Record(HTREEITEM item) const = 0;
    // The long names from the top down joined by "\", whole; empty for the root.
    virtual std::wstring GetPath(HTREEITEM item) const = 0;
    // The folder-tree key, cut to size - 1 characters.
    virtual void GetKey(HTREEITEM item, wchar_t* out, UINT size) const = 0;
};

// Computes and stores the effective levels of the item and its whole branch for the user,
// calling shown for each item with its new levels just before they are stored (the record still
// holds the ones computed last). A null item starts at the root from
// full access and visible.
using LevelsShown = std::function<void(HTREEITEM item, FolderItemData& record, ItemLevels levels)>;
void ComputeBranchLevels(const FolderTreeWalk& walk, HTREEITEM item, WORD user, ItemLevels inherited,
                         const LevelsShown& shown = {});

// The view's tree control as a FolderTreeWalk.
class TreeCtrlWalk : public FolderTreeWalk
{
public:
    explicit TreeCtrlWalk(CTreeCtrl& tree) : tree_(tree) {}

    HTREEITEM Root() const override;
    HTREEITEM Parent(HTREEITEM item) const override;
    HTREEITEM FirstChild(HTREEITEM item) const override;
    HTREEITEM NextSibling(HTREEITEM item) const override;
    FolderItemData* Record(HTREEITEM item) const override;
    std::wstring GetPath(HTREEITEM item) const override;
    void GetKey(HTREEITEM item, wchar_t* out, UINT size) const override;

private:
    CTreeCtrl& tree_;
};

// Shows an item's state: bold when it has settings of its own for any user; the state image 0
// for the root, else the effective access, 3 higher for a folder with passwords.
void ShowItemLevels(CTreeCtrl& tree, HTREEITEM item, const AttrItemData& record, BYTE effectiveAccess);
// The state part of ShowItemLevels, for a caller that redraws many items at once; and the
// bold and state-image bits it sets.
void SetItemLevelState(CTreeCtrl& tree, HTREEITEM item, const AttrItemData& record, BYTE effectiveAccess);
// withPasswords: shown as a folder with passwords whether or not its list is read yet.
UINT ItemLevelState(const AttrItemData& record, BYTE effectiveAccess, bool withPasswords = false);
// Redraws the item's rectangle at once.
void RedrawTreeItem(CTreeCtrl& tree, HTREEITEM item);
// Computes and shows the branch's levels for the user (null: the whole tree).
void ShowBranchLevels(CAdminViewFolders& view, HTREEITEM item, WORD user, ItemLevels inherited);
// Computes and shows the levels of the item's children, each with the levels inherited: a level
// just read from the disk, in one reading of the branch and one redraw.
void ShowChildLevels(CAdminViewFolders& view, HTREEITEM item, WORD user, ItemLevels inherited);
// The same on a reading of the tree that is kept for several passes; the reading follows the
// states it sets.
void ShowSnapshotLevels(CTreeCtrl& tree, FolderTreeSnapshot& snapshot, HTREEITEM item, WORD user,
                        ItemLevels inherited);
// After a change of the item's levels or branch: its branch again from its parent's stored
// levels, or the whole tree when it has no parent.
void RecomputeFromParent(CAdminViewFolders& view, HTREEITEM item, WORD user);
