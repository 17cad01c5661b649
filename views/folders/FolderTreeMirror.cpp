#include "views/folders/FolderTreeMirror.h"

#include <vector>

#include "views/folders/FolderTreeInsert.h"

namespace {

HTREEITEM AskControl(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

template <class N> HTREEITEM ItemOf(const N* node)
{
    return node != nullptr ? node->item : nullptr;
}

}  // namespace

const wchar_t* FolderTreeMirror::Node::Label() const
{
    return labelByCallback ? FolderItemLabel(record) : label.c_str();
}

const FolderTreeMirror::Node* FolderTreeMirror::NodeOf(HTREEITEM item) const
{
    const auto found = nodes_.find(item);
    return found != nodes_.end() ? &found->second : nullptr;
}

FolderTreeMirror::Node* FolderTreeMirror::Find(HTREEITEM item)
{
    const auto found = nodes_.find(item);
    return found != nodes_.end() ? &found->second : nullptr;
}

HTREEITEM FolderTreeMirror::Parent(HTREEITEM item) const
{
    const Node* node = NodeOf(item);
    return node != nullptr ? ItemOf(node->parent) : nullptr;
}

HTREEITEM FolderTreeMirror::FirstChild(HTREEITEM item) const
{
    const Node* node = NodeOf(item);
    return node != nullptr ? ItemOf(node->first) : nullptr;
}

HTREEITEM FolderTreeMirror::NextSibling(HTREEITEM item) const
{
    const Node* node = NodeOf(item);
    return node != nullptr ? ItemOf(node->next) : nullptr;
}

FolderItemData* FolderTreeMirror::Record(HTREEITEM item) const
{
    const Node* node = NodeOf(item);
    return node != nullptr ? node->record : nullptr;
}

UINT FolderTreeMirror::State(HTREEITEM item) const
{
    const Node* node = NodeOf(item);
    return node != nullptr ? node->state : 0;
}

const wchar_t* FolderTreeMirror::Label(HTREEITEM item) const
{
    const Node* node = NodeOf(item);
    return node != nullptr ? node->Label() : L"";
}

void FolderTreeMirror::AfterMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result)
{
    switch (message)
    {
    case TVM_INSERTITEMW:
        if (result != 0 && inStep_)
            Inserted(tree, *reinterpret_cast<const TVINSERTSTRUCTW*>(lParam), reinterpret_cast<HTREEITEM>(result));
        break;
    case TVM_SETITEMW:
        if (result != 0 && inStep_)
            Changed(*reinterpret_cast<const TVITEMW*>(lParam));
        break;
    case TVM_DELETEITEM:
    {
        // The deletion notifications took the items out, or for the whole tree left them to go
        // here at once; whatever they left goes now.
        const auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (item == TVI_ROOT || item == nullptr)
            Clear();
        else if (result != 0)
            EraseBranch(item);
        // Whatever happened before, an empty tree is one the mirror knows.
        if (!inStep_ && ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 0)
            Clear();
        break;
    }
    case TVM_SORTCHILDREN:
        if (result != 0 && inStep_)
            ChildrenSorted(tree, reinterpret_cast<HTREEITEM>(lParam), wParam != 0);
        break;
    case TVM_SORTCHILDRENCB:
        if (result != 0 && inStep_)
            ChildrenSorted(tree, reinterpret_cast<const TVSORTCB*>(lParam)->hParent, wParam != 0);
        break;
    case TVM_INSERTITEMA:
    case TVM_SETITEMA:
        LoseStep();
        break;
    case WM_NCDESTROY:
        Clear();
        break;
    default:
        break;
    }
}

void FolderTreeMirror::Inserted(HWND tree, const TVINSERTSTRUCTW& insert, HTREEITEM item)
{
    const HTREEITEM parentItem = insert.hParent == TVI_ROOT ? nullptr : insert.hParent;
    Node* parent = parentItem != nullptr ? Find(parentItem) : nullptr;
    if ((parentItem != nullptr && parent == nullptr) || Find(item) != nullptr)
    {
        LoseStep();
        return;
    }
    // The place: first, last, after a sibling, or wherever the control put it.
    Node* after = nullptr;
    if (insert.hInsertAfter == TVI_LAST)
    {
        after = parent != nullptr ? parent->last : topLast_;
    }
    else if (insert.hInsertAfter != TVI_FIRST)
    {
        Node* sibling = insert.hInsertAfter != TVI_SORT && insert.hInsertAfter != TVI_ROOT ? Find(insert.hInsertAfter) : nullptr;
        const HTREEITEM previous = sibling != nullptr && sibling->parent == parent ? sibling->item
                                                                                   : AskControl(tree, TVGN_PREVIOUS, item);
        after = previous != nullptr ? Find(previous) : nullptr;
        if (previous != nullptr && (after == nullptr || after->parent != parent))
        {
            LoseStep();
            return;
        }
    }

    Node& node = nodes_[item];
    node.item = item;
    node.parent = parent;
    const TVITEMW& fields = insert.item;
    if (fields.mask & TVIF_PARAM)
        node.record = reinterpret_cast<FolderItemData*>(fields.lParam);
    if (fields.mask & TVIF_STATE)
        node.state = fields.state & fields.stateMask & kStateBits;
    if (fields.mask & TVIF_TEXT)
    {
        node.labelByCallback = fields.pszText == LPSTR_TEXTCALLBACKW;
        if (!node.labelByCallback && fields.pszText != nullptr)
            node.label = fields.pszText;
    }
    Link(node, after);
}

