// CSList: the product's list of untyped pointers. Entries keep the order in which they were
// added; a position names one entry and stays valid until that entry is removed. The list never
// owns what its entries point to: the owner frees them before it removes them. The entries' own
// memory is kept by the list until RemoveAll or its end, and used again for later entries.
#pragma once

#include <windows.h>

// The class library's position type, spelled as the class library spells it, so that code using
// both walks either kind of list with the same POSITION variable.
struct __POSITION;
typedef __POSITION* POSITION;

class CSList
{
public:
    CSList() = default;
    virtual ~CSList();
    CSList(const CSList&) = delete;
    CSList& operator=(const CSList&) = delete;

    POSITION AddTail(void* item);
    POSITION AddHead(void* item);
    // Inserts after (or before) an entry; a null position appends (or prepends).
    POSITION InsertAfter(POSITION pos, void* item);
    POSITION InsertBefore(POSITION pos, void* item);

    POSITION GetHeadPos() const;
    POSITION GetTailPos() const;
    // The entry at pos; pos moves on to the next (or previous) entry, null after the last.
    void*& GetNext(POSITION& pos);
    void* GetNext(POSITION& pos) const;
    void*& GetPrev(POSITION& pos);
    void* GetPrev(POSITION& pos) const;
    void*& GetAt(POSITION pos);
    void* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, void* item);
    void* GetHead() const;   // null for an empty list
    void* GetTail() const;

    // The first entry holding item, searching after startAfter (from the head when null).
    POSITION Find(const void* item, POSITION startAfter = nullptr) const;
    // The entry with that 0-based index, or null.
    POSITION FindIndex(int index) const;

    // Removes one entry (a null position does nothing); the pointer itself is not freed.
    void RemoveAt(POSITION pos);
    void* RemoveHead();      // null for an empty list
    void* RemoveTail();
    void RemoveAll();

    int GetCount() const { return count_; }
    BOOL IsEmpty() const { return count_ == 0; }

private:
    struct Node;
    struct Block;
    static Node* NodeOf(POSITION pos) { return reinterpret_cast<Node*>(pos); }
    static POSITION PosOf(Node* node) { return reinterpret_cast<POSITION>(node); }
    Node* Link(Node* before, Node* after, void* item);
    Node* NewNode();
    void FreeNode(Node* node);

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    int count_ = 0;
    Block* blocks_ = nullptr;  // newest first
    Node* free_ = nullptr;     // nodes of the blocks not in use, linked by next
};
