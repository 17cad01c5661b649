// CAdminViewFolders: collapsing and expanding whole branches of the folder tree.
//
// Both walks are shaped by the tree control. An item expanded or collapsed has the control number
// again the rows after it (Wine's control does so whether they show or not), so a walk that opens
// or closes a large branch row by row costs as the square of its rows. The walks close the
// branch's top first, set every item below it while none of them shows (HiddenItemExpansion.h),
// and open the top last: the rows are numbered once. What decides the walk is read once from the
// mirror of the tree, not asked of the control item by item.
#include "views/folders/AdminViewFolders.h"

#include "app/LongStepProgress.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "res/resource.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeSnapshot.h"
#include "views/folders/HiddenItemExpansion.h"

#include <algorithm>
#include <vector>

namespace {

// Per node of the branch: whether it or a node below it holds something the configuration keeps
// (what HasProtectedDescendants says of it), in one pass from the leaves up.
std::vector<bool> BranchesToKeep(const FolderTreeSnapshot& branch)
{
    const auto& nodes = branch.Nodes();
    std::vector<bool> keep(nodes.size(), false);
    const bool everything = InGroupPolicyMode() != FALSE;
    // A parent comes before its children, so going backwards every child is settled first.
    for (size_t i = nodes.size(); i-- > 0;)
    {
        if (!keep[i])
            keep[i] = everything || (nodes[i].record != nullptr && HoldsSettingsToKeep(*nodes[i].record));
        if (keep[i] && nodes[i].parent >= 0)
            keep[nodes[i].parent] = true;
    }
    return keep;
}

// What the compact walk's progress window says: the command's own status text.
const wchar_t* CompactStepText()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->CommandStatusText(ID_EXPAND_COMPACT) : nullptr;
}

}  // namespace

CAdminViewFolders::DrawingHold::DrawingHold(CAdminViewFolders& view)
    : view_(view), shown_(::IsWindowVisible(view.GetSafeHwnd()) != FALSE)
{
    if (view_.drawingHeld_++ == 0 && shown_)
        view_.SetRedraw(FALSE);
}

CAdminViewFolders::DrawingHold::~DrawingHold()
{
    if (--view_.drawingHeld_ == 0 && shown_)
    {
        view_.SetRedraw(TRUE);
        view_.Invalidate();
    }
}

void CAdminViewFolders::CompactBranch(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    if (item == nullptr)
        return;
    const LongStepProgress progress(CompactStepText());
    tree.Expand(item, TVE_COLLAPSE);
    // The expansions below add no item: each one opens an item whose children are there.
    const std::unique_ptr<FolderTreeSnapshot> branch = ReadTree(item);
    const auto& nodes = branch->Nodes();
    if (nodes.empty())
        return;
    const std::vector<bool> keep = BranchesToKeep(*branch);
    // A branch without protected items keeps its descendants as they were.
    if (!keep[0])
        return;
    // Each item the walk reaches (the children of kept items) ends collapsed, unless it is kept
    // and a child of it is kept too: that child's place shows.
    std::vector<bool> showsChild(nodes.size(), false);
    for (size_t i = 1; i < nodes.size(); ++i)
        if (keep[i])
            showsChild[nodes[i].parent] = true;
    {
        const DrawingHold held(*this);
        const HiddenItemExpansion hidden(tree);
        // An item without children has nothing to open or close: it is not asked at all.
        for (size_t i = 1; i < nodes.size(); ++i)
            if (keep[nodes[i].parent] && nodes[i].firstChild >= 0)
                hidden.Set(nodes[i].item, showsChild[i]);
        if (HTREEITEM parent = tree.GetParentItem(item))
            tree.Expand(parent, TVE_EXPAND);
        if (showsChild[0])
            tree.Expand(item, TVE_EXPAND);
    }
}

void CAdminViewFolders::ExpandToItem(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM at = item; at != nullptr; at = tree.GetParentItem(at))
        tree.Expand(at, TVE_EXPAND);
}

void CAdminViewFolders::ExpandBranch(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    if (item == nullptr)
        item = GetRootItem();
    if (item == nullptr)
        return;
    CWaitCursor wait;
    wchar_t path[kTreePathSize];
    GetItemPath(item, path);
    LongStepProgress progress(path);
    const DrawingHold held(*this);
    // The top is filled and closed, the items below it opened while they do not show, then the
    // top opened. Expanding an item fills its level from the disk the first time, so its children
    // are taken after it: from the mirror while it is in step.
    tree.Expand(item, TVE_EXPAND);
    tree.Expand(item, TVE_COLLAPSE);
    const HiddenItemExpansion hidden(tree);
    std::vector<HTREEITEM> pending;
    // The item's children onto pending, the first child taken first; false when it has none.
    auto pushChildren = [&](HTREEITEM parent) {
        const size_t first = pending.size();
        if (treeMirror_.InStep())
        {
            for (HTREEITEM child = treeMirror_.FirstChild(parent); child != nullptr; child = treeMirror_.NextSibling(child))
                pending.push_back(child);
        }
        else
        {
            for (HTREEITEM child = tree.GetChildItem(parent); child != nullptr; child = tree.GetNextSiblingItem(child))
                pending.push_back(child);
        }
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
        return pending.size() > first;
    };
    pushChildren(item);
    while (!pending.empty())
    {
        const HTREEITEM at = pending.back();
        pending.pop_back();
        const FolderItemData* record = RecordOf(at);
        if (record != nullptr)
            progress.At(record->GetName());
        // A level the tree holds already opens by its state; one still to be read is read by
        // the expanding notification. A file has no level below it.
        if (pushChildren(at))
            hidden.Set(at, true);
        else if (record == nullptr || !record->IsFile())
        {
            tree.Expand(at, TVE_EXPAND);
            pushChildren(at);
        }
    }
    tree.Expand(item, TVE_EXPAND);
}

void CAdminViewFolders::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    // The keypad's "*" expands the selected item's whole branch: the walk above, not the
    // control's own, which opens each item while it shows.
    if (key == VK_MULTIPLY)
    {
        if (HTREEITEM selected = GetSelectedItem())
        {
            ExpandBranch(selected);
            GetTreeCtrl().EnsureVisible(selected);
        }
        return;
    }
    CTreeView::OnKeyDown(key, repeats, flags);
}
