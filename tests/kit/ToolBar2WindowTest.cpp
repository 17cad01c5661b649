// The kit's toolbar on a real toolbar control, driven by the messages the system and the frame
// send it: painting and erasing with the flat and white options, position changes, the left
// press, the idle update, the wide button messages' second try, the border line and docking for
// customisation.
#include "kit/toolbar/FrameBar.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/MessageMap.h"
#include "tests/common/MessageSequence.h"
#include "tests/common/MessagePump.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

namespace {

using qx::test::MessageSequence;
using qx::test::MsgRow;
using qx::test::optional;
using qx::test::wparam;

constexpr UINT kBarId = 0xE800;
constexpr UINT kFirst = 300;
constexpr UINT kSecond = 301;
const WORD kTable[] = {kFirst, kSecond, 0};
const WORD kLayout[] = {kFirst, 0, kSecond};
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
// The frame's own background, which a flat bar lets show through where nothing paints over it.
constexpr COLORREF kGreen = RGB(0x20, 0x80, 0x20);

// The bar under test: records what it is sent, and lets a test set its options outright.
class RecordingBar : public FrameBar
{
public:
    explicit RecordingBar(MessageSequence& sequence) : FrameBar(kTable), m_sequence(sequence) {}
    void SetOptions(DWORD bits) { options = bits; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_sequence.Add(message, wParam, lParam);
        return FrameBar::WindowProc(message, wParam, lParam);
    }

private:
    MessageSequence& m_sequence;
};

// A window between the frame and the bar that has its own update rule: it disables kFirst.
class CommandPanel : public CWnd
{
public:
    afx_msg void OnUpdateFirst(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandPanel, CWnd)
    ON_UPDATE_COMMAND_UI(kFirst, &CommandPanel::OnUpdateFirst)
END_MESSAGE_MAP()

// The toolbar procedure of a control that predates the wide button messages: it answers them
// with 0 and knows the rest.
WNDPROC g_toolbarProc = nullptr;
LRESULT CALLBACK CharacterOnlyToolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TB_INSERTBUTTONW || message == TB_ADDBUTTONSW)
        return 0;
    return ::CallWindowProcW(g_toolbarProc, hwnd, message, wParam, lParam);
}

class ToolBar2Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CFrameWnd;
        green = ::CreateSolidBrush(kGreen);
        ASSERT_TRUE(frame->Create(AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, green), L"Bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300)));
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kBarId));
        bar.SetLayoutStore(nullptr, kLayout, 3);
        frame->RecalcLayout();
        qx::test::PumpMessages();
        sequence.Flush();
    }

    void TearDown() override
    {
        bar.DestroyWindow();
        frame->DestroyWindow();
        qx::test::PumpMessages();
        ::DeleteObject(green);
    }

    // Flat, with these options only.
    void MakeFlat(DWORD options)
    {
        bar.SetFlat(TRUE);
        ASSERT_TRUE(bar.IsFlat());
        bar.SetOptions(options);
    }

    // The first button shows a red picture.
    void GiveRedImages()
    {
        images = ::ImageList_Create(16, 16, ILC_COLOR32, 2, 0);
        HDC screen = ::GetDC(nullptr);
        HBITMAP strip = ::CreateCompatibleBitmap(screen, 32, 16);
        HDC dc = ::CreateCompatibleDC(screen);
        HGDIOBJ old = ::SelectObject(dc, strip);
        const RECT all = {0, 0, 32, 16};
        HBRUSH red = ::CreateSolidBrush(kRed);
        ::FillRect(dc, &all, red);
        ::DeleteObject(red);
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
        ::ReleaseDC(nullptr, screen);
        ::ImageList_Add(images, strip, nullptr);
        ::DeleteObject(strip);
        bar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    }

    COLORREF PixelAt(int x, int y)
    {
        HDC dc = ::GetDC(bar.GetSafeHwnd());
        const COLORREF colour = ::GetPixel(dc, x, y);
        ::ReleaseDC(bar.GetSafeHwnd(), dc);
        return colour;
    }

    CRect ItemRect(int index)
    {
        CRect item;
        bar.SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(static_cast<LPRECT>(&item)));
        return item;
    }

    // A point of the bar's client area right of its buttons.
    CPoint EmptyPoint()
    {
        CRect client;
        bar.GetClientRect(&client);
        return CPoint(client.right - 4, client.Height() / 2);
    }

    MessageSequence sequence;
    RecordingBar bar{sequence};
    CFrameWnd* frame = nullptr;
    HIMAGELIST images = nullptr;
    HBRUSH green = nullptr;
};

