#include "kit/toolbar/CToolBar2.h"


#include "platform/classlib/Dc.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/WindowHelpers.h"

namespace {

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

} // namespace

BEGIN_MESSAGE_MAP(CToolBar2, CToolBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CToolBar2::OnIdleUpdate)
    ON_MESSAGE(TB_ADDBUTTONSW, &CToolBar2::OnAddButtonsW)
    ON_MESSAGE(TB_INSERTBUTTONW, &CToolBar2::OnInsertButtonW)
END_MESSAGE_MAP()

CToolBar2::CToolBar2()
{
    options |= kOptNoFlatResizeWork | kOptNoFlatPaintFill;
}

void CToolBar2::SetFlat(BOOL flat)
{
    if (GetVerDll_ComCtl32() < kFlatComCtlVersion) {
        options |= kOptNoFlatResizeWork;
        return;
    }
    // A bar whose window could not be created has nothing to restyle.
    if (!m_hWnd)
        return;
    // Through the control's own style message: a plain window-style change would drop the
    // control styles it keeps for itself (list mode among them).
    const auto style = static_cast<DWORD>(SendMessage(TB_GETSTYLE));
    SendMessage(TB_SETSTYLE, 0, flat ? (style | TBSTYLE_FLAT) : (style & ~TBSTYLE_FLAT));
    Invalidate(TRUE);
    state = flat ? (state | kStateFlat) : (state & ~kStateFlat);
}

void CToolBar2::RecalcParentLayout()
{
    if (!m_hWnd)
        return;
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        frame = m_pDockSite;
    if (!frame || !frame->GetSafeHwnd() || frame->IsIconic())
        return;
    frame->RecalcLayout(TRUE);
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CToolBar2::DrawBorders(CDC* pDC, CRect& rect)
{
    CToolBar::DrawBorders(pDC, rect);
}

int CToolBar2::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CToolBar::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CToolBar2::OnPaint()
{
    // A flat bar shows what lies behind its buttons: the face colour goes down first, without
    // erasing, so the control paints over it.
    if (IsFlat() && !(options & kOptNoFlatPaintFill)) {
        CRect update;
        ::GetUpdateRect(m_hWnd, &update, FALSE);
        if (!update.IsRectEmpty()) {
            CClientDC dc(this);
            ::FillRect(dc, &update, ::GetSysColorBrush(COLOR_BTNFACE));
            ::InvalidateRect(m_hWnd, &update, FALSE);
        }
    }
    Default();
    if (options & kOptWhiteBackground)
        PaintBackgroundWhite();
}

BOOL CToolBar2::OnEraseBkgnd(CDC* pDC)
{
    const auto erased = static_cast<BOOL>(Default());
    if ((options & kOptWhiteBackground) && pDC) {
        // What the erase may touch is the update area the device context is clipped to.
        CRect update;
        if (::GetClipBox(*pDC, &update) != ERROR)
            PaintRect(*pDC, &update, kWhite);
    }
    if (FlatWorkWanted()) {
        CRect client;
        GetClientRect(&client);
        if (!client.IsRectEmpty()) {
            CClientDC dc(this);
            ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
        }
    }
    return erased;
}

void CToolBar2::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CToolBar::OnWindowPosChanging(lpwndpos);
    // A flat bar that changes size leaves its old place to be painted again by the parent.
    if (!FlatWorkWanted() || !lpwndpos || (lpwndpos->flags & SWP_NOSIZE))
        return;
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return;
    CRect place;
    GetWindowRect(&place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    ::InvalidateRect(parent, &place, TRUE);
}

void CToolBar2::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    (void)lpwndpos;
    Default();
    if (FlatWorkWanted())
        SendMessage(WM_NCPAINT, 0, 0);
}

namespace {

// A click puts the button's tip away, as on Windows: the command it runs (a view shown) would
// otherwise have the tip standing over its result until the mouse moves on.
void PutTipAway(HWND bar)
{
    HWND tips = reinterpret_cast<HWND>(::SendMessageW(bar, TB_GETTOOLTIPS, 0, 0));
    if (!tips)
        return;
    ::SendMessageW(tips, TTM_POP, 0, 0);
    if (::IsWindowVisible(tips))
        ::ShowWindow(tips, SW_HIDE);
}

} // namespace

void CToolBar2::OnLButtonDown(UINT nFlags, CPoint point)
{
    PutTipAway(m_hWnd);
    if (options & kOptPlainLeftClick) {
        DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    CToolBar::OnLButtonDown(nFlags, point);
}

void CToolBar2::OnLButtonUp(UINT nFlags, CPoint point)
{
    CToolBar::OnLButtonUp(nFlags, point);
    PutTipAway(m_hWnd);
}

LRESULT CToolBar2::OnIdleUpdate(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CToolBar::OnIdleUpdateCmdUI(wParam, lParam);
    if ((options & kOptParentUpdatePass) && (GetStyle() & WS_VISIBLE)) {
        // A second pass with the bar's parent window as the target, whichever window it is: the
        // commands it handles itself update their buttons too (the first pass asked the frame).
        if (CWnd* parent = GetParent())
            UpdateButtons(parent, static_cast<BOOL>(wParam));
    }
    return result;
}

// Controls older than the wide-character button messages answer them with 0; the same buttons
// then go in the character form.
LRESULT CToolBar2::OnAddButtonsW(WPARAM wParam, LPARAM lParam)
{
    if (const LRESULT added = Default())
        return added;
    return SendMessage(TB_ADDBUTTONSA, wParam, lParam);
}

LRESULT CToolBar2::OnInsertButtonW(WPARAM wParam, LPARAM lParam)
{
    if (const LRESULT inserted = Default())
        return inserted;
    return SendMessage(TB_INSERTBUTTONA, wParam, lParam);
}

void CToolBar2::PaintBackgroundWhite()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    if (width <= 0 || height <= 0)
        return;
    CClientDC dc(this);
    // Through a copy in memory, a pixel at a time there: the result is the one of reading and
    // setting each pixel of the window, without a call per pixel.
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP copy = memory ? ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (!copy) {
        if (memory)
            ::DeleteDC(memory);
        return;
    }
    HGDIOBJ old = ::SelectObject(memory, copy);
    ::BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ::GdiFlush();
    auto* pixels = static_cast<DWORD*>(bits);
    const DWORD reference = pixels[0] & 0x00FFFFFF;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i)
        if ((pixels[i] & 0x00FFFFFF) == reference)
            pixels[i] = 0x00FFFFFF;
    ::BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteObject(copy);
    ::DeleteDC(memory);
}
