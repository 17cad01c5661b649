#include "platform/util/SList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Values(const CSList& list)
{
    std::vector<int> values;
    for (POSITION pos = list.GetHeadPos(); pos;)
        values.push_back(*static_cast<int*>(list.GetNext(pos)));
    return values;
}

TEST(SList, KeepsInsertionOrderAndFindsEntries)
{
    int a = 1, b = 2, c = 3, d = 4;
    CSList list;
    list.AddTail(&a);
    POSITION pb = list.AddTail(&b);
    list.AddTail(&c);
    list.InsertAfter(pb, &d);
    list.AddHead(&c);
    EXPECT_EQ((std::vector<int>{3, 1, 2, 4, 3}), Values(list));
    EXPECT_EQ(5, list.GetCount());

    EXPECT_EQ(pb, list.Find(&b));
    POSITION firstC = list.Find(&c);
    ASSERT_NE(nullptr, firstC);
    POSITION secondC = list.Find(&c, firstC);
    ASSERT_NE(nullptr, secondC);
    EXPECT_NE(firstC, secondC);
    EXPECT_EQ(nullptr, list.Find(&c, secondC));
    int absent = 0;
    EXPECT_EQ(nullptr, list.Find(&absent));
    EXPECT_EQ(list.GetTailPos(), list.FindIndex(4));
    EXPECT_EQ(nullptr, list.FindIndex(5));
    EXPECT_EQ(nullptr, list.FindIndex(-1));
}

TEST(SList, RemovingWhileWalkingKeepsTheRest)
{
    int v[6] = {0, 1, 2, 3, 4, 5};
    CSList list;
    for (int& x : v)
        list.AddTail(&x);
    // The usual walk: take the next position before removing the current one.
    for (POSITION pos = list.GetHeadPos(); pos;)
    {
        POSITION current = pos;
        int value = *static_cast<int*>(list.GetNext(pos));
        if (value % 2 == 0)
            list.RemoveAt(current);
    }
    EXPECT_EQ((std::vector<int>{1, 3, 5}), Values(list));
    EXPECT_EQ(&v[1], list.GetHead());
    EXPECT_EQ(&v[5], list.GetTail());

    list.RemoveAt(nullptr);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(&v[1], list.RemoveHead());
    EXPECT_EQ(&v[5], list.RemoveTail());
    EXPECT_EQ(&v[3], list.RemoveTail());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPos());
    EXPECT_EQ(nullptr, list.RemoveHead());
    list.AddTail(&v[0]);   // usable again after being emptied
    EXPECT_EQ((std::vector<int>{0}), Values(list));
}

} // namespace
