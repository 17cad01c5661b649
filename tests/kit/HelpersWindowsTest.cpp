#include <gtest/gtest.h>

#include <commctrl.h>
#include <algorithm>
#include <string>
#include <vector>
#include "kit/helpers/ImageLists.h"
#include "kit/helpers/MessagePump.h"
#include "kit/helpers/RedrawLock.h"
#include "kit/helpers/StatusPaneText.h"
#include "kit/helpers/ToolbarHelpers.h"
#include "kit/helpers/TooltipText.h"
#include "kit/helpers/WindowText.h"
#include "tests/kit/helpers_resources.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/StatusBar.h"
#include "platform/classlib/ToolBar.h"
#include "platform/classlib/Wnd.h"

namespace {

constexpr UINT kCountedMessage = WM_APP + 7;
int g_counted = 0;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kCountedMessage)
    {
        ++g_counted;
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateCountingWindow()
{
    static const ATOM atom = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = CountingProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QxHelpersCountingWindow";
        return ::RegisterClassW(&wc);
    }();
    EXPECT_NE(atom, 0);
    return ::CreateWindowExW(0, L"QxHelpersCountingWindow", L"", WS_POPUP, 0, 0, 10, 10,
                             nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

void DrainQueue()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}

TEST(PumpPendingMessages, DispatchesEveryWaitingMessageOfTheWindow)
{
    DrainQueue();
    HWND window = CreateCountingWindow();
    ASSERT_NE(window, nullptr);
    g_counted = 0;
    for (int i = 0; i < 3; ++i)
        ::PostMessageW(window, kCountedMessage, 0, 0);
    PumpPendingMessages(window);
    EXPECT_EQ(g_counted, 3);
    MSG msg;
    EXPECT_FALSE(::PeekMessageW(&msg, window, 0, 0, PM_NOREMOVE));
    ::DestroyWindow(window);
}

TEST(PumpPendingMessages, QuitMetOnTheWayIsPostedAgain)
{
    DrainQueue();
    HWND window = CreateCountingWindow();
    ASSERT_NE(window, nullptr);
    g_counted = 0;
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_QUIT, 0, 0);
    ::PostMessageW(window, kCountedMessage, 0, 0);
    PumpPendingMessages(window);
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
    DrainQueue();
    ::DestroyWindow(window);
}

// The default handling of WM_SETREDRAW gives a window its visible style back when drawing is on
// again: a pane filled while it is hidden must not come out of the lock shown.
TEST(RedrawLock, KeepsAHiddenWindowHiddenAndAShownOneShown)
{
    for (const bool shown : {false, true})
    {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        HWND window = CreateCountingWindow();
        ASSERT_NE(window, nullptr);
        if (shown)
            ::ShowWindow(window, SW_SHOWNOACTIVATE);
        {
            RedrawLock lock(CWnd::FromHandle(window));
        }
        EXPECT_EQ((::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0, shown);
        ::DestroyWindow(window);
    }
}

TEST(SetWindowTextF, FormatsAndCutsTo1023Characters)
{
    HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    CWnd* wnd = CWnd::FromHandle(window);
    SetWindowTextF(wnd, L"Properties for '%s' (%d)", L"Media", 3);
    wchar_t text[64];
    ::GetWindowTextW(window, text, 64);
    EXPECT_STREQ(text, L"Properties for 'Media' (3)");

    const std::wstring longText(1500, L'x');
    SetWindowTextF(wnd, L"%s!", longText.c_str());
    EXPECT_EQ(::GetWindowTextLengthW(window), 1023);
    ::DestroyWindow(window);
}

TEST(InsertToolbarSeparators, InsertsAtThePositionOrTheEnd)
{
    HWND toolbar = ::CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_POPUP, 0, 0, 100, 30, nullptr, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(toolbar, nullptr);
    ::SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON button = {};
    button.idCommand = 500;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON;
    button.iString = -1;
    ::SendMessageW(toolbar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));

    InsertToolbarSeparators(toolbar, -1, 2);
    InsertToolbarSeparators(toolbar, 0, 1);
    ASSERT_EQ(::SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), 4);
    const BYTE expected[] = {BTNS_SEP, BTNS_BUTTON, BTNS_SEP, BTNS_SEP};
    for (int i = 0; i < 4; ++i)
    {
        TBBUTTON read = {};
        ::SendMessageW(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&read));
        EXPECT_EQ(read.fsStyle & BTNS_SEP, expected[i] & BTNS_SEP) << "button " << i;
    }
    ::DestroyWindow(toolbar);
}

