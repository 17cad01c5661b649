#include "views/folders/FolderTreeMirror.h"

#include <vector>

#include "views/folders/FolderTreeInsert.h"

namespace {

HTREEITEM AskControl(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

}  // namespace

const FolderTreeMirror::Node* FolderTreeMirror::Find(HTREEITEM item) const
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
    const Node* node = Find(item);
    return node != nullptr ? node->parent : nullptr;
}

HTREEITEM FolderTreeMirror::FirstChild(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node != nullptr ? node->first : nullptr;
}

HTREEITEM FolderTreeMirror::NextSibling(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node != nullptr ? node->next : nullptr;
}

FolderItemData* FolderTreeMirror::Record(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node != nullptr ? node->record : nullptr;
}

UINT FolderTreeMirror::State(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node != nullptr ? node->state : 0;
}

const wchar_t* FolderTreeMirror::Label(HTREEITEM item) const
{
    const Node* node = Find(item);
    if (node == nullptr)
        return L"";
    return node->labelByCallback ? FolderItemLabel(node->record) : node->label.c_str();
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
        // The deletion notifications took the items out; whatever they left goes now.
        const auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (item == TVI_ROOT || item == nullptr)
            Clear();
        else if (result != 0)
            EraseBranch(item);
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
    // Whatever happened, an empty tree is one the mirror knows.
    if (!inStep_ && message == TVM_DELETEITEM && ::SendMessageW(tree, TVM_GETCOUNT, 0, 0) == 0)
        Clear();
}

void FolderTreeMirror::Inserted(HWND tree, const TVINSERTSTRUCTW& insert, HTREEITEM item)
{
    const HTREEITEM parent = insert.hParent == TVI_ROOT ? nullptr : insert.hParent;
    if ((parent != nullptr && Find(parent) == nullptr) || Find(item) != nullptr)
    {
        LoseStep();
        return;
    }
    Node node;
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

    // The place: first, last, or wherever the control put it.
    HTREEITEM after = nullptr;
    const HTREEITEM last = parent != nullptr ? Find(parent)->last : top_.last;
    if (insert.hInsertAfter == TVI_LAST)
        after = last;
    else if (insert.hInsertAfter == TVI_FIRST)
        after = nullptr;
    else if (insert.hInsertAfter != TVI_SORT && insert.hInsertAfter != TVI_ROOT &&
             Parent(insert.hInsertAfter) == parent && Find(insert.hInsertAfter) != nullptr)
        after = insert.hInsertAfter;
    else
        after = AskControl(tree, TVGN_PREVIOUS, item);
    if (after != nullptr && (Find(after) == nullptr || Parent(after) != parent))
    {
        LoseStep();
        return;
    }
    Node& placed = nodes_.emplace(item, std::move(node)).first->second;
    Link(item, placed, after);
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

void FolderTreeMirror::ChildrenSorted(HWND tree, HTREEITEM parent, bool recurse)
{
    if (parent == TVI_ROOT)
        parent = nullptr;
    if (parent != nullptr && Find(parent) == nullptr)
    {
        LoseStep();
        return;
    }
    // The new order comes from the control: a message per child of this one parent.
    std::vector<HTREEITEM> order;
    for (HTREEITEM child = parent != nullptr ? AskControl(tree, TVGN_CHILD, parent) : AskControl(tree, TVGN_ROOT, nullptr);
         child != nullptr; child = AskControl(tree, TVGN_NEXT, child))
    {
        Node* node = Find(child);
        if (node == nullptr || node->parent != parent)
        {
            LoseStep();
            return;
        }
        order.push_back(child);
    }
    for (HTREEITEM child : order)
        Unlink(child, *Find(child));
    HTREEITEM after = nullptr;
    for (HTREEITEM child : order)
    {
        Link(child, *Find(child), after);
        after = child;
    }
    if (recurse)
        for (HTREEITEM child : order)
            if (inStep_ && Find(child)->first != nullptr)
                ChildrenSorted(tree, child, true);
}

void FolderTreeMirror::Link(HTREEITEM item, Node& node, HTREEITEM after)
{
    HTREEITEM& first = node.parent != nullptr ? Find(node.parent)->first : top_.first;
    HTREEITEM& last = node.parent != nullptr ? Find(node.parent)->last : top_.last;
    node.prev = after;
    node.next = after != nullptr ? Find(after)->next : first;
    if (after != nullptr)
        Find(after)->next = item;
    else
        first = item;
    if (node.next != nullptr)
        Find(node.next)->prev = item;
    else
        last = item;
}

void FolderTreeMirror::Unlink(HTREEITEM item, Node& node)
{
    Node* parent = node.parent != nullptr ? Find(node.parent) : nullptr;
    HTREEITEM& first = parent != nullptr ? parent->first : top_.first;
    HTREEITEM& last = parent != nullptr ? parent->last : top_.last;
    if (node.prev != nullptr)
        Find(node.prev)->next = node.next;
    else if (first == item)
        first = node.next;
    if (node.next != nullptr)
        Find(node.next)->prev = node.prev;
    else if (last == item)
        last = node.prev;
    node.prev = node.next = nullptr;
}

void FolderTreeMirror::ItemDeleted(HTREEITEM item)
{
    EraseBranch(item);
}

void FolderTreeMirror::EraseBranch(HTREEITEM item)
{
    Node* node = Find(item);
    if (node == nullptr)
        return;
    Unlink(item, *node);
    // The control deletes children before their parent; were one left, it goes with it.
    std::vector<HTREEITEM> pending;
    for (HTREEITEM child = node->first; child != nullptr; child = Find(child)->next)
        pending.push_back(child);
    nodes_.erase(item);
    while (!pending.empty())
    {
        const HTREEITEM at = pending.back();
        pending.pop_back();
        const Node* gone = Find(at);
        if (gone == nullptr)
            continue;
        for (HTREEITEM child = gone->first; child != nullptr; child = Find(child)->next)
            pending.push_back(child);
        nodes_.erase(at);
    }
}

void FolderTreeMirror::Clear()
{
    nodes_.clear();
    top_ = Top{};
    inStep_ = true;
}

void FolderTreeMirror::LoseStep()
{
    nodes_.clear();
    top_ = Top{};
    inStep_ = false;
}
