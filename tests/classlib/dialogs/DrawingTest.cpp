// Drawing wrappers: what a CDC does to a bitmap in memory, which objects own their handles,
// and palettes and image lists read back.
#include <gtest/gtest.h>

#include "platform/classlib/Dc.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/Wnd.h"
#include "tests/classlib/dialogs/DialogTestResources.h"

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF WHITE = RGB(255, 255, 255);

// A memory device context with a 32 x 32 screen-compatible bitmap selected into it.
class MemoryCanvas : public ::testing::Test
{
protected:
    CDC screen;
    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(screen.Attach(::GetDC(nullptr)));
        ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(screen, 32, 32));
        previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 32, 32, WHITE);
    }
    void TearDown() override
    {
        dc.SelectObject(previous);
        ::ReleaseDC(nullptr, screen.Detach());
    }
};

TEST_F(MemoryCanvas, FillsAndCopiesPixels)
{
    CRect area(4, 4, 12, 12);
    dc.FillSolidRect(&area, RED);
    EXPECT_EQ(RED, dc.GetPixel(4, 4));
    EXPECT_EQ(RED, dc.GetPixel(11, 11));
    EXPECT_EQ(WHITE, dc.GetPixel(12, 12));   // the right and bottom edges are outside

    // FillSolidRect leaves the background colour as it was.
    dc.SetBkColor(BLUE);
    dc.FillSolidRect(0, 0, 1, 1, RED);
    EXPECT_EQ(BLUE, dc.GetBkColor());

    EXPECT_TRUE(dc.BitBlt(20, 20, 8, 8, &dc, 4, 4, SRCCOPY));
    EXPECT_EQ(RED, dc.GetPixel(20, 20));
    EXPECT_EQ(RED, dc.GetPixel(27, 27));

    CBrush brush(BLUE);
    CRect frame(0, 0, 32, 32);
    dc.FrameRect(&frame, &brush);
    EXPECT_EQ(BLUE, dc.GetPixel(0, 0));
    EXPECT_EQ(BLUE, dc.GetPixel(31, 31));
}

TEST_F(MemoryCanvas, SelectObjectReturnsWhatWasSelectedAndRestoreDCPutsStateBack)
{
    CPen pen(PS_SOLID, 1, RED);
    CPen* before = dc.SelectObject(&pen);
    ASSERT_NE(nullptr, before);
    EXPECT_EQ(static_cast<HGDIOBJ>(pen), dc.GetCurrentPen()->GetSafeHandle());
    dc.MoveTo(0, 16);
    dc.LineTo(32, 16);
    EXPECT_EQ(RED, dc.GetPixel(10, 16));
    EXPECT_EQ(static_cast<HGDIOBJ>(pen), dc.SelectObject(before)->GetSafeHandle());

    int saved = dc.SaveDC();
    dc.SetTextColor(RED);
    dc.SetBkMode(TRANSPARENT);
    dc.SetWindowOrg(5, 5);
    ASSERT_TRUE(dc.RestoreDC(saved));
    EXPECT_NE(RED, dc.GetTextColor());
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    EXPECT_EQ(CPoint(0, 0), dc.GetWindowOrg());
}

TEST_F(MemoryCanvas, TextIsMeasuredAndDrawn)
{
    CFont font;
    LOGFONTW logFont{};
    logFont.lfHeight = -12;
    ::lstrcpyW(logFont.lfFaceName, L"Tahoma");
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    dc.SelectObject(&font);
    LOGFONTW back{};
    ASSERT_GT(font.GetLogFont(&back), 0);
    EXPECT_EQ(-12, back.lfHeight);

    CSize one = dc.GetTextExtent(CString(L"W"));
    CSize three = dc.GetTextExtent(CString(L"WWW"));
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(3 * one.cx, three.cx);

    dc.SetTextColor(BLUE);
    dc.SetBkMode(TRANSPARENT);
    CRect box(0, 0, 32, 32);
    EXPECT_GT(dc.DrawText(CString(L"WW"), &box, DT_LEFT | DT_TOP | DT_SINGLELINE), 0);
    bool inked = false;
    for (int x = 0; x < 32 && !inked; ++x)
        for (int y = 0; y < 16 && !inked; ++y)
            inked = dc.GetPixel(x, y) == BLUE;
    EXPECT_TRUE(inked);
    dc.SelectStockObject(SYSTEM_FONT);
}

TEST(GdiObjects, OwnershipAndTemporaryWrappers)
{
    HBRUSH handle = nullptr;
    {
        CBrush brush(RED);
        handle = brush;
        ASSERT_NE(nullptr, handle);
        EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), brush.GetObjectType());
        // A temporary wrapper of the same handle is one object per handle and owns nothing.
        CBrush* temporary = CBrush::FromHandle(handle);
        EXPECT_EQ(temporary, CBrush::FromHandle(handle));
        EXPECT_NE(&brush, temporary);
        // Asked for as another type, the handle gets its own wrapper; the first stays usable.
        CGdiObject* plain = CGdiObject::FromHandle(handle);
        EXPECT_NE(static_cast<CGdiObject*>(temporary), plain);
        EXPECT_EQ(static_cast<HGDIOBJ>(handle), temporary->GetSafeHandle());
        EXPECT_EQ(static_cast<HGDIOBJ>(handle), plain->GetSafeHandle());
        CGdiObject::DeleteTempMap();
        EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), ::GetObjectType(handle));   // still alive
    }
    EXPECT_EQ(0u, ::GetObjectType(handle));   // deleted with its owner

    CBrush detached(BLUE);
    HGDIOBJ kept = detached.Detach();
    EXPECT_EQ(nullptr, detached.GetSafeHandle());
    EXPECT_FALSE(detached.DeleteObject());
    EXPECT_TRUE(::DeleteObject(kept));

    CPen pen;
    EXPECT_FALSE(pen.Attach(nullptr));
    EXPECT_EQ(nullptr, CPen::FromHandle(nullptr));
}

