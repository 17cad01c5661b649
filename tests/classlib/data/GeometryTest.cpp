#include <gtest/gtest.h>

#include "platform/classlib/Geometry.h"

namespace {

::testing::AssertionResult IsRect(const RECT& r, LONG l, LONG t, LONG rt, LONG b)
{
    if (r.left == l && r.top == t && r.right == rt && r.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

TEST(Geometry, PointsAndSizesFromMessagesAndArithmetic)
{
    CPoint fromMessage(static_cast<LPARAM>(MAKELPARAM(-5, 7)));   // coordinates are signed
    EXPECT_EQ(fromMessage, CPoint(-5, 7));
    CPoint p(10, 20);
    CSize offset = p - CPoint(4, 5);
    EXPECT_EQ(offset, CSize(6, 15));
    EXPECT_EQ(p + CSize(1, 1), CPoint(11, 21));
    EXPECT_EQ(-p, CPoint(-10, -20));
    p -= CSize(10, 20);
    EXPECT_EQ(p, CPoint());
}

TEST(Geometry, RectangleOperations)
{
    CRect r(CPoint(10, 20), CSize(30, 40));
    EXPECT_TRUE(IsRect(r, 10, 20, 40, 60));
    EXPECT_EQ(r.Width(), 30);
    EXPECT_EQ(r.CenterPoint(), CPoint(25, 40));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(40, 20)));     // right and bottom edges lie outside

    r.TopLeft() = CPoint(0, 0);                     // the corners are the rectangle's own fields
    EXPECT_TRUE(IsRect(r, 0, 0, 40, 60));
    r.MoveToXY(100, 200);
    EXPECT_TRUE(IsRect(r, 100, 200, 140, 260));

    CRect margins(1, 2, 3, 4);
    CRect inner = r;
    inner.DeflateRect(&margins);
    EXPECT_TRUE(IsRect(inner, 101, 202, 137, 256));
    inner.InflateRect(1, 1);
    EXPECT_TRUE(IsRect(inner, 100, 201, 138, 257));

    CRect flipped(50, 60, 10, 20);
    flipped.NormalizeRect();
    EXPECT_TRUE(IsRect(flipped, 10, 20, 50, 60));

    EXPECT_TRUE(IsRect(CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20), 5, 5, 10, 10));
    EXPECT_TRUE(IsRect(CRect(0, 0, 10, 10) | CRect(5, 5, 20, 20), 0, 0, 20, 20));
    EXPECT_TRUE((CRect(0, 0, 1, 1) & CRect(5, 5, 6, 6)).IsRectNull());   // no overlap: all zero
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect(1, 1, 2, 2) == CRect(1, 1, 2, 2));
}

} // namespace
