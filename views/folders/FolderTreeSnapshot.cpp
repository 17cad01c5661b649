#include "views/folders/FolderTreeSnapshot.h"

#include <cwchar>
#include <deque>

#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/util/PathUtil.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeMirror.h"

namespace {

// Reads an item's record and, when asked, its label, in one message.
FolderItemData* ReadItem(CTreeCtrl& tree, HTREEITEM item, std::wstring* label, UINT* state)
{
    wchar_t text[kTreePathSize] = {};
    TVITEMW tvi = {};
    tvi.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    tvi.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK;
    tvi.hItem = item;
    if (label != nullptr)
    {
        tvi.mask |= TVIF_TEXT;
        tvi.pszText = text;
        tvi.cchTextMax = static_cast<int>(kTreePathSize);
    }
    if (!tree.GetItem(&tvi))
        return nullptr;
    *state = tvi.state & (TVIS_BOLD | TVIS_STATEIMAGEMASK);
    // A label given by callback may come back in the control's own buffer.
    if (label != nullptr)
        *label = tvi.pszText != nullptr ? tvi.pszText : text;
    return reinterpret_cast<FolderItemData*>(tvi.lParam);
}

// The control as a source of the reading: messages for each item.
class ControlSource
{
public:
    using Handle = HTREEITEM;

    explicit ControlSource(CTreeCtrl& tree) : tree_(tree) {}
    HTREEITEM RootItem() const { return tree_.GetRootItem(); }
    Handle HandleOf(HTREEITEM item) const { return item; }
    HTREEITEM ItemOf(Handle item) const { return item; }
    Handle Parent(Handle item) const { return tree_.GetParentItem(item); }
    Handle Child(Handle item) const { return tree_.GetChildItem(item); }
    Handle Next(Handle item) const { return tree_.GetNextSiblingItem(item); }
    size_t SizeHint() const { return 0; }
    FolderItemData* Read(Handle item, const wchar_t** label, std::deque<std::wstring>& store, UINT* state) const
    {
        if (label == nullptr)
            return ReadItem(tree_, item, nullptr, state);
        store.emplace_back();
        FolderItemData* record = ReadItem(tree_, item, &store.back(), state);
        *label = store.back().c_str();
        return record;
    }

private:
    CTreeCtrl& tree_;
};

// The mirror kept beside the control as a source: no message, and no look-up past the top.
class MirrorSource
{
public:
    using Handle = const FolderTreeMirror::Node*;

    explicit MirrorSource(const FolderTreeMirror& mirror) : mirror_(mirror) {}
    HTREEITEM RootItem() const { return mirror_.Root(); }
    Handle HandleOf(HTREEITEM item) const { return mirror_.NodeOf(item); }
    HTREEITEM ItemOf(Handle node) const { return node != nullptr ? node->item : nullptr; }
    Handle Parent(Handle node) const { return node->parent; }
    Handle Child(Handle node) const { return node->first; }
    Handle Next(Handle node) const { return node->next; }
    size_t SizeHint() const { return mirror_.Count(); }
    // The labels stay in the mirror: they hold while the tree does not change, as the reading does.
    FolderItemData* Read(Handle node, const wchar_t** label, std::deque<std::wstring>&, UINT* state) const
    {
        *state = node->state;
        if (label != nullptr)
            *label = node->Label();
        return node->record;
    }

private:
    const FolderTreeMirror& mirror_;
};

}  // namespace

FolderTreeSnapshot::FolderTreeSnapshot(CTreeCtrl& tree, HTREEITEM top, bool withLabels)
{
    Read(ControlSource(tree), top, withLabels);
}

FolderTreeSnapshot::FolderTreeSnapshot(const FolderTreeMirror& mirror, HTREEITEM top, bool withLabels)
{
    Read(MirrorSource(mirror), top, withLabels);
}

template <class Source> void FolderTreeSnapshot::Read(const Source& tree, HTREEITEM topItem, bool withLabels)
{
    using Handle = typename Source::Handle;
    root_ = tree.RootItem();
    if (topItem == nullptr)
        topItem = root_;
    const Handle top = topItem != nullptr ? tree.HandleOf(topItem) : Handle{};
    if (top == nullptr)
        return;
    if (topItem != root_)
    {
        const Handle parent = tree.Parent(top);
        topParent_ = tree.ItemOf(parent);
        UINT state = 0;
        for (Handle at = parent; at != nullptr && tree.ItemOf(at) != root_; at = tree.Parent(at))
            above_.insert(above_.begin(), tree.Read(at, nullptr, ownedLabels_, &state));
    }

    // Depth first, a parent before its children, so that the nodes come in the tree's order.
    std::vector<int> lastChild;
    if (topItem == root_)
    {
        nodes_.reserve(tree.SizeHint());
        lastChild.reserve(tree.SizeHint());
        if (withLabels)
            labels_.reserve(tree.SizeHint());
    }
    auto add = [&](Handle at, int parent) {
        const int index = static_cast<int>(nodes_.size());
        Node node;
        node.item = tree.ItemOf(at);
        node.parent = parent;
        const wchar_t* label = L"";
        node.record = tree.Read(at, withLabels ? &label : nullptr, ownedLabels_, &node.state);
        nodes_.push_back(node);
        if (withLabels)
            labels_.push_back(label);
        lastChild.push_back(-1);
        if (parent >= 0)
        {
            if (lastChild[parent] < 0)
                nodes_[parent].firstChild = index;
            else
                nodes_[lastChild[parent]].nextSibling = index;
            lastChild[parent] = index;
        }
        return index;
    };
    struct Pending
    {
        Handle at;
        int parent;
    };
    std::vector<Pending> pending;
    int current = add(top, -1);
    Handle child = tree.Child(top);
    for (;;)
    {
        if (child != nullptr)
        {
            const int index = add(child, current);
            pending.push_back({child, current});
            current = index;
            child = tree.Child(child);
            continue;
        }
        // No more children here: on to the next sibling of the nearest item that has one.
        Handle next = nullptr;
        while (!pending.empty() && next == nullptr)
        {
            const Pending done = pending.back();
            pending.pop_back();
            next = tree.Next(done.at);
            current = done.parent;
        }
        if (next == nullptr)
            break;
        const int index = add(next, current);
        pending.push_back({next, current});
        current = index;
        child = tree.Child(next);
    }
}

