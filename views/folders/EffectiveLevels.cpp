#include "views/folders/EffectiveLevels.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/classlib/WaitCursor.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeSnapshot.h"
#include "views/folders/HiddenItemExpansion.h"

namespace {


void ComputeFrom(const FolderTreeWalk& walk, HTREEITEM item, WORD user, ItemLevels inherited, const LevelsShown& shown)
{
    ItemLevels levels = inherited;
    if (FolderItemData* record = walk.Record(item))
    {
        levels = ResolveItemLevels(*record, user, inherited);
        if (shown)
            shown(item, *record, levels);
        record->SetEffectiveLevels(levels.access, levels.visibility);
    }
    const ItemLevels passed = LevelsPassedDown(levels);
    for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
        ComputeFrom(walk, child, user, passed, shown);
}

}  // namespace

ItemLevels ResolveItemLevels(const AttrItemData& record, WORD user, ItemLevels inherited)
{
    ItemLevels levels;
    record.GetLevelsOrDefault(user, &levels.access, &levels.visibility);
    // GetMaxLevels gives 4 for "no limit", above every level.
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    record.GetMaxLevels(&maxAccess, &maxVisibility);
    if (levels.access == 0)
        levels.access = inherited.access;
    if (levels.access > maxAccess)
        levels.access = maxAccess;
    if (levels.visibility == 0)
        levels.visibility = inherited.visibility;
    if (levels.visibility > maxVisibility)
        levels.visibility = maxVisibility;
    return levels;
}

ItemLevels LevelsPassedDown(ItemLevels levels)
{
    if (levels.visibility == kVisibilityEmpty)
        levels.visibility = kVisibilityHidden;
    return levels;
}

void ComputeBranchLevels(const FolderTreeWalk& walk, HTREEITEM item, WORD user, ItemLevels inherited,
                         const LevelsShown& shown)
{
    if (item == nullptr)
    {
        item = walk.Root();
        inherited = ItemLevels{};
        if (item == nullptr)
            return;
    }
    ComputeFrom(walk, item, user, inherited, shown);
}

// The view's tree control.

HTREEITEM TreeCtrlWalk::Root() const
{
    return tree_.GetRootItem();
}

HTREEITEM TreeCtrlWalk::Parent(HTREEITEM item) const
{
    return tree_.GetParentItem(item);
}

HTREEITEM TreeCtrlWalk::FirstChild(HTREEITEM item) const
{
    return tree_.GetChildItem(item);
}

HTREEITEM TreeCtrlWalk::NextSibling(HTREEITEM item) const
{
    return tree_.GetNextSiblingItem(item);
}

FolderItemData* TreeCtrlWalk::Record(HTREEITEM item) const
{
    return GetTreeItemRecord(tree_, item);
}

std::wstring TreeCtrlWalk::GetPath(HTREEITEM item) const
{
    return GetTreeItemFullPath(tree_, item);
}

void TreeCtrlWalk::GetKey(HTREEITEM item, wchar_t* out, UINT size) const
{
    GetTreeItemKey(tree_, item, out, size);
}

void ShowItemLevels(CTreeCtrl& tree, HTREEITEM item, const AttrItemData& record, BYTE effectiveAccess)
{
    SetItemLevelState(tree, item, record, effectiveAccess);
    // The normal and selected images are asked for by callback, so the redraw shows the new ones.
    RedrawTreeItem(tree, item);
}

UINT ItemLevelState(const AttrItemData& record, BYTE effectiveAccess, bool withPasswords)
{
    UINT stateImage = 0;
    if (record.GetKind() != AttrItemData::kKindRoot)
    {
        stateImage = effectiveAccess;
        if (record.IsTreeItem() && (withPasswords || static_cast<const FolderItemData&>(record).HasPasswords()))
            stateImage += 3;
    }
    const UINT bold = record.IsUnrestricted() ? 0 : TVIS_BOLD;
    return bold | INDEXTOSTATEIMAGEMASK(stateImage);
}

