#include "views/folders/TreeChildIndex.h"

#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/TreeNames.h"

HTREEITEM TreeChildIndex::Find(const wchar_t* name)
{
    if (!built_ || builtAt_ != generation_)
        Build();
    const auto found = children_.find(TreeNameKey(name));
    return found != children_.end() ? found->second : nullptr;
}

void TreeChildIndex::Add(const wchar_t* name, HTREEITEM item)
{
    if (built_ && item != nullptr)
        children_.emplace(TreeNameKey(name), item);
}

void TreeChildIndex::Build()
{
    children_.clear();
    wchar_t name[kTreePathSize];
    // The mirror, while it is in step: the control would look every sibling up among all its items.
    const FolderTreeMirror& mirror = view_.GetTreeMirror();
    CTreeCtrl& tree = view_.GetTreeCtrl();
    auto next = [&](HTREEITEM item) { return mirror.InStep() ? mirror.NextSibling(item) : tree.GetNextSiblingItem(item); };
    for (HTREEITEM child = mirror.InStep() ? mirror.FirstChild(parent_) : tree.GetChildItem(parent_); child != nullptr;
         child = next(child))
    {
        view_.GetItemName(child, name);
        children_.emplace(TreeNameKey(name), child);
    }
    built_ = true;
    builtAt_ = generation_;
}