TEST(GdiObjects, PaletteEntriesReadBack)
{
    struct
    {
        LOGPALETTE header;
        PALETTEENTRY more[2];
    } logPalette{};
    logPalette.header.palVersion = 0x300;
    logPalette.header.palNumEntries = 3;
    PALETTEENTRY* entries = logPalette.header.palPalEntry;
    entries[0] = {255, 0, 0, 0};
    entries[1] = {0, 255, 0, 0};
    entries[2] = {0, 0, 255, 0};

    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&logPalette.header));
    EXPECT_EQ(3, palette.GetEntryCount());
    PALETTEENTRY read[3] = {};
    ASSERT_EQ(3u, palette.GetPaletteEntries(0, 3, read));
    EXPECT_EQ(255, read[0].peRed);
    EXPECT_EQ(255, read[1].peGreen);
    EXPECT_EQ(255, read[2].peBlue);
    EXPECT_EQ(2u, palette.GetNearestPaletteIndex(RGB(0, 0, 250)));
}

TEST(ImageList, AddsReplacesDrawsAndOwnsItsList)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24, 4, 4));
    EXPECT_FALSE(list.Create(16, 16, ILC_COLOR32, 1, 1));   // already made
    HICON icon = ::LoadIconW(nullptr, IDI_APPLICATION);
    EXPECT_EQ(0, list.Add(icon));
    EXPECT_EQ(1, list.Add(icon));
    EXPECT_EQ(2, list.GetImageCount());

    // A red bitmap replaces image 1 and is drawn as red.
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap red;
    red.CreateCompatibleBitmap(screen, 16, 16);
    CBitmap* old = dc.SelectObject(&red);
    dc.FillSolidRect(0, 0, 16, 16, RED);
    dc.SelectObject(old);
    EXPECT_TRUE(list.Replace(1, &red, nullptr));
    EXPECT_EQ(2, list.GetImageCount());

    CBitmap canvas;
    canvas.CreateCompatibleBitmap(screen, 16, 16);
    old = dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 16, 16, WHITE);
    EXPECT_TRUE(list.Draw(&dc, 1, CPoint(0, 0), ILD_NORMAL));
    EXPECT_EQ(RED, dc.GetPixel(8, 8));
    dc.SelectObject(old);
    ::ReleaseDC(nullptr, screen.Detach());

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(1, list.GetImageCount());

    // Detach hands the list over; Attach takes one.
    HIMAGELIST handle = list.Detach();
    EXPECT_EQ(nullptr, list.GetSafeHandle());
    CImageList other;
    ASSERT_TRUE(other.Attach(handle));
    EXPECT_EQ(1, other.GetImageCount());
}

TEST(ImageList, LoadsABitmapStripFromResources)
{
    CImageList strip;
    ASSERT_TRUE(strip.Create(IDR_TEST_TOOLBAR, 16, 0, RGB(255, 0, 255)));   // the toolbar's 48 x 15 strip
    EXPECT_EQ(3, strip.GetImageCount());
    CImageList missing;
    EXPECT_FALSE(missing.Create(4243, 16, 0, CLR_NONE));
    EXPECT_EQ(nullptr, missing.GetSafeHandle());
}

// A window that paints itself through CPaintDC and remembers what it was asked to paint.
class PaintedWindow : public CWnd
{
public:
    PaintedWindow()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"Painted", WS_POPUP | WS_VISIBLE, 0, 0, 64, 48, nullptr, nullptr);
    }
    ~PaintedWindow() override { DestroyWindow(); }
    int paints = 0;
    CRect painted;
    HWND windowOfDC = nullptr;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        painted = dc.m_ps.rcPaint;
        windowOfDC = CWnd::SafeHwnd(dc.GetWindow());
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(WindowDCs, PaintDCValidatesWhatItPaintedAndClientDCBelongsToItsWindow)
{
    PaintedWindow window;
    window.UpdateWindow();
    int before = window.paints;
    CRect part(4, 4, 20, 20);
    window.InvalidateRect(&part);
    window.UpdateWindow();

    EXPECT_EQ(before + 1, window.paints);
    EXPECT_EQ(part, window.painted);
    EXPECT_EQ(window.GetSafeHwnd(), window.windowOfDC);
    EXPECT_FALSE(::GetUpdateRect(window.GetSafeHwnd(), nullptr, FALSE));   // nothing left to paint

    CClientDC client(&window);
    ASSERT_NE(nullptr, client.GetSafeHdc());
    EXPECT_EQ(window.GetSafeHwnd(), ::WindowFromDC(client));
    CWindowDC whole(&window);
    EXPECT_NE(nullptr, whole.GetSafeHdc());
}

} // namespace
