// CAdminViewFolders: collapsing and expanding whole branches of the folder tree.
#include "views/folders/AdminViewFolders.h"

#include "views/folders/FolderTree.h"

void CAdminViewFolders::CompactBranch(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    if (item == nullptr)
        return;
    tree.Expand(item, TVE_COLLAPSE);
    // A branch without protected items keeps its descendants as they were.
    if (!HasProtectedDescendants(tree, item))
        return;
    if (HTREEITEM parent = tree.GetParentItem(item))
        tree.Expand(parent, TVE_EXPAND);
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        CompactBranch(child);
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
    // Expanding fills a level from the disk the first time, so the children are taken after it.
    tree.Expand(item, TVE_EXPAND);
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        ExpandBranch(child);
}