int FolderTreeSnapshot::IndexOf(HTREEITEM item) const
{
    // Made at the first question by handle: the save walks by index and never asks.
    if (!indexed_)
    {
        index_.reserve(nodes_.size());
        for (size_t i = 0; i < nodes_.size(); ++i)
            index_.emplace(nodes_[i].item, static_cast<int>(i));
        indexed_ = true;
    }
    const auto found = index_.find(item);
    return found != index_.end() ? found->second : -1;
}

HTREEITEM FolderTreeSnapshot::Parent(HTREEITEM item) const
{
    const int index = IndexOf(item);
    if (index < 0)
        return nullptr;
    const int parent = nodes_[index].parent;
    return parent >= 0 ? nodes_[parent].item : topParent_;
}

HTREEITEM FolderTreeSnapshot::FirstChild(HTREEITEM item) const
{
    const int index = IndexOf(item);
    const int child = index >= 0 ? nodes_[index].firstChild : -1;
    return child >= 0 ? nodes_[child].item : nullptr;
}

HTREEITEM FolderTreeSnapshot::NextSibling(HTREEITEM item) const
{
    const int index = IndexOf(item);
    // The top's siblings lie outside the branch.
    const int next = index > 0 ? nodes_[index].nextSibling : -1;
    return next >= 0 ? nodes_[next].item : nullptr;
}

FolderItemData* FolderTreeSnapshot::Record(HTREEITEM item) const
{
    const int index = IndexOf(item);
    return index >= 0 ? nodes_[index].record : nullptr;
}

UINT FolderTreeSnapshot::State(HTREEITEM item) const
{
    const int index = IndexOf(item);
    return index >= 0 ? nodes_[index].state : 0;
}

bool FolderTreeSnapshot::SetState(CTreeCtrl& tree, HTREEITEM item, UINT state)
{
    const int index = IndexOf(item);
    if (index < 0 || nodes_[index].state == state)
        return false;
    tree.SetItemState(item, state, TVIS_BOLD | TVIS_STATEIMAGEMASK);
    nodes_[index].state = state;
    return true;
}

std::vector<const FolderItemData*> FolderTreeSnapshot::Chain(int index) const
{
    std::vector<const FolderItemData*> chain;
    for (int at = index; at >= 0; at = nodes_[at].parent)
        if (nodes_[at].item != root_)
            chain.push_back(nodes_[at].record);
    chain.insert(chain.end(), above_.rbegin(), above_.rend());
    return {chain.rbegin(), chain.rend()};
}

std::wstring FolderTreeSnapshot::GetPath(HTREEITEM item) const
{
    const int index = IndexOf(item);
    if (index < 0)
        return {};
    const std::vector<const FolderItemData*> chain = Chain(index);
    return JoinTreePath(chain.data(), chain.size());
}

void FolderTreeSnapshot::GetPath(HTREEITEM item, wchar_t* out) const
{
    out[0] = L'\0';
    const int index = IndexOf(item);
    if (index < 0)
        return;
    const std::vector<const FolderItemData*> chain = Chain(index);
    JoinTreePath(chain.data(), chain.size(), out);
}

void FolderTreeSnapshot::GetKey(HTREEITEM item, wchar_t* out, UINT size) const
{
    const int index = IndexOf(item);
    if (index < 0)
    {
        if (size != 0)
            out[0] = L'\0';
        return;
    }
    const std::vector<const FolderItemData*> chain = Chain(index);
    JoinTreeKey(chain.data(), chain.size(), out, size);
}

void FolderTreeSnapshot::GetName(int index, wchar_t* out) const
{
    out[0] = L'\0';
    const Node& node = nodes_[static_cast<size_t>(index)];
    if (node.item == root_)
        return;
    const bool belowRoot = node.parent >= 0 ? nodes_[node.parent].item == root_ : topParent_ == root_;
    if (belowRoot)
    {
        // A drive or network node: its item path is its long name.
        if (node.record != nullptr)
        {
            CopyTreeName(out, node.record->GetName());
        }
        StripBackSlash(out);
        return;
    }
    if (static_cast<size_t>(index) < labels_.size())
    {
        CopyTreeName(out, labels_[index]);
    }
}
