// Where the parts of an HTML item list row go, and the list's scrolling arithmetic, without a
// window.
#include "kit/htmllist/HtmlListLayout.h"
#include "kit/htmllist/HtmlListScroll.h"

#include <gtest/gtest.h>

namespace {

// The margins the console's lists use (10, 10, 10, 3; image gaps 10 and 0).
HtmlListMetrics ConsoleMetrics(int style)
{
    HtmlListMetrics metrics;
    metrics.style = style;
    metrics.topMargin = 10;
    metrics.bottomMargin = 10;
    metrics.textLeftMargin = 10;
    metrics.checkBoxGap = 3;
    metrics.imageGapBefore = 10;
    metrics.imageGapAfter = 0;
    return metrics;
}

TEST(HtmlListLayout, TextRectangleMakesRoomForCheckBoxImageAndMargins)
{
    const RECT rowRect = {0, 100, 300, 160};
    struct Case {
        int style;
        BOOL fixedHeight;
        int imageWidth;
        RECT text;
    };
    const Case cases[] = {
        {0, FALSE, 0, {10, 110, 300, 160}},
        {0, TRUE, 0, {10, 100, 300, 160}},                           // a given height has no top margin
        {HTMLLIST_STYLE_CHECKBOX, FALSE, 0, {3 + 16 + 10, 110, 300, 160}},
        {HTMLLIST_STYLE_IMAGES, FALSE, 32, {32 + 10 + 0 + 10, 110, 300, 160}},
        {HTMLLIST_STYLE_IMAGES, FALSE, 0, {10, 110, 300, 160}},       // no image, no room for one
        {0, FALSE, 32, {10, 110, 300, 160}},                         // an image without the style
        {HTMLLIST_STYLE_CHECKBOX | HTMLLIST_STYLE_IMAGES | HTMLLIST_STYLE_GRIDLINES, FALSE, 32,
         {32 + 10 + 19 + 10, 110, 300, 160}},
    };
    for (const Case& c : cases) {
        HTMLLIST_ITEM row;
        row.fixedHeight = c.fixedHeight;
        const RECT text = HtmlListTextRect(ConsoleMetrics(c.style), row, rowRect, c.imageWidth);
        EXPECT_TRUE(::EqualRect(&text, &c.text))
            << "style " << c.style << " fixed " << c.fixedHeight << " image " << c.imageWidth << ": got " << text.left
            << "," << text.top << "," << text.right << "," << text.bottom;
    }
}

TEST(HtmlListLayout, CheckBoxIsHitOnAFifteenPixelSquareCentredOnTheRow)
{
    HTMLLIST_ITEM row;
    row.rect = {0, 40, 300, 80};
    row.height = 40;   // the box's top: 40 + 20 - 8 = 52; its left: the gap of 3
    const struct { POINT point; BOOL hit; } cases[] = {
        {{3, 52}, TRUE}, {{17, 66}, TRUE}, {{18, 60}, FALSE}, {{10, 67}, FALSE}, {{2, 60}, FALSE}, {{10, 51}, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlListHitCheckBox(ConsoleMetrics(HTMLLIST_STYLE_CHECKBOX), row, c.point), c.hit)
            << c.point.x << "," << c.point.y;
    EXPECT_FALSE(HtmlListHitCheckBox(ConsoleMetrics(0), row, {10, 60})) << "no boxes in this style";

    const POINT image = HtmlListImagePoint(ConsoleMetrics(HTMLLIST_STYLE_IMAGES), row.rect, 19, 32);
    EXPECT_EQ(image.x, 29);
    EXPECT_EQ(image.y, 44);
}

TEST(HtmlListLayout, VerticalOverlapCountsTouchingEdges)
{
    const RECT clip = {0, 100, 50, 200};
    EXPECT_TRUE(HtmlListOverlapVertically({0, 200, 10, 240}, clip));
    EXPECT_TRUE(HtmlListOverlapVertically({0, 60, 10, 100}, clip));
    EXPECT_TRUE(HtmlListOverlapVertically({900, 150, 990, 160}, clip)) << "only the rows count";
    EXPECT_FALSE(HtmlListOverlapVertically({0, 201, 10, 240}, clip));
    EXPECT_FALSE(HtmlListOverlapVertically({0, 50, 10, 99}, clip));
}

TEST(HtmlListScroll, ScrollBarArrowsAndPagesMoveFiftyPixelsAndStopAtTheEnds)
{
    struct Case {
        UINT code;
        int position;
        BOOL kept;
        int moved;
    };
    const int limit = 1001;
    const Case cases[] = {
        {SB_LINEDOWN, 0, TRUE, 50},     {SB_PAGEDOWN, 100, TRUE, 150}, {SB_LINEDOWN, 980, TRUE, 1001},
        {SB_LINEDOWN, 1001, FALSE, 1001}, {SB_PAGEDOWN, 1200, FALSE, 1200},
        {SB_LINEUP, 120, TRUE, 70},     {SB_PAGEUP, 30, TRUE, 0},      {SB_LINEUP, 0, FALSE, 0},
        {SB_ENDSCROLL, 300, TRUE, 300}, {SB_TOP, 300, TRUE, 300},
    };
    for (const Case& c : cases) {
        int moved = -7;
        EXPECT_EQ(HtmlListScrollBarPosition(c.code, c.position, limit, &moved), c.kept) << c.code << " at " << c.position;
        EXPECT_EQ(moved, c.moved) << c.code << " at " << c.position;
    }
}

TEST(HtmlListScroll, WheelMovesFortyPixelsWhateverItsDelta)
{
    const struct { int delta; int position; int moved; } cases[] = {
        {-120, 0, 40}, {-1, 0, 40}, {-960, 100, 140}, {-120, 990, 1001}, {120, 100, 60}, {30, 100, 60},
        {960, 20, 0}, {0, 100, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlListWheelPosition(c.delta, c.position, 1001), c.moved) << c.delta << " at " << c.position;
}

TEST(HtmlListScroll, PageKeysMoveAClientHeightAndAimAtTheEndRowWhenTheyRunOut)
{
    struct Case {
        int position;
        int delta;
        HtmlListPageMove move;
    };
    const Case cases[] = {
        {0, 200, {200, -1}},   {900, 200, {1001, 29}}, {801, 200, {1001, -1}},   // exactly at the limit: no clamp
        {300, -200, {100, -1}}, {100, -200, {0, 0}},   {0, -200, {0, 0}},
    };
    for (const Case& c : cases) {
        const HtmlListPageMove move = HtmlListPagePosition(c.position, c.delta, 1001, 30);
        EXPECT_EQ(move.position, c.move.position) << c.position << " " << c.delta;
        EXPECT_EQ(move.target, c.move.target) << c.position << " " << c.delta;
    }
    EXPECT_EQ(HtmlListPagePosition(0, 200, 0, 0).target, -1) << "an empty list has no last row";
}

TEST(HtmlListScroll, LimitAndTheTravelThatShowsARow)
{
    EXPECT_EQ(HtmlListScrollLimit(0, 1200, 200), 1001);
    EXPECT_EQ(HtmlListScrollLimit(0, 150, 200), 0) << "everything fits";
    EXPECT_EQ(HtmlListScrollLimit(0, 0, 0), 0);

    const struct { int top, height, position, moved; } cases[] = {
        {0, 40, 100, 0},        // above the view: to the top
        {160, 40, 0, 0},        // in view: stays
        {200, 40, 0, 40},       // below: its bottom comes to the view's bottom
        {100, 300, 50, 200},    // taller than the view, top in view: bottoms aligned
        {100, 300, 150, 100},   // taller, top above the view: to its top
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlListPositionShowing(c.top, c.height, c.position, 200), c.moved)
            << c.top << "+" << c.height << " at " << c.position;
}

} // namespace
