// CFrameWnd: bars that float in a tool window of their own and go back to an edge of the frame.
#include "platform/classlib/FrameWnd.h"

#include "platform/classlib/ControlBar.h"
#include "platform/classlib/MessageMap.h"

namespace {

// The small captioned window a floating bar lives in, owned by the frame. What the bar's
// controls tell their parent goes on to the frame, as it would from the docked bar; closing
// the window hides the bar, which stays floating. It goes with the frame, or with the bar.
class CFloatingBarWnd : public CWnd
{
public:
    explicit CFloatingBarWnd(CFrameWnd* frame) : m_frame(frame) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
            if (m_frame && m_frame->GetSafeHwnd())
                return m_frame->SendMessage(message, wParam, lParam);
            break;
        case WM_DESTROY:
            // Before the bar's window goes with this one: the bar floats no more.
            if (auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(::GetWindow(m_hWnd, GW_CHILD))))
                bar->m_pFloatWnd = nullptr;
            break;
        case WM_CLOSE:
            if (HWND bar = ::GetWindow(m_hWnd, GW_CHILD))
                ::ShowWindow(bar, SW_HIDE);
            ShowWindow(SW_HIDE);
            return 0;
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    void PostNcDestroy() override { delete this; }

private:
    CFrameWnd* m_frame;
};

constexpr DWORD kFloatStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFloatExStyle = WS_EX_TOOLWINDOW;

// The edge a dock-bar id names; 0 picks one from the bar's alignment and docking.
DWORD DockEdge(const CControlBar& bar, UINT dockBarId)
{
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP:
        return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT:
        return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
        return CBRS_ALIGN_RIGHT;
    default:
        break;
    }
    const DWORD allowed = bar.m_dwDockStyle ? bar.m_dwDockStyle : CBRS_ALIGN_ANY;
    const DWORD own = bar.GetBarStyle() & CBRS_ALIGN_ANY;
    for (DWORD edge : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        if ((own & edge) && (allowed & edge))
            return edge;
    for (DWORD edge : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        if (allowed & edge)
            return edge;
    return CBRS_ALIGN_TOP;
}

// The border line that goes with an edge: the one facing the frame's inside.
DWORD BorderFor(DWORD edge)
{
    switch (edge) {
    case CBRS_ALIGN_TOP:
        return CBRS_BORDER_BOTTOM;
    case CBRS_ALIGN_BOTTOM:
        return CBRS_BORDER_TOP;
    case CBRS_ALIGN_LEFT:
        return CBRS_BORDER_RIGHT;
    default:
        return CBRS_BORDER_LEFT;
    }
}

} // namespace

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (!pBar || !pBar->GetSafeHwnd() || !m_hWnd)
        return;
    const DWORD orientation = (dwStyle & CBRS_ALIGN_ANY) ? (dwStyle & CBRS_ALIGN_ANY) : CBRS_ALIGN_TOP;
    // A floating bar has no edge and so no border lines.
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | orientation);
    const CSize size = pBar->CalcFixedLayout(FALSE, (orientation & CBRS_ORIENT_HORZ) != 0);
    CRect place(point, size);
    ::AdjustWindowRectEx(&place, kFloatStyle, FALSE, kFloatExStyle);

    auto* floating = static_cast<CFloatingBarWnd*>(pBar->m_pFloatWnd);
    if (!floating) {
        CString name;
        pBar->GetWindowText(name);
        floating = new CFloatingBarWnd(this);
        if (!floating->CreateEx(kFloatExStyle, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                                                   ::GetSysColorBrush(COLOR_BTNFACE)),
                                name, kFloatStyle, place.left, place.top, place.Width(), place.Height(), m_hWnd,
                                nullptr)) {
            delete floating;
            return;
        }
        pBar->m_pFloatWnd = floating;
        pBar->SetParent(floating);
    } else {
        floating->MoveWindow(&place);
    }
    pBar->m_pDockSite = this;
    pBar->MoveWindow(0, 0, size.cx, size.cy);
    pBar->ShowWindow(SW_SHOWNA);
    floating->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    if (!pBar || !pBar->GetSafeHwnd() || !m_hWnd)
        return;
    const DWORD edge = DockEdge(*pBar, nDockBarID);
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | edge | BorderFor(edge));
    if (CWnd* floating = pBar->m_pFloatWnd) {
        pBar->m_pFloatWnd = nullptr;
        pBar->SetParent(this);
        pBar->ShowWindow(SW_SHOWNA);
        floating->DestroyWindow();
    }
    pBar->m_pDockSite = this;
    DelayRecalcLayout();
}