void FolderTreeMirror::Changed(const TVITEMW& fields)
{
    Node* node = Find(fields.hItem);
    if (node == nullptr)
    {
        LoseStep();
        return;
    }
    if (fields.mask & TVIF_PARAM)
        node->record = reinterpret_cast<FolderItemData*>(fields.lParam);
    if (fields.mask & TVIF_STATE)
    {
        const UINT bits = fields.stateMask & kStateBits;
        node->state = (node->state & ~bits) | (fields.state & bits);
    }
    if (fields.mask & TVIF_TEXT)
    {
        node->labelByCallback = fields.pszText == LPSTR_TEXTCALLBACKW;
        node->label.clear();
        if (!node->labelByCallback && fields.pszText != nullptr)
            node->label = fields.pszText;
    }
}

void FolderTreeMirror::LabelEdited(HTREEITEM item, const wchar_t* text)
{
    Node* node = Find(item);
    if (node != nullptr && !node->labelByCallback && text != nullptr)
        node->label = text;
}

void FolderTreeMirror::ChildrenSorted(HWND tree, HTREEITEM parentItem, bool recurse)
{
    if (parentItem == TVI_ROOT)
        parentItem = nullptr;
    Node* parent = parentItem != nullptr ? Find(parentItem) : nullptr;
    if (parentItem != nullptr && parent == nullptr)
    {
        LoseStep();
        return;
    }
    // The new order comes from the control: a message per child of this one parent.
    std::vector<Node*> order;
    for (HTREEITEM child = parentItem != nullptr ? AskControl(tree, TVGN_CHILD, parentItem)
                                                 : AskControl(tree, TVGN_ROOT, nullptr);
         child != nullptr; child = AskControl(tree, TVGN_NEXT, child))
    {
        Node* node = Find(child);
        if (node == nullptr || node->parent != parent)
        {
            LoseStep();
            return;
        }
        order.push_back(node);
    }
    for (Node* child : order)
        Unlink(*child);
    Node* after = nullptr;
    for (Node* child : order)
    {
        Link(*child, after);
        after = child;
    }
    if (recurse)
        for (Node* child : order)
            if (inStep_ && child->first != nullptr)
                ChildrenSorted(tree, child->item, true);
}

void FolderTreeMirror::Link(Node& node, Node* after)
{
    Node*& first = node.parent != nullptr ? node.parent->first : topFirst_;
    Node*& last = node.parent != nullptr ? node.parent->last : topLast_;
    node.prev = after;
    node.next = after != nullptr ? after->next : first;
    if (after != nullptr)
        after->next = &node;
    else
        first = &node;
    if (node.next != nullptr)
        node.next->prev = &node;
    else
        last = &node;
}

void FolderTreeMirror::Unlink(Node& node)
{
    Node*& first = node.parent != nullptr ? node.parent->first : topFirst_;
    Node*& last = node.parent != nullptr ? node.parent->last : topLast_;
    if (node.prev != nullptr)
        node.prev->next = node.next;
    else
        first = node.next;
    if (node.next != nullptr)
        node.next->prev = node.prev;
    else
        last = node.prev;
    node.prev = node.next = nullptr;
}

void FolderTreeMirror::BeforeMessage(UINT message, LPARAM lParam)
{
    const auto item = reinterpret_cast<HTREEITEM>(lParam);
    if (message == TVM_DELETEITEM && (item == TVI_ROOT || item == nullptr))
        clearingAll_ = true;
}

void FolderTreeMirror::ItemDeleted(HTREEITEM item)
{
    if (!clearingAll_)
        EraseBranch(item);
}

void FolderTreeMirror::EraseBranch(HTREEITEM item)
{
    Node* node = Find(item);
    if (node == nullptr)
        return;
    Unlink(*node);
    // The control deletes children before their parent: the item is a leaf by now, and goes
    // without a list of what lies below it.
    if (node->first == nullptr)
    {
        nodes_.erase(item);
        return;
    }
    // Were a child left, it goes with it.
    std::vector<Node*> pending{node};
    while (!pending.empty())
    {
        Node* gone = pending.back();
        pending.pop_back();
        for (Node* child = gone->first; child != nullptr; child = child->next)
            pending.push_back(child);
        const HTREEITEM key = gone->item;
        nodes_.erase(key);
    }
}

void FolderTreeMirror::Clear()
{
    clearingAll_ = false;
    nodes_.clear();
    topFirst_ = topLast_ = nullptr;
    inStep_ = true;
}

void FolderTreeMirror::LoseStep()
{
    Clear();
    inStep_ = false;
}