TEST(GetToolbarButtonRect, GivesTheButtonOnTheScreenAndItsDropPoint)
{
    HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 50, 300, 100, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    {
        CToolBar bar;
        ASSERT_TRUE(bar.Create(CWnd::FromHandle(parent)));
        const UINT ids[] = {100, 0, 200};
        ASSERT_TRUE(bar.SetButtons(ids, 3));
        ::MoveWindow(bar.GetSafeHwnd(), 5, 7, 280, 30, FALSE);

        RECT expected;
        bar.GetItemRect(2, &expected);
        ::MapWindowPoints(bar.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&expected), 2);
        RECT rect = {};
        ASSERT_TRUE(GetToolbarButtonRect(&bar, 200, &rect));
        EXPECT_TRUE(::EqualRect(&rect, &expected));
        EXPECT_GE(rect.left, 105);  // screen coordinates, not the bar's own

        POINT drop = {};
        ASSERT_TRUE(GetToolbarDropPoint(&bar, 200, &drop));
        EXPECT_EQ(drop.x, expected.left);
        EXPECT_EQ(drop.y, expected.bottom);

        EXPECT_FALSE(GetToolbarButtonRect(&bar, 300, &rect));
        EXPECT_FALSE(GetToolbarDropPoint(&bar, 300, &drop));
    }
    ::DestroyWindow(parent);
}

// Records what an update handler tells the pane.
struct PaneCmdUI : CCmdUI
{
    std::wstring text;
    BOOL enabled = FALSE;
    void SetText(LPCWSTR lpszText) override { text = lpszText; }
    void Enable(BOOL bOn) override { enabled = bOn; }
};

TEST(SetPaneTextAutoWidth, WidensANarrowPaneButNeverNarrowsOne)
{
    HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 100, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    {
        CStatusBar bar;
        ASSERT_TRUE(bar.Create(CWnd::FromHandle(parent)));
        const UINT ids[] = {0, 0};
        bar.SetIndicators(ids, 2);
        bar.SetPaneInfo(1, 7001, SBPS_NOBORDERS, 4);

        PaneCmdUI cmdUI;
        cmdUI.m_nIndex = 1;
        SetPaneTextAutoWidth(&bar, &cmdUI, L"A status text wider than four pixels");
        EXPECT_EQ(cmdUI.text, L"A status text wider than four pixels");
        EXPECT_TRUE(cmdUI.enabled);
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        bar.GetPaneInfo(1, id, style, width);
        EXPECT_GT(width, 4);
        EXPECT_EQ(id, 7001u);
        EXPECT_EQ(style, static_cast<UINT>(SBPS_NOBORDERS));

        const int wide = width;
        SetPaneTextAutoWidth(&bar, &cmdUI, L"x");
        bar.GetPaneInfo(1, id, style, width);
        EXPECT_EQ(width, wide);
        EXPECT_EQ(cmdUI.text, L"x");
    }
    ::DestroyWindow(parent);
}

TEST(SetTooltipText, FillsTheRequestsOwnBufferCutToFit)
{
    HWND tooltip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(tooltip, nullptr);
    const std::wstring longText(100, L'w');

    NMTTDISPINFOW wide = {};
    wide.hdr.hwndFrom = tooltip;
    wide.hdr.code = TTN_NEEDTEXTW;
    EXPECT_TRUE(SetTooltipText(&wide.hdr, L"Apply changes"));
    EXPECT_STREQ(wide.szText, L"Apply changes");
    SetTooltipText(&wide.hdr, longText.c_str());
    EXPECT_EQ(std::wstring(wide.szText), longText.substr(0, 79));

    NMTTDISPINFOA narrow = {};
    narrow.hdr.hwndFrom = tooltip;
    narrow.hdr.code = TTN_NEEDTEXTA;
    EXPECT_TRUE(SetTooltipText(&narrow.hdr, L"Apply changes"));
    EXPECT_STREQ(narrow.szText, "Apply changes");
    SetTooltipText(&narrow.hdr, longText.c_str());
    EXPECT_EQ(std::string(narrow.szText), std::string(79, 'w'));
    ::DestroyWindow(tooltip);
}