TEST_F(ToolBar2Window, WideButtonMessagesGoAgainInTheCharacterFormWhenRefused)
{
    TBBUTTON button = {1, kSecond + 1, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1};
    // A control that understands the wide form: one message, the button is there.
    EXPECT_TRUE(bar.SendMessage(TB_INSERTBUTTONW, 0, reinterpret_cast<LPARAM>(&button)));
    EXPECT_SEQUENCE(sequence, {{TB_INSERTBUTTONW, wparam, 0}}, "understood");
    const int before = bar.GetCount();
    sequence.Flush();

    // One that does not: the same buttons go in the character form, and they arrive.
    WNDPROC* super = bar.GetSuperWndProcAddr();
    g_toolbarProc = *super;
    *super = CharacterOnlyToolbarProc;
    button.idCommand = kSecond + 2;
    EXPECT_TRUE(bar.SendMessage(TB_INSERTBUTTONW, 1, reinterpret_cast<LPARAM>(&button)));
    button.idCommand = kSecond + 3;
    EXPECT_TRUE(bar.SendMessage(TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button)));
    EXPECT_SEQUENCE(sequence,
                    {{TB_INSERTBUTTONW, wparam, 1},
                     {TB_INSERTBUTTONA, wparam, 1},
                     {TB_ADDBUTTONSW, wparam, 1},
                     {TB_ADDBUTTONSA, wparam, 1}},
                    "refused");
    *super = g_toolbarProc;
    EXPECT_EQ(before + 2, bar.GetCount());
    EXPECT_EQ(1, bar.CommandToIndex(kSecond + 2));
    EXPECT_EQ(before + 1, bar.CommandToIndex(kSecond + 3));
}

TEST_F(ToolBar2Window, WhiteOptionErasesWhiteAndPaintsTheBackgroundColourWhite)
{
    GiveRedImages();
    struct Case {
        DWORD options;
        bool white;
    };
    for (const Case& c : {Case{0x3, false}, Case{0x3 | CToolBar2::kOptWhiteBackground, true}}) {
        MakeFlat(c.options);
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const CPoint empty = EmptyPoint();
        EXPECT_EQ(c.white, PixelAt(empty.x, empty.y) == kWhite) << "options " << c.options;
        // The pictures keep their colours.
        const CRect first = ItemRect(0);
        EXPECT_EQ(kRed, PixelAt(first.CenterPoint().x, first.CenterPoint().y)) << "options " << c.options;

        // The erase on a device context of the caller's: white inside its clip box only.
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        HBITMAP canvas = ::CreateCompatibleBitmap(screen, 40, 20);
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ old = ::SelectObject(dc, canvas);
        const RECT all = {0, 0, 40, 20};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        ::IntersectClipRect(dc, 0, 0, 20, 20);
        bar.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc));
        ::SelectClipRgn(dc, nullptr);
        EXPECT_EQ(c.white, ::GetPixel(dc, 10, 10) == kWhite) << "options " << c.options;
        EXPECT_EQ(RGB(0, 0, 0), ::GetPixel(dc, 30, 10)) << "options " << c.options;
        ::SelectObject(dc, old);
        ::DeleteObject(canvas);
        ::DeleteDC(dc);
    }
    ::ImageList_Destroy(images);
}

TEST_F(ToolBar2Window, FlatBarErasesItsBackgroundWithTheFaceColour)
{
    // A flat control lets its parent's background show; the erase work gives it the face colour.
    // (The fill before painting is painted over here: the control draws what lies behind it.)
    struct Case {
        DWORD options;
        COLORREF shown;
    };
    for (const Case& c : {Case{0x3, kGreen}, Case{0x2, ::GetSysColor(COLOR_BTNFACE)}}) {
        MakeFlat(c.options);
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const CPoint empty = EmptyPoint();
        EXPECT_EQ(c.shown, PixelAt(empty.x, empty.y)) << "options " << c.options;
    }
}

