// Drawing: the off-screen surface, and HTML item list rows drawn into memory.
#include "kit/draw/MyMemDC.h"
#include "kit/htmllist/HTMLListCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/kit/htmllist_parent.h"

namespace {

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kBlue = RGB(0x00, 0x00, 0xFF);

// A 32-bit picture in memory with a device context to draw on, filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill) : width_(width), height_(height)
    {
        dc.Attach(::CreateCompatibleDC(nullptr));
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
        bitmap_ = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = ::SelectObject(dc, bitmap_);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~Canvas()
    {
        ::SelectObject(dc, old_);
        ::DeleteObject(bitmap_);
    }

    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD pixel = bits_[static_cast<size_t>(y) * width_ + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // Pixels in the rectangle that are neither of the two background colours.
    int InkIn(const RECT& rect, COLORREF background, COLORREF other = kWhite) const
    {
        int ink = 0;
        for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, height_); ++y)
            for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, width_); ++x)
                ink += At(x, y) != background && At(x, y) != other;
        return ink;
    }

    CDC dc;

private:
    int width_, height_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD* bits_ = nullptr;
};

// A device context that says it prints.
class PrinterLikeDC : public CDC {
public:
    PrinterLikeDC() { m_bPrinting = TRUE; }
};

TEST(MyMemDC, DrawsOffScreenInTheTargetsCoordinatesAndCopiesTheRectangleAtTheEnd)
{
    Canvas target(80, 60, kRed);
    const RECT covered = {10, 10, 50, 30};
    {
        CMyMemDC memory(&target.dc, &covered);
        memory.FillSolidRect(20, 15, 10, 10, kBlue);
        EXPECT_EQ(target.At(25, 20), kRed) << "nothing reaches the target before the end";
    }
    EXPECT_EQ(target.At(25, 20), kBlue);
    EXPECT_EQ(target.At(12, 12), kWhite) << "the covered rectangle starts white";
    EXPECT_EQ(target.At(49, 29), kWhite);
    EXPECT_EQ(target.At(50, 30), kRed) << "outside the rectangle nothing changes";
    EXPECT_EQ(target.At(5, 5), kRed);
}

TEST(MyMemDC, OnAMirroredTargetTextReadsAsDrawnDirectly)
{
    // The same letter drawn straight onto a right-to-left picture and through the off-screen
    // surface: the two pictures must agree pixel for pixel ("F" is not its own mirror image).
    Canvas direct(60, 30, kWhite);
    Canvas buffered(60, 30, kWhite);
    const RECT covered = {0, 0, 60, 30};
    ::SetLayout(direct.dc, LAYOUT_RTL);
    ::SetLayout(buffered.dc, LAYOUT_RTL);
    ::TextOutW(direct.dc, 10, 5, L"F", 1);
    {
        CMyMemDC memory(&buffered.dc, &covered);
        ::TextOutW(memory, 10, 5, L"F", 1);
    }
    ::SetLayout(direct.dc, 0);
    ::SetLayout(buffered.dc, 0);
    int differing = 0, ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            differing += direct.At(x, y) != buffered.At(x, y);
            ink += direct.At(x, y) != kWhite;
        }
    EXPECT_GT(ink, 10) << "the letter was drawn";
    EXPECT_EQ(differing, 0);
}

TEST(MyMemDC, OnAPrinterDrawsDirectlyAndLeavesTheTargetItsHandle)
{
    Canvas canvas(40, 40, kRed);
    PrinterLikeDC printer;
    printer.Attach(canvas.dc.GetSafeHdc());
    const RECT covered = {0, 0, 20, 20};
    {
        CMyMemDC memory(&printer, &covered);
        EXPECT_EQ(memory.GetSafeHdc(), printer.GetSafeHdc());
        EXPECT_TRUE(memory.IsPrinting());
        memory.FillSolidRect(5, 5, 4, 4, kBlue);
        EXPECT_EQ(canvas.At(6, 6), kBlue) << "straight onto the target";
        EXPECT_EQ(canvas.At(15, 15), kWhite);
    }
    EXPECT_NE(::GetDeviceCaps(printer.GetSafeHdc(), HORZRES), 0) << "the borrowed handle is still open";
    printer.Detach();   // the canvas owns it
}

// Rows of a real list drawn into a canvas by DrawItem.
class HtmlListDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(list.CreateEx(parent.wnd(), {0, 0, 300, 200}, 155, WS_CHILD | WS_VISIBLE | WS_VSCROLL));
        list.SetMargins(10, 10, 10, 3);
        list.SetImageMargins(10, 0);
    }

    // A 16-by-16 image list of solid colours.
    void MakeImages(std::initializer_list<COLORREF> colours)
    {
        images.Create(16, 16, ILC_COLOR24, 2, 2);
        for (COLORREF colour : colours) {
            Canvas tile(16, 16, colour);
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(tile.dc, 16, 16);
            CDC copy;
            copy.CreateCompatibleDC(&tile.dc);
            HGDIOBJ old = copy.SelectObject(static_cast<HGDIOBJ>(bitmap.GetSafeHandle()));
            copy.BitBlt(0, 0, 16, 16, &tile.dc, 0, 0, SRCCOPY);
            copy.SelectObject(old);
            images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
        }
    }

    qx::test::HtmlListParent parent;
    CHTMLListCtrl list;
    CImageList images;
};

