#include "views/folders/HiddenItemExpansion.h"

#include "platform/classlib/TreeCtrl.h"
#include "platform/util/SystemInfo.h"

HiddenItemExpansion::Way HiddenItemExpansion::SystemWay()
{
    return RunsUnderWine() ? Way::StateOnly : Way::ExpandMessage;
}

void HiddenItemExpansion::Set(HTREEITEM item, bool expanded) const
{
    if (way_ == Way::StateOnly)
        tree_.SetItemState(item, expanded ? TVIS_EXPANDED : 0, TVIS_EXPANDED);
    else
        tree_.Expand(item, expanded ? TVE_EXPAND : TVE_COLLAPSE);
}

OpenBranchHold::OpenBranchHold(CTreeCtrl& tree, HTREEITEM top, HiddenItemExpansion::Way way) : tree_(tree), top_(top)
{
    if (way != HiddenItemExpansion::Way::StateOnly || top == nullptr || tree.GetChildItem(top) == nullptr ||
        !(tree.GetItemState(top, TVIS_EXPANDED) & TVIS_EXPANDED) || !Shows(top))
        return;
    const HTREEITEM selected = tree.GetSelectedItem();
    if (selected != nullptr && IsBelow(selected, top))
        return;
    // Nothing is drawn in between: the pass dispatches no message, and its caller draws after it.
    firstShown_ = tree.GetFirstVisibleItem();
    tree.Expand(top, TVE_COLLAPSE);
    closed_ = true;
}

OpenBranchHold::~OpenBranchHold()
{
    if (!closed_)
        return;
    tree_.Expand(top_, TVE_EXPAND);
    if (firstShown_ != nullptr)
        tree_.SelectSetFirstVisible(firstShown_);
}

bool OpenBranchHold::Shows(HTREEITEM item) const
{
    for (HTREEITEM at = tree_.GetParentItem(item); at != nullptr; at = tree_.GetParentItem(at))
        if (!(tree_.GetItemState(at, TVIS_EXPANDED) & TVIS_EXPANDED))
            return false;
    return true;
}

bool OpenBranchHold::IsBelow(HTREEITEM item, HTREEITEM top) const
{
    for (HTREEITEM at = tree_.GetParentItem(item); at != nullptr; at = tree_.GetParentItem(at))
        if (at == top)
            return true;
    return false;
}