void SetItemLevelState(CTreeCtrl& tree, HTREEITEM item, const AttrItemData& record, BYTE effectiveAccess)
{
    tree.SetItemState(item, ItemLevelState(record, effectiveAccess), TVIS_BOLD | TVIS_STATEIMAGEMASK);
}

void RedrawTreeItem(CTreeCtrl& tree, HTREEITEM item)
{
    RECT rect = {};
    if (tree.GetItemRect(item, &rect, FALSE))
        ::RedrawWindow(tree.GetSafeHwnd(), &rect, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void ShowBranchLevels(CAdminViewFolders& view, HTREEITEM item, WORD user, ItemLevels inherited)
{
    ShowSnapshotLevels(view.GetTreeCtrl(), *view.ReadTree(item), item, user, inherited);
}

namespace {

// The levels of each top's branch, with one redraw for them all: an item's own redraw costs a
// look-up of the item in the control. A hidden tree is drawn when it is shown, and a tree whose
// drawing a walk holds when the walk ends (drawNow false). With closeOpenBranch, an open branch
// that shows is closed for its pass where the control asks for it (OpenBranchHold).
void ShowLevelsOf(CTreeCtrl& tree, FolderTreeSnapshot& snapshot, const std::vector<HTREEITEM>& tops, WORD user,
                  ItemLevels inherited, bool drawNow = true, bool closeOpenBranch = false)
{
    bool changed = false;
    for (HTREEITEM top : tops)
    {
        std::optional<OpenBranchHold> hold;
        if (closeOpenBranch && drawNow)
            hold.emplace(tree, top);
        if (hold && hold->Closed())
            changed = true;
        ComputeBranchLevels(snapshot, top, user, inherited,
                            [&](HTREEITEM at, FolderItemData& record, ItemLevels levels) {
                                // Most items keep their state: only a change is sent to the control.
                                if (snapshot.SetState(tree, at, ItemLevelState(record, levels.access)))
                                    changed = true;
                                // The images are callbacks of the effective visibility: a new one
                                // shows only when the item is drawn again.
                                if (record.effVisibility != levels.visibility)
                                    changed = true;
                            });
    }
    if (changed && drawNow && ::IsWindowVisible(tree.GetSafeHwnd()))
        ::RedrawWindow(tree.GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

}  // namespace

void ShowSnapshotLevels(CTreeCtrl& tree, FolderTreeSnapshot& snapshot, HTREEITEM item, WORD user,
                        ItemLevels inherited)
{
    CWaitCursor wait;
    // One branch, which may be large and open (a level set on its top); a level just read below
    // an item (ShowChildLevels) holds new items, which are closed.
    ShowLevelsOf(tree, snapshot, {item}, user, inherited, true, true);
}

void ShowChildLevels(CAdminViewFolders& view, HTREEITEM item, WORD user, ItemLevels inherited)
{
    const std::unique_ptr<FolderTreeSnapshot> branch = view.ReadTree(item);
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = branch->FirstChild(item); child != nullptr; child = branch->NextSibling(child))
        children.push_back(child);
    // A level is one short pass, under the wait cursor of the expansion that read it.
    if (!children.empty())
        ShowLevelsOf(view.GetTreeCtrl(), *branch, children, user, inherited, !view.DrawingHeld());
}

void RecomputeFromParent(CAdminViewFolders& view, HTREEITEM item, WORD user)
{
    CTreeCtrl& tree = view.GetTreeCtrl();
    const HTREEITEM parent = item != nullptr ? tree.GetParentItem(item) : nullptr;
    const FolderItemData* parentRecord = parent != nullptr ? GetTreeItemRecord(tree, parent) : nullptr;
    if (parentRecord == nullptr)
    {
        ShowBranchLevels(view, nullptr, user, ItemLevels{});
        return;
    }
    ShowBranchLevels(view, item, user,
                     LevelsPassedDown(ItemLevels{parentRecord->effAccess, parentRecord->effVisibility}));
}
