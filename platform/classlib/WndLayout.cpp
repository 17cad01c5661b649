// CWnd: the layout of control bars around the remaining pane, and the helpers that walk a
// window's descendants.
#include "platform/classlib/Wnd.h"

#include "platform/classlib/CmdUI.h"

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    if (lpLayout && !lpLayout->hDWP)
        return;   // a query: nothing moves
    HWND parent = ::GetParent(hWnd);
    RECT old;
    ::GetWindowRect(hWnd, &old);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&old), 2);
    if (::EqualRect(&old, lpRect))
        return;
    const int width = lpRect->right - lpRect->left;
    const int height = lpRect->bottom - lpRect->top;
    if (lpLayout)
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, nullptr, lpRect->left, lpRect->top, width, height,
                                          SWP_NOACTIVATE | SWP_NOZORDER);
    else
        ::SetWindowPos(hWnd, nullptr, lpRect->left, lpRect->top, width, height, SWP_NOACTIVATE | SWP_NOZORDER);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    const bool noPosLeftOver = (nFlag & reposNoPosLeftOver) != 0;
    nFlag &= ~static_cast<UINT>(reposNoPosLeftOver);

    AFX_SIZEPARENTPARAMS layout{};
    layout.bStretch = bStretch;
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    layout.hDWP = nFlag == reposQuery ? nullptr : ::BeginDeferWindowPos(8);

    // Each bar in the id range takes its room from the rectangle, in z-order.
    HWND leftOver = nullptr;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if (id == nIDLeftOver && nIDLeftOver != 0)
            leftOver = child;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(child))
            ::SendMessageW(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (nFlag == reposQuery) {
        if (lpRectParam) {
            if (bStretch)
                *lpRectParam = layout.rect;
            else
                ::SetRect(lpRectParam, 0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
        }
        return;
    }
    if (nFlag == reposExtra && lpRectParam) {
        // lpRectParam holds extra borders to keep free around the pane.
        layout.rect.left += lpRectParam->left;
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    if (leftOver && !noPosLeftOver) {
        FromHandle(leftOver)->CalcWindowRect(&layout.rect);
        AfxRepositionWindow(&layout, leftOver, &layout.rect);
    }
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD exStyle = GetExStyle();
    if (nAdjustType == 0)
        exStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, exStyle);
}

namespace {

CWnd* FindDescendant(HWND parent, int nID, BOOL bOnlyPerm)
{
    // The direct child with the id first (unless a child of its own has the same id), then the
    // whole subtree of each child in z-order.
    if (HWND child = ::GetDlgItem(parent, nID)) {
        if (::GetTopWindow(child)) {
            if (CWnd* deeper = FindDescendant(child, nID, bOnlyPerm))
                return deeper;
        }
        if (!bOnlyPerm)
            return CWnd::FromHandle(child);
        if (CWnd* permanent = CWnd::FromHandlePermanent(child))
            return permanent;
    }
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (CWnd* found = FindDescendant(child, nID, bOnlyPerm))
            return found;
    }
    return nullptr;
}

struct DescendantMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    BOOL onlyPerm;
};

void SendToOne(HWND child, const DescendantMessage& sent)
{
    if (sent.onlyPerm) {
        // Our own windows are called directly, so the message also reaches windows of classes
        // that do not know it.
        if (CWnd* wnd = CWnd::FromHandlePermanent(child))
            AfxCallWndProc(wnd, child, sent.message, sent.wParam, sent.lParam);
    } else {
        ::SendMessageW(child, sent.message, sent.wParam, sent.lParam);
    }
}

BOOL CALLBACK SendToEnumerated(HWND child, LPARAM context)
{
    SendToOne(child, *reinterpret_cast<const DescendantMessage*>(context));
    return TRUE;
}

void SendToDescendants(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    const DescendantMessage sent{message, wParam, lParam, bOnlyPerm};
    if (bDeep) {
        // Every descendant, each before its own children, in z-order. One enumeration rather
        // than a walk by GetWindow: the idle update sends to every window of the frame after
        // each burst of messages, and under Wine each step of such a walk is a call to its
        // server. A window made or destroyed on the way is left out, as the enumeration says.
        ::EnumChildWindows(parent, SendToEnumerated, reinterpret_cast<LPARAM>(&sent));
        return;
    }
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT))
        SendToOne(child, sent);
}

} // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return FindDescendant(m_hWnd, nID, bOnlyPerm);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    CWnd wndTemp;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(child));
        CWnd* control = FromHandlePermanent(child);
        if (!control) {
            wndTemp.m_hWnd = child;
            control = &wndTemp;
        }
        state.m_pOther = control;
        // The control itself, then this window, may decide; otherwise the target's handlers.
        if (FromHandlePermanent(child) && control->OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        if (CCmdTarget::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // Only push buttons are disabled for want of a handler; other controls stay as they are.
        BOOL disable = bDisableIfNoHndler;
        if (disable) {
            const UINT kind = static_cast<UINT>(::GetWindowLongW(child, GWL_STYLE)) & 0x0F;
            const bool isButton = (::SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0;
            if (!isButton || (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON))
                disable = FALSE;
        }
        state.DoUpdate(pTarget, disable);
    }
    wndTemp.m_hWnd = nullptr;
}
