#include <gtest/gtest.h>

#include "platform/classlib/Collections.h"
#include "tests/classlib/data/ThrownCause.h"

#include <map>
#include <string>

namespace {

std::wstring Walk(const CStringList& list)
{
    std::wstring text;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        text += std::wstring(list.GetNext(pos)) + L" ";
    return text;
}

std::wstring WalkBackwards(const CStringList& list)
{
    std::wstring text;
    for (POSITION pos = list.GetTailPosition(); pos;)
        text += std::wstring(list.GetPrev(pos)) + L" ";
    return text;
}

TEST(List, InsertionsKeepTheirOrderBothWays)
{
    CStringList list;
    POSITION b = list.AddTail(L"b");
    list.AddHead(L"a");
    POSITION d = list.AddTail(L"d");
    list.InsertBefore(d, L"c");
    list.InsertAfter(d, L"e");
    list.InsertBefore(nullptr, L"0");   // null: at the head
    list.InsertAfter(nullptr, L"f");    // null: at the tail
    EXPECT_EQ(Walk(list), L"0 a b c d e f ");
    EXPECT_EQ(WalkBackwards(list), L"f e d c b a 0 ");
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_STREQ(list.GetAt(b), L"b");
    EXPECT_STREQ(list.GetHead(), L"0");
    EXPECT_STREQ(list.GetTail(), L"f");

    list.SetAt(b, L"B");
    EXPECT_EQ(list.Find(L"B"), b);
    EXPECT_EQ(list.Find(L"B", b), nullptr);   // the search starts after the position
    EXPECT_EQ(list.Find(L"missing"), nullptr);
    EXPECT_EQ(list.FindIndex(2), b);
    EXPECT_EQ(list.FindIndex(7), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST(List, RemovingWhileWalkingVisitsEveryElementOnce)
{
    CPtrList list;
    int values[6] = {0, 1, 2, 3, 4, 5};
    for (int& v : values)
        list.AddTail(&v);

    int visited = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION current = pos;
        int* p = static_cast<int*>(list.GetNext(pos));
        ++visited;
        if (*p % 2 == 0)
            list.RemoveAt(current);
    }
    EXPECT_EQ(visited, 6);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetHead(), &values[1]);
    EXPECT_EQ(list.GetTail(), &values[5]);

    EXPECT_EQ(list.RemoveHead(), &values[1]);
    EXPECT_EQ(list.RemoveTail(), &values[5]);
    EXPECT_EQ(list.RemoveHead(), &values[3]);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(List, EmptyListsAndNullPositionsThrow)
{
    CObList list;
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.GetHead(); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.RemoveTail(); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.GetAt(nullptr); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.RemoveAt(nullptr); }));
    POSITION pos = nullptr;
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.GetNext(pos); }));
}

TEST(List, WholeListsAreAddedInOrder)
{
    CStringList list, more;
    list.AddTail(L"m");
    more.AddTail(L"x");
    more.AddTail(L"y");
    list.AddHead(&more);
    list.AddTail(&more);
    EXPECT_EQ(Walk(list), L"x y m x y ");
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(Walk(list), L"");
}

TEST(Array, GrowsShrinksAndChecksIndexes)
{
    CArray<int, int> a;
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.Add(10), 0);
    EXPECT_EQ(a.Add(20), 1);
    a.InsertAt(1, 15);
    a.InsertAt(5, 50);          // past the end: the gap is filled with zeros
    a.InsertAt(0, 1, 2);        // two ones at the front
    const int expected[] = {1, 1, 10, 15, 20, 0, 0, 50};
    ASSERT_EQ(a.GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a[i], expected[i]) << i;
    EXPECT_EQ(a.GetUpperBound(), 7);

    a.RemoveAt(5, 2);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetAt(5), 50);
    a.ElementAt(0) = 2;
    a.SetAt(1, 3);
    EXPECT_EQ(a.GetData()[0] + a.GetData()[1], 5);
    a.SetAtGrow(8, 80);
    EXPECT_EQ(a.GetSize(), 9);
    EXPECT_EQ(a[7], 0);

    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.GetAt(9); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a[-1]; }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.RemoveAt(8, 2); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.SetSize(-1); }));
    EXPECT_EQ(a.GetSize(), 9);
}

