#include "platform/util/SList.h"

#include <algorithm>
#include <cstdlib>
#include <new>

struct CSList::Node
{
    Node* prev;
    Node* next;
    void* item;
};

// Nodes are made a block at a time: a heap call per entry cost more than the rest of building a
// large list. A block holds twice the nodes of the one before, up to kMaxBlockNodes.
struct CSList::Block
{
    Block* next;
    size_t count;
    Node* Nodes() { return reinterpret_cast<Node*>(this + 1); }
};

namespace {

constexpr size_t kFirstBlockNodes = 8;
constexpr size_t kMaxBlockNodes = 1024;

}  // namespace

CSList::~CSList()
{
    RemoveAll();
}

CSList::Node* CSList::NewNode()
{
    if (!free_)
    {
        const size_t count = blocks_ ? std::min(blocks_->count * 2, kMaxBlockNodes) : kFirstBlockNodes;
        auto* block = static_cast<Block*>(::operator new(sizeof(Block) + count * sizeof(Node)));
        block->next = blocks_;
        block->count = count;
        blocks_ = block;
        Node* nodes = block->Nodes();
        for (size_t i = count; i-- > 0;)
        {
            nodes[i].next = free_;
            free_ = &nodes[i];
        }
    }
    Node* node = free_;
    free_ = node->next;
    return node;
}

void CSList::FreeNode(Node* node)
{
    node->item = nullptr;
    node->prev = nullptr;
    node->next = free_;
    free_ = node;
}

// Links a new node between two neighbours (either may be null at the ends).
CSList::Node* CSList::Link(Node* before, Node* after, void* item)
{
    Node* node = NewNode();
    *node = Node{before, after, item};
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
    FreeNode(node);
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
    while (blocks_)
    {
        Block* next = blocks_->next;
        ::operator delete(blocks_);
        blocks_ = next;
    }
    free_ = nullptr;
    head_ = tail_ = nullptr;
    count_ = 0;
}
