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
    explicit ControlSource(CTreeCtrl& tree) : tree_(tree) {}
    HTREEITEM Root() const { return tree_.GetRootItem(); }
    HTREEITEM Parent(HTREEITEM item) const { return tree_.GetParentItem(item); }
    HTREEITEM Child(HTREEITEM item) const { return tree_.GetChildItem(item); }
    HTREEITEM Next(HTREEITEM item) const { return tree_.GetNextSiblingItem(item); }
    size_t SizeHint() const { return 0; }
    FolderItemData* Read(HTREEITEM item, const wchar_t** label, std::deque<std::wstring>& store, UINT* state) const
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

// The mirror kept beside the control as a source: no message at all.
class MirrorSource
{
public:
    explicit MirrorSource(const FolderTreeMirror& mirror) : mirror_(mirror) {}
    HTREEITEM Root() const { return mirror_.Root(); }
    HTREEITEM Parent(HTREEITEM item) const { return mirror_.Parent(item); }
    HTREEITEM Child(HTREEITEM item) const { return mirror_.FirstChild(item); }
    HTREEITEM Next(HTREEITEM item) const { return mirror_.NextSibling(item); }
    size_t SizeHint() const { return mirror_.Count(); }
    // The labels stay in the mirror: they hold while the tree does not change, as the reading does.
    FolderItemData* Read(HTREEITEM item, const wchar_t** label, std::deque<std::wstring>&, UINT* state) const
    {
        *state = mirror_.State(item);
        if (label != nullptr)
            *label = mirror_.Label(item);
        return mirror_.Record(item);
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

template <class Source> void FolderTreeSnapshot::Read(const Source& tree, HTREEITEM top, bool withLabels)
{
    root_ = tree.Root();
    if (top == nullptr)
        top = root_;
    if (top == nullptr)
        return;
    if (top != root_)
    {
        topParent_ = tree.Parent(top);
        UINT state = 0;
        for (HTREEITEM at = topParent_; at != nullptr && at != root_; at = tree.Parent(at))
            above_.insert(above_.begin(), tree.Read(at, nullptr, ownedLabels_, &state));
    }
    // Depth first, a parent before its children, so that the nodes come in the tree's order.
    std::vector<int> lastChild;
    if (top == root_)
    {
        nodes_.reserve(tree.SizeHint());
        lastChild.reserve(tree.SizeHint());
    }
    auto add = [&](HTREEITEM item, int parent) {
        const int index = static_cast<int>(nodes_.size());
        Node node;
        node.item = item;
        node.parent = parent;
        const wchar_t* label = L"";
        node.record = tree.Read(item, withLabels ? &label : nullptr, ownedLabels_, &node.state);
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
        HTREEITEM item;
        int parent;
    };
    std::vector<Pending> pending;
    int current = add(top, -1);
    HTREEITEM child = tree.Child(top);
    for (;;)
    {
        if (child != nullptr)
        {
            const int index = add(child, current);
            pending.push_back({child, current});
            current = index;
            child = tree.Child(nodes_[index].item);
            continue;
        }
        // No more children here: on to the next sibling of the nearest item that has one.
        HTREEITEM next = nullptr;
        while (!pending.empty() && next == nullptr)
        {
            const Pending done = pending.back();
            pending.pop_back();
            next = tree.Next(done.item);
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

void FolderTreeSnapshot::GetPath(HTREEITEM item, wchar_t* out) const
{
    const int index = IndexOf(item);
    if (index < 0)
    {
        out[0] = L'\0';
        return;
    }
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
            std::wcsncpy(out, node.record->GetName(), kTreePathSize - 1);
            out[kTreePathSize - 1] = L'\0';
        }
        StripBackSlash(out);
        return;
    }
    if (static_cast<size_t>(index) < labels_.size())
    {
        std::wcsncpy(out, labels_[index], kTreePathSize - 1);
        out[kTreePathSize - 1] = L'\0';
    }
}
