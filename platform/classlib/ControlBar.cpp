#include "platform/classlib/ControlBar.h"

#include <algorithm>

#include "platform/classlib/Dc.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/MessageMap.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    if (m_hWnd)
        DestroyWindow();
}

DWORD CControlBar::TakeBarStyle(DWORD style)
{
    m_dwStyle = style & CBRS_ALL;
    return style & ~CBRS_ALL;
}

void CControlBar::SetBarStyle(DWORD style)
{
    m_dwStyle = style & CBRS_ALL;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

CRect CControlBar::GetBorders() const
{
    return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd && (GetStyle() & WS_VISIBLE) != 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return m_pDockSite ? m_pDockSite : GetParentFrame();
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size(m_cxLeftBorder + m_cxRightBorder, m_cyTopBorder + m_cyBottomBorder);
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode)
{
    // dwMode: 0x01 stretch, 0x02 horizontal, as the class library's layout modes.
    return CalcFixedLayout((dwMode & 0x01) != 0, (dwMode & 0x02) != 0);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

void CControlBar::CalcInsideRect(CRect& rect, BOOL) const
{
    rect.left += m_cxLeftBorder;
    rect.top += m_cyTopBorder;
    rect.right -= m_cxRightBorder;
    rect.bottom -= m_cyBottomBorder;
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    if (!pDC)
        return;
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // Each border is an etched line: shadow on the outside, highlight inside.
    if (m_dwStyle & CBRS_BORDER_TOP) {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
        pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, light);
        rect.top += 2;
    }
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 1, shadow);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, light);
        rect.bottom -= 2;
    }
    if (m_dwStyle & CBRS_BORDER_LEFT) {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
        pDC->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), light);
        rect.left += 2;
    }
    if (m_dwStyle & CBRS_BORDER_RIGHT) {
        pDC->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), shadow);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), light);
        rect.right -= 2;
    }
}

BOOL CControlBar::IsOverItem(CPoint) const
{
    return FALSE;
}

namespace {

// Follows the mouse from a press at a client point until it leaves the system's drag distance
// (true) or the button is let go, the capture lost or Esc pressed (false).
bool DragLeavesPress(HWND window, POINT press)
{
    RECT still = {press.x - ::GetSystemMetrics(SM_CXDRAG), press.y - ::GetSystemMetrics(SM_CYDRAG),
                  press.x + ::GetSystemMetrics(SM_CXDRAG) + 1, press.y + ::GetSystemMetrics(SM_CYDRAG) + 1};
    ::SetCapture(window);
    bool dragged = false;
    for (bool following = true; following;) {
        MSG msg;
        if (!::GetMessageW(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE:
            if (msg.hwnd == window) {
                const POINT at = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
                if (!::PtInRect(&still, at)) {
                    dragged = true;
                    following = false;
                }
            }
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            following = false;
            break;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                following = false;
            break;
        default:
            ::DispatchMessageW(&msg);
            break;
        }
        if (following && ::GetCapture() != window)
            following = false;
    }
    if (::GetCapture() == window)
        ::ReleaseCapture();
    return dragged;
}

} // namespace

void CControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CFrameWnd* frame = GetDockingFrame();
    if (m_dwDockStyle && !IsFloating() && frame && !IsOverItem(point) && DragLeavesPress(m_hWnd, point)) {
        CPoint screen;
        ::GetCursorPos(&screen);
        frame->FloatControlBar(this, screen, m_dwStyle & CBRS_ALIGN_ANY);
        return;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pDockSite = GetParentFrame();
    return 0;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (!layout || !(GetStyle() & WS_VISIBLE) || !(m_dwStyle & CBRS_ALIGN_ANY))
        return 0;

    const CRect available(layout->rect);
    const bool horizontal = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(layout->bStretch, horizontal);
    size.cx = std::clamp(static_cast<int>(size.cx), 0, std::max(0, available.Width()));
    size.cy = std::clamp(static_cast<int>(size.cy), 0, std::max(0, available.Height()));

    // The bar takes its room from its own edge of what is left; the others keep the rest.
    CRect place = available;
    if (horizontal) {
        layout->sizeTotal.cy += size.cy;
        layout->sizeTotal.cx = std::max(layout->sizeTotal.cx, size.cx);
        if (m_dwStyle & CBRS_ALIGN_TOP) {
            layout->rect.top += size.cy;
        } else {
            place.top = available.bottom - size.cy;
            layout->rect.bottom -= size.cy;
        }
    } else {
        layout->sizeTotal.cx += size.cx;
        layout->sizeTotal.cy = std::max(layout->sizeTotal.cy, size.cy);
        if (m_dwStyle & CBRS_ALIGN_LEFT) {
            layout->rect.left += size.cx;
        } else {
            place.left = available.right - size.cx;
            layout->rect.right -= size.cx;
        }
    }
    place.right = place.left + size.cx;
    place.bottom = place.top + size.cy;
    if (layout->hDWP)
        AfxRepositionWindow(layout, m_hWnd, &place);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    // The items are asked of the frame that owns the bar, so its view, document and the
    // application take part.
    CFrameWnd* target = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!target)
        target = GetParentFrame();
    if (target)
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND sender = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        sender = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        sender = reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
        break;
    case WM_DRAWITEM:
        sender = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_DELETEITEM:
        sender = reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_COMPAREITEM:
        sender = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_MEASUREITEM:
        sender = ::GetDlgItem(m_hWnd, static_cast<int>(wParam));
        break;
    default:
        break;
    }
    // What the bar's own child controls tell it goes to the bar's owner (the frame) unless the bar
    // handles it itself; a toolbar's own tooltips and the like keep their default way.
    if (sender && ::IsChild(m_hWnd, sender)) {
        LRESULT result = 0;
        if (OnWndMsg(message, wParam, lParam, &result))
            return result;
        CWnd* owner = GetOwner();
        if (owner && owner != this)
            return owner->SendMessage(message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CControlBar::PostNcDestroy()
{
    // The window a floating bar lived in goes with it.
    if (CWnd* floating = m_pFloatWnd) {
        m_pFloatWnd = nullptr;
        floating->DestroyWindow();
    }
    if (m_bAutoDelete)
        delete this;
}
