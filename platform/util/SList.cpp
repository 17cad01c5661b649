#include "platform/util/SList.h"

#include <cstdlib>

struct CSList::Node
{
    Node* prev;
    Node* next;
    void* item;
};

CSList::~CSList()
{
    RemoveAll();
}

// Links a new node between two neighbours (either may be null at the ends).
CSList::Node* CSList::Link(Node* before, Node* after, void* item)
{
    Node* node = new Node{before, after, item};
    if (before)
        before->next = node;
    else
        head_ = node;
    if (after)
        after->prev = node;
    else
        tail_ = node;
    ++count_;
    return node;
}

POSITION CSList::AddTail(void* item)
{
    return PosOf(Link(tail_, nullptr, item));
}

POSITION CSList::AddHead(void* item)
{
    return PosOf(Link(nullptr, head_, item));
}

POSITION CSList::InsertAfter(POSITION pos, void* item)
{
    Node* node = NodeOf(pos);
    if (!node)
        return AddTail(item);
    return PosOf(Link(node, node->next, item));
}

POSITION CSList::InsertBefore(POSITION pos, void* item)
{
    Node* node = NodeOf(pos);
    if (!node)
        return AddHead(item);
    return PosOf(Link(node->prev, node, item));
}

POSITION CSList::GetHeadPos() const
{
    return PosOf(head_);
}

POSITION CSList::GetTailPos() const
{
    return PosOf(tail_);
}

// Walking past the end is a caller's fault that would read freed memory; stop the process
// deterministically instead of corrupting it.
static void CheckPos(const void* node)
{
    if (!node)
        std::abort();
}

void*& CSList::GetNext(POSITION& pos)
{
    Node* node = NodeOf(pos);
    CheckPos(node);
    pos = PosOf(node->next);
    return node->item;
}

void* CSList::GetNext(POSITION& pos) const
{
    Node* node = NodeOf(pos);
    CheckPos(node);
    pos = PosOf(node->next);
    return node->item;
}

void*& CSList::GetPrev(POSITION& pos)
{
    Node* node = NodeOf(pos);
    CheckPos(node);
    pos = PosOf(node->prev);
    return node->item;
}

void* CSList::GetPrev(POSITION& pos) const
{
    Node* node = NodeOf(pos);
    CheckPos(node);
    pos = PosOf(node->prev);
    return node->item;
}

void*& CSList::GetAt(POSITION pos)
{
    Node* node = NodeOf(pos);
    CheckPos(node);
    return node->item;
}

void* CSList::GetAt(POSITION pos) const
{
    Node* node = NodeOf(pos);
    CheckPos(node);
    return node->item;
}

void CSList::SetAt(POSITION pos, void* item)
{
    GetAt(pos) = item;
}

void* CSList::GetHead() const
{
    return head_ ? head_->item : nullptr;
}

void* CSList::GetTail() const
{
    return tail_ ? tail_->item : nullptr;
}

POSITION CSList::Find(const void* item, POSITION startAfter) const
{
    Node* node = startAfter ? NodeOf(startAfter)->next : head_;
    for (; node; node = node->next)
        if (node->item == item)
            return PosOf(node);
    return nullptr;
}

POSITION CSList::FindIndex(int index) const
{
    if (index < 0 || index >= count_)
        return nullptr;
    Node* node = head_;
    while (index-- > 0)
        node = node->next;
    return PosOf(node);
}

void CSList::RemoveAt(POSITION pos)
{
    Node* node = NodeOf(pos);
    if (!node)
        return;
    if (node->prev)
        node->prev->next = node->next;
    else
        head_ = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        tail_ = node->prev;
    delete node;
    --count_;
}

void* CSList::RemoveHead()
{
    if (!head_)
        return nullptr;
    void* item = head_->item;
    RemoveAt(PosOf(head_));
    return item;
}

void* CSList::RemoveTail()
{
    if (!tail_)
        return nullptr;
    void* item = tail_->item;
    RemoveAt(PosOf(tail_));
    return item;
}

void CSList::RemoveAll()
{
    Node* node = head_;
    while (node)
    {
        Node* next = node->next;
        delete node;
        node = next;
    }
    head_ = tail_ = nullptr;
    count_ = 0;
}