TEST_F(ToolBar2Window, FlatBarThatChangesSizeHasItsOldPlaceRepainted)
{
    struct Case {
        DWORD options;
        UINT flags;
        bool parentInvalid;
        bool ncPaint;
    };
    const Case cases[] = {
        {0x2, SWP_NOMOVE, true, true},    // resized
        {0x2, SWP_NOSIZE, false, true},   // moved only
        {0x3, SWP_NOMOVE, false, false},  // the flat work is switched off
    };
    sequence.Record(WM_NCPAINT);
    for (const Case& c : cases) {
        MakeFlat(c.options);
        CRect before;
        bar.GetWindowRect(&before);
        frame->ScreenToClient(&before);
        frame->ValidateRect(nullptr);
        sequence.Flush();
        bar.SetWindowPos(nullptr, 10, 10, before.Width() - 20, before.Height() - 4,
                         c.flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        CRect update;
        const bool invalid = ::GetUpdateRect(frame->GetSafeHwnd(), &update, FALSE) != FALSE;
        EXPECT_EQ(c.parentInvalid, invalid) << "options " << c.options << " flags " << c.flags;
        if (c.parentInvalid) {
            CRect covered;
            covered.UnionRect(&update, &before);
            EXPECT_EQ(update, covered) << "the old place is in the parent's update area";
        }
        std::vector<MsgRow> expected = {{WM_WINDOWPOSCHANGING}, {WM_NCCALCSIZE, optional}, {WM_WINDOWPOSCHANGED},
                                        {WM_MOVE, optional}, {WM_SIZE, optional}};
        if (c.ncPaint)
            expected.push_back({WM_NCPAINT, wparam, 0});
        EXPECT_SEQUENCE(sequence, expected, c.ncPaint ? "flat work" : "no flat work");
        frame->RecalcLayout();
    }
}

TEST_F(ToolBar2Window, DragOnTheEmptyPartFloatsTheBarUnlessPressesAreTheControls)
{
    bar.EnableDocking(CBRS_ALIGN_ANY);
    struct Case {
        DWORD options;
        bool onButton;
        bool floats;
    };
    const Case cases[] = {
        {0x3 | CToolBar2::kOptPlainLeftClick, false, false},
        {0x3, true, false},
        {0x3, false, true},
    };
    for (const Case& c : cases) {
        bar.SetOptions(c.options);
        const CPoint at = c.onButton ? ItemRect(0).CenterPoint() : EmptyPoint();
        // The mouse goes on moving with the button held, far from where it was pressed (the
        // system reads where it is from the cursor).
        CPoint away(at.x + 200, at.y + 200);
        bar.ClientToScreen(&away);
        ::SetCursorPos(away.x, away.y);
        bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x + 200, at.y + 200));
        bar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x + 200, at.y + 200));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        qx::test::PumpMessages();
        EXPECT_EQ(c.floats, bar.IsFloating() != FALSE) << "options " << c.options << " on button " << c.onButton;
        EXPECT_EQ(c.floats, ::GetParent(bar.GetSafeHwnd()) != frame->GetSafeHwnd());
        if (::GetCapture())
            ::ReleaseCapture();
    }
}

TEST_F(ToolBar2Window, CustomisationDocksAFloatingBarAndLeavesADockedOneAlone)
{
    const auto beginAdjust = [&] {
        NMHDR header = {bar.GetSafeHwnd(), kBarId, static_cast<UINT>(TBN_BEGINADJUST)};
        return frame->SendMessage(WM_NOTIFY, kBarId, reinterpret_cast<LPARAM>(&header));
    };
    EXPECT_EQ(0, beginAdjust());
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetParent(bar.GetSafeHwnd()));

    bar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    frame->FloatControlBar(&bar, CPoint(100, 100));
    ASSERT_TRUE(bar.IsFloating());
    HWND floating = ::GetParent(bar.GetSafeHwnd());
    ASSERT_NE(frame->GetSafeHwnd(), floating);
    // Floating, the bar has no edge and so no border line.
    CRect client;
    bar.GetClientRect(&client);
    CRect window;
    bar.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), client.Height());

    EXPECT_EQ(0, beginAdjust());
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetParent(bar.GetSafeHwnd()));
    EXPECT_FALSE(::IsWindow(floating));
    // Back at the top edge, laid out at once.
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_ALIGN_TOP);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_BORDER_BOTTOM);
    CRect place;
    bar.GetWindowRect(&place);
    frame->ScreenToClient(&place);
    EXPECT_EQ(0, place.top);
    EXPECT_GT(place.Height(), 0);
}

