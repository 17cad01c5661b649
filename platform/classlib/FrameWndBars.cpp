// CFrameWnd: layout of the bars and the pane, bar commands and bar state, the status bar's
// message pane, menu updates and the idle update.
#include "platform/classlib/FrameWnd.h"

#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/ControlBar.h"
#include "platform/classlib/Menu.h"
#include "platform/classlib/WinApp.h"

#include <cwchar>
#include <iterator>

// bNotify would tell embedded servers about the new layout; there are none here.
void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~static_cast<UINT>(idleLayout | idleNotify);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify)
{
    m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return nullptr;
    CWnd* wnd = GetDescendantWindow(static_cast<int>(nID), TRUE);
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(wnd) : nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar)
        return;
    pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                       SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                           (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    if (CControlBar* bar = GetControlBar(pCmdUI->m_nID)) {
        pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
        return;
    }
    pCmdUI->ContinueRouting();
}

namespace {

CString BarSection(LPCWSTR profileName, int index)
{
    CString section;
    section.Format(L"%s-Bar%d", profileName, index);
    return section;
}

CString SummarySection(LPCWSTR profileName)
{
    CString section;
    section.Format(L"%s-Summary", profileName);
    return section;
}

} // namespace

void CFrameWnd::SaveBarState(LPCWSTR lpszProfileName) const
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_hWnd)
        return;
    int count = 0;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        CWnd* wnd = FromHandlePermanent(child);
        if (!wnd || !wnd->IsKindOf(RUNTIME_CLASS(CControlBar)))
            continue;
        CString section = BarSection(lpszProfileName, count++);
        app->WriteProfileInt(section, L"BarID", wnd->GetDlgCtrlID());
        app->WriteProfileInt(section, L"Visible", (wnd->GetStyle() & WS_VISIBLE) ? 1 : 0);
    }
    app->WriteProfileInt(SummarySection(lpszProfileName), L"Bars", count);
}

void CFrameWnd::LoadBarState(LPCWSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    const int count = static_cast<int>(app->GetProfileInt(SummarySection(lpszProfileName), L"Bars", 0));
    for (int i = 0; i < count; ++i) {
        CString section = BarSection(lpszProfileName, i);
        UINT id = app->GetProfileInt(section, L"BarID", 0);
        if (CControlBar* bar = GetControlBar(id))
            ShowControlBar(bar, app->GetProfileInt(section, L"Visible", 1) != 0, TRUE);
    }
    RecalcLayout();
}

// The message pane.

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // The prompt is the string's first line (the second one is the tooltip).
    CString full;
    if (!full.LoadString(nID)) {
        rMessage.Empty();
        return;
    }
    int end = full.Find(L'\n');
    rMessage = end < 0 ? full : full.Left(end);
}

void CFrameWnd::SetMessageText(LPCWSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT last = m_nIDLastMessage;
    m_nFlags &= ~WF_NOPOPMSG;
    if (CWnd* bar = GetMessageBar()) {
        CString message;
        LPCWSTR text = nullptr;
        if (lParam) {
            text = reinterpret_cast<LPCWSTR>(lParam);
        } else if (wParam) {
            GetMessageString(static_cast<UINT>(wParam), message);
            text = message;
        }
        bar->SetWindowText(text ? text : L"");
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    return last;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    if (m_nFlags & WF_NOPOPMSG)
        return 0;
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    if (nFlags == 0xFFFF) {
        // The menu closed: back to the idle text.
        m_nFlags &= ~WF_NOPOPMSG;
        m_nIDTracking = m_bHelpMode ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
        return;
    }
    if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)))
        m_nIDTracking = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        m_nIDTracking = 0;   // system commands have no prompt of ours
    else
        m_nIDTracking = nItemID;
    m_nFlags |= WF_NOPOPMSG;
    // The menu's own loop runs now, not ours: the prompt is shown at once.
    if (m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
}

void CFrameWnd::OnEnterIdle(UINT nWhy, CWnd* pWho)
{
    CWnd::OnEnterIdle(nWhy, pWho);
    if (nWhy == MSGF_MENU && m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;   // a separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A popup item is updated through the first command of its popup, and never disabled
            // for want of a handler.
            state.m_pSubMenu = pPopupMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!state.m_pSubMenu)
                continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
                continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have removed or added items.
        const UINT count = pPopupMenu->GetMenuItemCount();
        if (count < state.m_nIndexMax) {
            state.m_nIndex -= state.m_nIndexMax - count;
            while (state.m_nIndex < count &&
                   pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout) {
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
        UpdateWindow();
    }
    if (m_nIDTracking != m_nIDLastMessage)
        SetMessageText(m_nIDTracking);
    m_nIdleFlags = 0;
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    UINT_PTR id = pNMHDR->idFrom;
    if (info->uFlags & TTF_IDISHWND)
        id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    if (id == 0)
        return FALSE;   // a separator
    CString full;
    if (!full.LoadString(static_cast<UINT>(id)))
        return FALSE;
    int newline = full.Find(L'\n');
    CString tip = newline < 0 ? full : full.Mid(newline + 1);
    ::lstrcpynW(info->szText, tip, static_cast<int>(std::size(info->szText)));
    info->lpszText = info->szText;
    *pResult = 0;
    // The tip goes on top of everything, its owner staying where it is.
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
    return TRUE;
}
