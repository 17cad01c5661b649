// CAdminViewFolders: collapsing and expanding whole branches of the folder tree.
//
// Both walks are shaped by the tree control. An item expanded or collapsed while it shows has the
// control number again every row shown after it (Wine's control does so), so a walk that opens or
// closes a large branch row by row costs as the square of its rows. The walks close the branch's
// top first, set every item below it while none of them shows, and open the top last: the rows
// are numbered once. What decides the walk is read once from the mirror of the tree, not asked of
// the control item by item.
#include "views/folders/AdminViewFolders.h"

#include "app/AdminApp.h"
#include "app/records/FolderItemData.h"
#include "platform/util/SysProgress.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeSnapshot.h"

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


// The progress window for the time of one expansion of a branch, naming the folder being read.
class ExpandProgress
{
public:
    explicit ExpandProgress(const std::wstring& top) : app_(GetAdminApp())
    {
        if (app_ == nullptr)
            return;
        ownWindow_ = app_->GetProgressWindow() == nullptr;
        app_->ShowProgressWindow();
        if (SysProgress* progress = app_->GetProgressWindow())
        {
            progress->SetLine(1, top.c_str());
            progress->Show(TRUE);
        }
    }
    ~ExpandProgress()
    {
        if (app_ != nullptr && ownWindow_)
            app_->HideProgressWindow();
    }
    ExpandProgress(const ExpandProgress&) = delete;
    ExpandProgress& operator=(const ExpandProgress&) = delete;

    // A new name at most every tenth of a second: each one is a message to the window's thread.
    void Reading(const wchar_t* name)
    {
        const ULONGLONG now = ::GetTickCount64();
        if (now - shownAt_ < 100)
            return;
        shownAt_ = now;
        if (SysProgress* progress = app_ != nullptr ? app_->GetProgressWindow() : nullptr)
            progress->SetLine(2, name);
    }

private:
    CAdminApp* app_;
    bool ownWindow_ = false;
    ULONGLONG shownAt_ = 0;
};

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
        for (size_t i = 1; i < nodes.size(); ++i)
            if (keep[nodes[i].parent])
                tree.Expand(nodes[i].item, showsChild[i] ? TVE_EXPAND : TVE_COLLAPSE);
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
    ExpandProgress progress(path);
    const DrawingHold held(*this);
    // The top is filled and closed, the items below it opened while they do not show, then the
    // top opened. Expanding an item fills its level from the disk the first time, so its children
    // are taken after it: from the mirror while it is in step.
    tree.Expand(item, TVE_EXPAND);
    tree.Expand(item, TVE_COLLAPSE);
    std::vector<HTREEITEM> pending;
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
        // Taken from the back: the first child is expanded first, as the tree shows them.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    };
    pushChildren(item);
    while (!pending.empty())
    {
        const HTREEITEM at = pending.back();
        pending.pop_back();
        if (const FolderItemData* record = RecordOf(at))
            progress.Reading(record->GetName());
        tree.Expand(at, TVE_EXPAND);
        pushChildren(at);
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
