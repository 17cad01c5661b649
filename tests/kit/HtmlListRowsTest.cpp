// The HTML item list's row model, without a window: order, numbering, the index map and hits.
#include "kit/htmllist/HtmlListRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HTMLLIST_ITEM* MakeRow(const wchar_t* text, int height = 10, BOOL visible = TRUE)
{
    auto* row = new HTMLLIST_ITEM;
    row->text = text;
    row->height = height;
    row->visible = visible;
    return row;
}

// The texts in display order, checking on the way that the map gives every row at its index.
std::wstring Order(const HtmlListRows& rows)
{
    std::wstring texts;
    int position = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos; ++position) {
        const HTMLLIST_ITEM* row = rows.GetNext(pos);
        EXPECT_EQ(row->index, position) << "numbering";
        EXPECT_EQ(rows.Find(position), row) << "map entry " << position;
        texts += row->text.GetString();
    }
    EXPECT_EQ(rows.Find(position), nullptr) << "no entry past the end";
    return texts;
}

TEST(HtmlListRows, InsertPositionsAppendOrPlaceBeforeAndRenumber)
{
    struct Case {
        std::vector<int> positions;   // of rows "a", "b", "c", ... in turn
        const wchar_t* order;
    };
    const Case cases[] = {
        {{-1, -1, -1}, L"abc"},
        {{0, 0, 0}, L"cba"},
        {{-1, -1, 1}, L"acb"},
        {{-1, -1, 2}, L"abc"},     // at the count: appended
        {{-1, -1, 7}, L"abc"},     // past the end: appended
        {{-1, -5, 0}, L"cab"},     // any negative position appends
    };
    for (const Case& c : cases) {
        HtmlListRows rows;
        wchar_t name[2] = L"a";
        for (int position : c.positions) {
            HTMLLIST_ITEM* row = MakeRow(name);
            const BOOL renumbered = rows.Insert(row, position);
            EXPECT_EQ(renumbered, position >= 0 && position < rows.GetCount() - 1) << "row " << static_cast<char>(name[0]);
            ++name[0];
        }
        EXPECT_EQ(Order(rows), c.order);
    }
}

TEST(HtmlListRows, RemoveUnlinksRenumbersAndLeavesTheRowItsIndex)
{
    HtmlListRows rows;
    for (const wchar_t* text : {L"a", L"b", L"c", L"d"})
        rows.Insert(MakeRow(text), -1);

    HTMLLIST_ITEM* removed = rows.Remove(1);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->text, CString(L"b"));
    EXPECT_EQ(removed->index, 1) << "the parent still learns which row it was";
    delete removed;
    EXPECT_EQ(Order(rows), L"acd");

    EXPECT_EQ(rows.Remove(3), nullptr);
    EXPECT_EQ(rows.Remove(-1), nullptr);
    EXPECT_EQ(rows.GetCount(), 3);

    std::vector<HTMLLIST_ITEM*> all = rows.RemoveAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->text, CString(L"a"));
    EXPECT_EQ(all[2]->text, CString(L"d"));
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(rows.Find(0), nullptr);
    for (HTMLLIST_ITEM* row : all)
        delete row;
}

TEST(HtmlListRows, HeightsCountOnlyVisibleRows)
{
    HtmlListRows rows;
    rows.Insert(MakeRow(L"a", 10), -1);
    rows.Insert(MakeRow(L"b", 20, FALSE), -1);
    rows.Insert(MakeRow(L"c", 30), -1);
    rows.Insert(MakeRow(L"d", 40), -1);

    EXPECT_EQ(rows.TotalVisibleHeight(), 80);
    EXPECT_EQ(rows.VisibleHeightBefore(0), 0);
    EXPECT_EQ(rows.VisibleHeightBefore(2), 10);
    EXPECT_EQ(rows.VisibleHeightBefore(3), 40);

    // Heights from the top of the first row, stacked as painted: the invisible row takes none.
    const struct { int y; int index; } cases[] = {{0, 0}, {9, 0}, {10, 2}, {39, 2}, {40, 3}, {79, 3}, {80, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(rows.IndexAtHeight(c.y), c.index) << "y " << c.y;
}

TEST(HtmlListRows, HitTestFindsTheFirstVisibleRowHoldingThePoint)
{
    HtmlListRows rows;
    HTMLLIST_ITEM* a = MakeRow(L"a");
    HTMLLIST_ITEM* hidden = MakeRow(L"h", 10, FALSE);
    HTMLLIST_ITEM* b = MakeRow(L"b");
    a->rect = {0, 0, 100, 10};
    hidden->rect = {0, 10, 100, 20};   // stale: an invisible row is never hit
    b->rect = {0, 10, 100, 20};
    rows.Insert(a, -1);
    rows.Insert(hidden, -1);
    rows.Insert(b, -1);

    const struct { POINT point; int index; } cases[] = {
        {{0, 0}, 0}, {{99, 9}, 0}, {{100, 5}, -1} /* right edge */, {{50, 10}, 2} /* a's bottom is b's top */,
        {{50, 19}, 2}, {{50, 20}, -1}, {{-1, 5}, -1},
    };
    for (const auto& c : cases) {
        int index = 99;
        HTMLLIST_ITEM* hit = rows.HitTest(c.point, &index);
        EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit, c.index < 0 ? nullptr : rows.Find(c.index));
    }
}

} // namespace