TEST(Array, ElementsOfTheArrayItselfMayBeAddedAndCopied)
{
    CStringArray a;
    a.Add(L"first");
    for (int i = 0; i < 40; ++i)
        a.Add(a[0]);                 // each add may move the storage the argument lives in
    a.SetAtGrow(60, a[0]);
    a.InsertAt(70, a[0]);
    EXPECT_STREQ(a[40], L"first");
    EXPECT_STREQ(a[60], L"first");
    EXPECT_STREQ(a[70], L"first");
    EXPECT_STREQ(a[65], L"");

    CStringArray b;
    b.Add(L"b");
    EXPECT_EQ(b.Append(b), 1);       // appending itself doubles it
    EXPECT_EQ(b.GetSize(), 2);
    a.Copy(b);
    EXPECT_EQ(a.GetSize(), 2);
    b.InsertAt(1, &a);
    EXPECT_EQ(b.GetSize(), 4);

    CDWordArray dw;
    dw.SetSize(3);
    EXPECT_EQ(dw[2], 0u);
    dw.RemoveAll();
    EXPECT_TRUE(dw.IsEmpty());
}

TEST(Map, LookupSetRemoveAndWalk)
{
    CMap<int, int, CString, const CString&> map;
    for (int i = 0; i < 100; ++i)
        map.SetAt(i, CString(std::to_wstring(i).c_str()));
    map[7] = L"seven";
    EXPECT_EQ(map.GetCount(), 100);

    CString value;
    EXPECT_TRUE(map.Lookup(7, value));
    EXPECT_STREQ(value, L"seven");
    EXPECT_FALSE(map.Lookup(100, value));
    EXPECT_STREQ(map[100], L"");     // operator[] adds the key
    EXPECT_EQ(map.GetCount(), 101);
    EXPECT_TRUE(map.RemoveKey(100));
    EXPECT_FALSE(map.RemoveKey(100));

    // Every entry is met once, also while the entries already met are removed.
    std::map<int, int> seen;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int key;
        map.GetNextAssoc(pos, key, value);
        ++seen[key];
        if (key % 3 == 0)
            map.RemoveKey(key);
    }
    EXPECT_EQ(seen.size(), 100u);
    for (const auto& [key, count] : seen)
        EXPECT_EQ(count, 1) << key;
    EXPECT_EQ(map.GetCount(), 66);

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(Map, StringAndWordKeysOfTheTypedMaps)
{
    int one = 1, two = 2;
    CMapStringToPtr byName;
    byName.SetAt(L"Alpha", &one);
    byName[L"alpha"] = &two;          // keys are compared with case
    void* p = nullptr;
    EXPECT_TRUE(byName.Lookup(L"Alpha", p));
    EXPECT_EQ(p, &one);
    EXPECT_TRUE(byName.Lookup(CString(L"alpha"), p));
    EXPECT_EQ(p, &two);
    EXPECT_FALSE(byName.Lookup(L"ALPHA", p));

    POSITION pos = byName.GetStartPosition();
    CString key;
    int walked = 0;
    while (pos) {
        byName.GetNextAssoc(pos, key, p);
        ++walked;
    }
    EXPECT_EQ(walked, 2);

    CMapWordToPtr byId;
    byId.SetAt(42, &one);
    byId.SetAt(42, &two);             // replaces
    EXPECT_EQ(byId.GetCount(), 1);
    EXPECT_TRUE(byId.Lookup(42, p));
    EXPECT_EQ(p, &two);
}

} // namespace