TEST_F(HtmlListDrawing, TextLandsInTheTextRectangleOnTheRowsBackground)
{
    list.InsertItem(L"<b>Quorvex</b> protects <a>C:\\Data</a>", -1, 60);
    HTMLLIST_ITEM* row = list.FindItem(0);
    const RECT rect = {0, 0, 300, 60};

    Canvas plain(300, 60, kRed);
    list.DrawItem(&plain.dc, rect, row, FALSE);
    EXPECT_EQ(plain.At(2, 2), kWhite);
    EXPECT_GT(plain.InkIn({10, 0, 300, 30}, kWhite), 20) << "the text, after the left margin";
    EXPECT_EQ(plain.InkIn({0, 0, 10, 60}, kWhite), 0) << "nothing in the margin";
    EXPECT_EQ(plain.InkIn({0, 40, 300, 60}, kWhite), 0) << "one line only";

    Canvas selected(300, 60, kRed);
    list.DrawItem(&selected.dc, rect, row, TRUE);
    EXPECT_EQ(selected.At(2, 2), RGB(0xF0, 0xF0, 0xF0)) << "the selection colour";
    EXPECT_GT(selected.InkIn({10, 0, 300, 30}, RGB(0xF0, 0xF0, 0xF0)), 20);

    Canvas elsewhere(300, 60, kRed);
    list.DrawItem(&elsewhere.dc, {0, 100, 300, 160}, row, FALSE);
    EXPECT_EQ(elsewhere.At(2, 2), kRed) << "a row outside the clip box is not drawn";
}

TEST_F(HtmlListDrawing, SeparatorLinesImagesAndOverlays)
{
    MakeImages({kRed, kBlue});
    list.SetListStyle(HTMLLIST_STYLE_GRIDLINES | HTMLLIST_STYLE_IMAGES);
    list.SetImageList(&images);
    list.InsertItem(L"folder", 0, 60);
    HTMLLIST_ITEM* row = list.FindItem(0);
    const RECT rect = {0, 0, 300, 60};

    Canvas canvas(300, 60, kWhite);
    list.DrawItem(&canvas.dc, rect, row, FALSE);
    EXPECT_NE(canvas.At(150, 59), kWhite) << "a line along the bottom";
    EXPECT_NE(canvas.At(0, 30), kWhite) << "and along the left";
    EXPECT_EQ(canvas.At(10, 22), kRed) << "the image after its gap, centred on the row";
    EXPECT_EQ(canvas.At(25, 37), kRed);
    EXPECT_EQ(canvas.At(26, 30), kWhite);
    EXPECT_EQ(canvas.InkIn({27, 0, 36, 59}, kWhite), 0) << "the text starts after the image and margins";
    EXPECT_GT(canvas.InkIn({36, 0, 300, 59}, kWhite), 0);

    list.SetItemOverlays(0, 1, -1);
    Canvas overlaid(300, 60, kWhite);
    list.DrawItem(&overlaid.dc, rect, row, FALSE);
    EXPECT_EQ(overlaid.At(15, 30), kBlue) << "the overlay over the image";
}

TEST_F(HtmlListDrawing, CheckBoxRoomIsKeptEvenWithoutItsBitmap)
{
    list.SetListStyle(HTMLLIST_STYLE_CHECKBOX);
    list.InsertItem(L"option", 0, 40);
    Canvas canvas(300, 40, kWhite);
    list.DrawItem(&canvas.dc, {0, 0, 300, 40}, list.FindItem(0), FALSE);
    EXPECT_EQ(canvas.InkIn({0, 0, 3 + 16 + 10, 40}, kWhite), 0);
    EXPECT_GT(canvas.InkIn({29, 0, 300, 40}, kWhite), 0);
}

TEST_F(HtmlListDrawing, PaintingTheWindowShowsTheRowsWhereTheyAreScrolled)
{
    for (int i = 0; i < 10; ++i)
        list.InsertItem(L"Row <a>link</a>", -1, 40);
    list.SetCurSel(3);
    list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);   // 50 pixels: row 3 now at 70 to 110
    ::RedrawWindow(list.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(list.GetItemRect(3)->top, 70);

    HDC dc = ::GetDC(list.GetSafeHwnd());
    EXPECT_EQ(::GetPixel(dc, 2, 65), kWhite);
    EXPECT_EQ(::GetPixel(dc, 2, 75), RGB(0xF0, 0xF0, 0xF0)) << "the selected row";
    EXPECT_EQ(::GetPixel(dc, 2, 115), kWhite);
    int ink = 0;
    for (int y = 70; y < 110; ++y)
        for (int x = 10; x < 200; ++x) {
            const COLORREF pixel = ::GetPixel(dc, x, y);
            ink += pixel != RGB(0xF0, 0xF0, 0xF0) && pixel != kWhite;
        }
    EXPECT_GT(ink, 20) << "its text";
    ::ReleaseDC(list.GetSafeHwnd(), dc);
}

} // namespace