TEST_F(ToolBar2Window, BorderLineOfTheBarsEdgeIsDrawnOutsideTheButtons)
{
    // A bar at the top has an etched line along its bottom, outside its client area.
    CRect window;
    bar.GetWindowRect(&window);
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_EQ(window.Height() - 2, client.Height());
    EXPECT_EQ(window.Width(), client.Width());

    HDC dc = ::GetWindowDC(bar.GetSafeHwnd());
    HBRUSH red = ::CreateSolidBrush(kRed);
    const RECT all = {0, 0, window.Width(), window.Height()};
    ::FillRect(dc, &all, red);
    ::DeleteObject(red);
    bar.SendMessage(WM_NCPAINT, 1);
    const int x = window.Width() / 2;
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), ::GetPixel(dc, x, window.Height() - 2));
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetPixel(dc, x, window.Height() - 1));
    EXPECT_EQ(kRed, ::GetPixel(dc, x, window.Height() - 3)) << "the client area is the control's";
    ::ReleaseDC(bar.GetSafeHwnd(), dc);
}

TEST_F(ToolBar2Window, ParentPassUpdatesTheButtonsThroughTheBarsParent)
{
    // The bar sits on a panel of the frame; the frame owns it and has no rule for kFirst.
    bar.DestroyWindow();
    CommandPanel panel;
    ASSERT_TRUE(panel.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 80), frame, 1));
    ASSERT_TRUE(bar.Create(&panel, WS_CHILD | WS_VISIBLE | CBRS_TOP, kBarId));
    bar.SetOwner(frame);
    bar.SetLayoutStore(nullptr, kLayout, 3);
    for (DWORD options : {DWORD{0x3}, DWORD{0x3 | CToolBar2::kOptParentUpdatePass}}) {
        bar.SetOptions(options);
        bar.SendMessage(TB_ENABLEBUTTON, kFirst, TRUE);
        bar.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
        const bool enabled = (bar.SendMessage(TB_GETSTATE, kFirst) & TBSTATE_ENABLED) != 0;
        EXPECT_EQ(!(options & CToolBar2::kOptParentUpdatePass), enabled) << "options " << options;
    }
    // A hidden bar is left alone.
    bar.ShowWindow(SW_HIDE);
    bar.SendMessage(TB_ENABLEBUTTON, kFirst, TRUE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
    EXPECT_TRUE(bar.SendMessage(TB_GETSTATE, kFirst) & TBSTATE_ENABLED);
    bar.DestroyWindow();
    panel.DestroyWindow();
}

} // namespace

namespace {

// A click on a button puts the button's tip away: the command the button runs (a view shown)
// would otherwise have the tip standing over its result.
TEST_F(ToolBar2Window, AClickPutsTheTipAway)
{
    HWND tips = reinterpret_cast<HWND>(bar.SendMessage(TB_GETTOOLTIPS));
    if (!tips) {
        tips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                 bar.GetSafeHwnd(), nullptr, nullptr, nullptr);
        bar.SendMessage(TB_SETTOOLTIPS, reinterpret_cast<WPARAM>(tips));
    }
    ASSERT_NE(tips, nullptr);
    const CPoint button = ItemRect(0).CenterPoint();
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        ::SetWindowPos(tips, HWND_TOPMOST, 10, 10, 60, 20, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ASSERT_TRUE(::IsWindowVisible(tips));
        bar.SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(button.x, button.y));
        EXPECT_FALSE(::IsWindowVisible(tips)) << message;
    }
    qx::test::PumpMessages();
}

} // namespace
