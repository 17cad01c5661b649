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
