// The class library's collections: the list, array and map templates and the typed classes made
// from them (CPtrList, CObList, CStringList, CPtrArray, CStringArray, CDWordArray, CMapStringToPtr,
// CMapWordToPtr). A POSITION is the address of a list node or map entry; it stays valid until that
// element is removed, so an element may be removed while the collection is walked. An index,
// position or empty collection that does not allow the operation throws CInvalidArgException
// instead of touching memory that is not there.
#pragma once
#include <windows.h>

#include "platform/classlib/Exceptions.h"
#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

#include <functional>
#include <type_traits>
#include <vector>

struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

// Element equality as lists and maps use it.
template <class TYPE1, class TYPE2>
BOOL CompareElements(const TYPE1* pElement1, const TYPE2* pElement2)
{
    return *pElement1 == *pElement2;
}

// The hash of a map key: std::hash for numbers and pointers, the characters for strings.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    return static_cast<UINT>(std::hash<std::remove_cvref_t<ARG_KEY>>{}(key));
}
template <> UINT HashKey<LPCWSTR>(LPCWSTR key);
template <> UINT HashKey<LPCSTR>(LPCSTR key);
template <> UINT HashKey<const CString&>(const CString& key);
template <> UINT HashKey<CString>(CString key);

// ---------------------------------------------------------------------------------------------
// Doubly linked list.

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(INT_PTR /*nBlockSize*/ = 10) {}
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return Existing(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return Existing(m_pNodeHead)->data; }
    TYPE& GetTail() { return Existing(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return Existing(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* pNode = Existing(m_pNodeHead);
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pNode = Existing(m_pNodeTail);
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(GetHeadPosition(), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(GetTailPosition(), newElement); }
    void AddHead(const CList* pNewList)
    {
        // Walked from the tail so that the new elements keep their order.
        std::vector<TYPE> copy;
        for (CNode* p = Existing(pNewList)->m_pNodeHead; p; p = p->pNext)
            copy.push_back(p->data);
        for (auto it = copy.rbegin(); it != copy.rend(); ++it)
            AddHead(*it);
    }
    void AddTail(const CList* pNewList)
    {
        std::vector<TYPE> copy;
        for (CNode* p = Existing(pNewList)->m_pNodeHead; p; p = p->pNext)
            copy.push_back(p->data);
        for (const TYPE& value : copy)
            AddTail(value);
    }

    void RemoveAll()
    {
        for (CNode* p = m_pNodeHead; p;) {
            CNode* pNext = p->pNext;
            delete p;
            p = pNext;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return AsPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return AsPosition(m_pNodeTail); }

    // The element at rPosition; rPosition moves to the next (or previous) one, null at the end.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = AsNode(rPosition);
        rPosition = AsPosition(pNode->pNext);
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* pNode = AsNode(rPosition);
        rPosition = AsPosition(pNode->pNext);
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = AsNode(rPosition);
        rPosition = AsPosition(pNode->pPrev);
        return pNode->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = AsNode(rPosition);
        rPosition = AsPosition(pNode->pPrev);
        return pNode->data;
    }

    TYPE& GetAt(POSITION position) { return AsNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return AsNode(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { AsNode(position)->data = newElement; }
    void RemoveAt(POSITION position) { Unlink(AsNode(position)); }

    // A null position inserts at the head (InsertBefore) or at the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pNext = position ? AsNode(position) : m_pNodeHead;
        CNode* pPrev = pNext ? pNext->pPrev : nullptr;
        return Link(pPrev, pNext, newElement);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* pPrev = position ? AsNode(position) : m_pNodeTail;
        CNode* pNext = pPrev ? pPrev->pNext : nullptr;
        return Link(pPrev, pNext, newElement);
    }

    // The first element equal to the value after startAfter (from the head when null); null if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        for (CNode* p = startAfter ? AsNode(startAfter)->pNext : m_pNodeHead; p; p = p->pNext) {
            if (CompareElements(&p->data, &searchValue))
                return AsPosition(p);
        }
        return nullptr;
    }
    // The position of the element with this index from the head; null when there is none.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* p = m_pNodeHead;
        while (nIndex-- > 0)
            p = p->pNext;
        return AsPosition(p);
    }

private:
    static POSITION AsPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    static CNode* AsNode(POSITION position)
    {
        if (!position || position == BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(position);
    }
    template <class P>
    static P* Existing(P* p)
    {
        if (!p)
            AfxThrowInvalidArgException();
        return p;
    }

    POSITION Link(CNode* pPrev, CNode* pNext, ARG_TYPE newElement)
    {
        CNode* pNode = new CNode{pNext, pPrev, TYPE(newElement)};
        (pPrev ? pPrev->pNext : m_pNodeHead) = pNode;
        (pNext ? pNext->pPrev : m_pNodeTail) = pNode;
        ++m_nCount;
        return AsPosition(pNode);
    }
    void Unlink(CNode* pNode)
    {
        (pNode->pPrev ? pNode->pPrev->pNext : m_pNodeHead) = pNode->pNext;
        (pNode->pNext ? pNode->pNext->pPrev : m_pNodeTail) = pNode->pPrev;
        delete pNode;
        --m_nCount;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};

class CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    using CList::CList;
};

class CObList : public CList<CObject*, CObject*>
{
    DECLARE_DYNAMIC(CObList)
public:
    using CList::CList;
};

class CStringList : public CList<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringList)
public:
    using CList::CList;
};