TEST(LoadImageListFromIcons, AddsTheIconsInOrderAndSkipsMissingOnes)
{
    const WORD all[] = {IDI_HELPERS_TEST, IDI_HELPERS_TEST, 0};
    CImageList complete;
    EXPECT_TRUE(LoadImageListFromIcons(&complete, all, 0, 16, 16));  // up to the 0 item
    EXPECT_EQ(complete.GetImageCount(), 2);
    int cx = 0;
    int cy = 0;
    complete.GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);

    // 16: the icons' own size, read from the resources; 32: made by the system from them.
    for (int size : {16, 32})
    {
        const WORD withMissing[] = {IDI_HELPERS_TEST, 9002, IDI_HELPERS_TEST};
        CImageList partial;
        EXPECT_FALSE(LoadImageListFromIcons(&partial, withMissing, 3, size, size)) << size;
        EXPECT_EQ(partial.GetImageCount(), 2) << size;  // the missing one leaves no gap
    }
}

// The pixels of one image drawn over a coloured background.
std::vector<DWORD> DrawnImage(HIMAGELIST list, int index, UINT style)
{
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, 16, -16, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP target = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, target);
    std::fill_n(static_cast<DWORD*>(bits), 16 * 16, 0x004080C0u);
    ::ImageList_Draw(list, index, dc, 0, 0, style);
    ::GdiFlush();
    std::vector<DWORD> pixels(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + 16 * 16);
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::DeleteObject(target);
    return pixels;
}

TEST(LoadImageListFromIcons, DrawsEachIconAsTheSystemsIconsDo)
{
    // The icon with partly transparent pixels between two others, and the same icons added
    // one by one as the system makes them.
    const WORD ids[] = {IDI_HELPERS_ALPHA, IDI_HELPERS_TEST, IDI_HELPERS_ALPHA};
    CImageList loaded;
    ASSERT_TRUE(LoadImageListFromIcons(&loaded, ids, 3, 16, 16));
    HIMAGELIST reference = ::ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 4);
    for (WORD id : ids)
    {
        HICON icon = static_cast<HICON>(
            ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        ::ImageList_AddIcon(reference, icon);
        ::DestroyIcon(icon);
    }
    ASSERT_EQ(loaded.GetImageCount(), 3);
    for (int i = 0; i < 3; ++i)
        for (UINT style : {ILD_NORMAL, ILD_TRANSPARENT, ILD_MASK})
            EXPECT_EQ(DrawnImage(loaded.GetSafeHandle(), i, style), DrawnImage(reference, i, style))
                << "image " << i << ", style " << style;
    ::ImageList_Destroy(reference);
}

TEST(LoadImageListFromIcons, ExistingListIsLeftAlone)
{
    CImageList existing;
    ASSERT_TRUE(existing.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
    HIMAGELIST handle = existing.GetSafeHandle();
    const WORD ids[] = {IDI_HELPERS_TEST, 0};
    EXPECT_TRUE(LoadImageListFromIcons(&existing, ids, 0, 16, 16));
    EXPECT_EQ(existing.GetSafeHandle(), handle);
    EXPECT_EQ(existing.GetImageCount(), 0);

    EXPECT_TRUE(LoadImageListFromBitmap(&existing, 9003, RGB(255, 0, 255), 16, 16));
    EXPECT_EQ(existing.GetSafeHandle(), handle);
    CImageList noBitmap;
    EXPECT_FALSE(LoadImageListFromBitmap(&noBitmap, 9003, RGB(255, 0, 255), 16, 16));
}

}  // namespace