// ---------------------------------------------------------------------------------------------
// Growable array.

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
    static_assert(!std::is_same_v<TYPE, bool>, "use BOOL: the elements must be addressable");

public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero for numbers and pointers).
    void SetSize(INT_PTR nNewSize, INT_PTR /*nGrowBy*/ = -1)
    {
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        m_data.resize(static_cast<size_t>(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }

    // Null while the array is empty.
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        TYPE value(newElement);   // may be one of our own elements, which growing moves
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        m_data[static_cast<size_t>(nIndex)] = std::move(value);
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    // Returns the index of the first appended element.
    INT_PTR Append(const CArray& src)
    {
        INT_PTR nOldSize = GetSize();
        std::vector<TYPE> copy(src.m_data);
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (&src != this)
            m_data = src.m_data;
    }

    // An index at or past the end grows the array up to it first.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            AfxThrowInvalidArgException();
        TYPE value(newElement);
        if (nIndex > GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), value);
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        if (!pNewArray || nStartIndex < 0)
            AfxThrowInvalidArgException();
        std::vector<TYPE> copy(pNewArray->m_data);
        if (nStartIndex > GetSize())
            SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nCount > GetSize() - nIndex)
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

private:
    size_t Checked(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(nIndex);
    }

    std::vector<TYPE> m_data;
};

class CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
};

class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringArray)
};

class CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_DYNAMIC(CDWordArray)
};

// ---------------------------------------------------------------------------------------------
// Hash map. The order of GetStartPosition/GetNextAssoc is the table's, not the order of insertion.

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
    struct CAssoc
    {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(INT_PTR /*nBlockSize*/ = 10) {}
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        CAssoc* pAssoc = Find(key, HashKey<ARG_KEY>(key));
        if (!pAssoc)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    // The value under the key, added value-initialised when the key is new.
    VALUE& operator[](ARG_KEY key)
    {
        UINT nHash = HashKey<ARG_KEY>(key);
        if (CAssoc* pAssoc = Find(key, nHash))
            return pAssoc->value;
        if (m_buckets.empty() || m_nCount >= 2 * static_cast<INT_PTR>(m_buckets.size()))
            Rehash(m_buckets.empty() ? m_nInitialSize : static_cast<UINT>(m_buckets.size() * 2 + 1));
        CAssoc*& head = m_buckets[nHash % m_buckets.size()];
        head = new CAssoc{head, nHash, KEY(key), VALUE()};
        ++m_nCount;
        return head->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return FALSE;
        UINT nHash = HashKey<ARG_KEY>(key);
        for (CAssoc** ppAssoc = &m_buckets[nHash % m_buckets.size()]; *ppAssoc; ppAssoc = &(*ppAssoc)->pNext) {
            CAssoc* pAssoc = *ppAssoc;
            if (pAssoc->nHashValue == nHash && CompareElements(&pAssoc->key, &key)) {
                *ppAssoc = pAssoc->pNext;
                delete pAssoc;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (CAssoc*& head : m_buckets) {
            while (CAssoc* pAssoc = head) {
                head = pAssoc->pNext;
                delete pAssoc;
            }
        }
        m_buckets.clear();
        m_nCount = 0;
    }

    // Null when the map is empty.
    POSITION GetStartPosition() const { return AsPosition(FirstFrom(0)); }
    // The entry at rNextPosition; rNextPosition moves to the next entry, null after the last.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        if (!rNextPosition || rNextPosition == BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        CAssoc* pAssoc = reinterpret_cast<CAssoc*>(rNextPosition);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
        CAssoc* pNext = pAssoc->pNext;
        if (!pNext)
            pNext = FirstFrom(pAssoc->nHashValue % m_buckets.size() + 1);
        rNextPosition = AsPosition(pNext);
    }

    UINT GetHashTableSize() const { return static_cast<UINT>(m_buckets.size()); }
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE)
    {
        if (nHashSize == 0)
            AfxThrowInvalidArgException();
        m_nInitialSize = nHashSize;
        if (bAllocNow || !m_buckets.empty())
            Rehash(nHashSize);
    }

private:
    static POSITION AsPosition(CAssoc* pAssoc) { return reinterpret_cast<POSITION>(pAssoc); }

    CAssoc* Find(ARG_KEY key, UINT nHash) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (CAssoc* p = m_buckets[nHash % m_buckets.size()]; p; p = p->pNext) {
            if (p->nHashValue == nHash && CompareElements(&p->key, &key))
                return p;
        }
        return nullptr;
    }
    CAssoc* FirstFrom(size_t nBucket) const
    {
        for (; nBucket < m_buckets.size(); ++nBucket) {
            if (m_buckets[nBucket])
                return m_buckets[nBucket];
        }
        return nullptr;
    }
    void Rehash(UINT nNewSize)
    {
        std::vector<CAssoc*> buckets(nNewSize, nullptr);
        for (CAssoc* head : m_buckets) {
            while (CAssoc* pAssoc = head) {
                head = pAssoc->pNext;
                CAssoc*& newHead = buckets[pAssoc->nHashValue % nNewSize];
                pAssoc->pNext = newHead;
                newHead = pAssoc;
            }
        }
        m_buckets.swap(buckets);
    }

    std::vector<CAssoc*> m_buckets;
    INT_PTR m_nCount = 0;
    UINT m_nInitialSize = 17;
};

class CMapStringToPtr : public CMap<CString, LPCWSTR, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    using CMap::CMap;
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    using CMap::CMap;
};
