// CMainFrame: the six panes, view switching and the Filter and Trusted popups of the menu bar.
#include "app/frame/MainFrame.h"

#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "kit/helpers/MessagePump.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/CreateContext.h"
#include "platform/classlib/View.h"
#include "platform/core/Messages.h"
#include "platform/core/Monitor.h"
#include "platform/util/WaitCursor.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"

namespace {

// The view commands in pane order.
constexpr UINT kViewCommands[kPaneCount] = {ID_VIEW_LOCKED,  ID_VIEW_RESTRICTED, ID_VIEW_FOLDERS,
                                            ID_VIEW_FILTERS, ID_VIEW_TRUSTED,    ID_VIEW_OPTIONS};

int PaneOfCommand(UINT id)
{
    for (int index = 0; index < kPaneCount; ++index)
        if (kViewCommands[index] == id)
            return index;
    return -1;
}

// Menu-bar positions of the Filter and Trusted popups while both are on the bar.
constexpr UINT kFilterMenuPos = 3;
constexpr UINT kTrustedMenuPos = 4;

} // namespace

CView* CMainFrame::GetPane(int index) const
{
    return index >= 0 && index < kPaneCount ? panes_[index] : nullptr;
}

CView* CMainFrame::CreatePane(int index)
{
    CCreateContext context;
    context.m_pCurrentDoc = GetActiveDocument() ? GetActiveDocument() : g_pDocument;
    context.m_pCurrentFrame = this;
    context.m_pNewViewClass = GetPaneViewClass(index);
    auto* view = static_cast<CView*>(CreateView(&context, PaneIdOf(index)));
    if (!view)
        return nullptr;
    view->ShowWindow(SW_HIDE);
    // The frame's initial update reaches the locked list made with the document; a pane made on
    // its first show comes after it and reads what it shows now.
    if (index >= kPaneFilters || IsPaneMadeOnFirstShow(index))
        view->OnInitialUpdate();
    return view;
}

BOOL CMainFrame::CreateOtherViews()
{
    if (!panes_[kPaneFolders])
        panes_[kPaneFolders] = GetActiveView();

    for (int index : {kPaneLocked, kPaneFilters}) {
        if (panes_[index])
            continue;
        panes_[index] = CreatePane(index);
        if (index == kPaneFilters)
            ResetUserList();
    }
    UpdateTrustedUserMark();
    WaitForMonitor();
    return TRUE;
}

CView* CMainFrame::MakePane(int index)
{
    if (index < 0 || index >= kPaneCount)
        return nullptr;
    // The document's panes first: the locked list is then made before the restricted one, which
    // tells the two apart by that order. The folder tree is the document template's own.
    if (!panes_[kPaneFolders] || !panes_[kPaneFilters])
        CreateOtherViews();
    if (!panes_[index] && index != kPaneFolders)
        panes_[index] = CreatePane(index);
    return panes_[index];
}

void CMainFrame::WaitForMonitor()
{
    if (IsMonitorRunning())
        return;
    CSWaitCursor wait;
    for (int round = 0; round < 30; ++round) {
        ::Sleep(500);
        PumpPendingMessages(m_hWnd);
        if (IsMonitorRunning())
            return;
    }
    Msg(m_hWnd, MB_ICONSTOP, IDS_MONITOR_NOT_RUNNING);
}

void CMainFrame::SwitchView(int index)
{
    if (index < 0 || index >= kPaneCount)
        return;
    CView* next = MakePane(index);
    if (!next)
        return;
    CView* shown = GetActiveView();

    if (index == currentView && (!shown || shown == next)) {
        next->ShowWindow(SW_SHOW);
        SetActiveView(next, TRUE);
        return;
    }

    selectionValid = 0;
    ShowViewMenus(index == kPaneFilters, index == kPaneTrusted);

    // The hidden view takes the id the new one had, so every pane keeps an id of its own.
    RECT place = {};
    if (shown && shown != next) {
        shown->GetWindowRect(&place);
        shown->ShowWindow(SW_HIDE);
        shown->SetDlgCtrlID(next->GetDlgCtrlID());
    }
    currentView = index;
    if (!::IsRectEmpty(&place)) {
        ScreenToClient(&place);
        SetWndPos(next->GetSafeHwnd(), place, 0);
    }
    if (index == kPaneLocked || index == kPaneRestricted)
        if (FolderViewPart* folders = GetFolderViewPart())
            folders->RefreshItemLists();

    next->SetDlgCtrlID(kShownPaneId);
    next->ShowWindow(SW_SHOW);
    SetActiveView(next, TRUE);
    RecalcLayout();
    // The view bar marks the pane now, not at the next idle time: a command that switches the
    // view and then asks questions (stealth mode) would show the old pane marked meanwhile.
    if (::IsWindow(viewBar.GetSafeHwnd()))
        viewBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
}

void CMainFrame::CycleView(BOOL forward)
{
    SwitchView((currentView + (forward ? 1 : kPaneCount - 1)) % kPaneCount);
}

BOOL CMainFrame::OnViewCommand(UINT nID)
{
    const int index = PaneOfCommand(nID);
    if (index < 0)
        return FALSE;
    SwitchView(index);
    return TRUE;
}

void CMainFrame::OnUpdateViewCommand(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(PaneOfCommand(pCmdUI->m_nID) == currentView);
}

void CMainFrame::OnNextView()
{
    CycleView(TRUE);
}

void CMainFrame::OnPrevView()
{
    CycleView(FALSE);
}

void CMainFrame::ShowViewMenus(BOOL showFilter, BOOL showTrusted)
{
    HMENU bar = ::GetMenu(m_hWnd);
    if (!bar)
        return;
    if (!filterMenu_ || !trustedMenu_) {
        wchar_t text[128] = {};
        ::GetMenuStringW(bar, kFilterMenuPos, text, 128, MF_BYPOSITION);
        filterMenuText_ = text;
        text[0] = L'\0';
        ::GetMenuStringW(bar, kTrustedMenuPos, text, 128, MF_BYPOSITION);
        trustedMenuText_ = text;
        filterMenu_ = ::GetSubMenu(bar, kFilterMenuPos);
        trustedMenu_ = ::GetSubMenu(bar, kTrustedMenuPos);
    }
    auto insertAt3 = [&](HMENU popup, const CString& text) {
        ::InsertMenuW(bar, kFilterMenuPos, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
    };
    if (showFilter) {
        if (!trustedMenuRemoved_) {
            ::RemoveMenu(bar, filterMenuRemoved_ ? kFilterMenuPos : kTrustedMenuPos, MF_BYPOSITION);
            trustedMenuRemoved_ = 1;
        }
        if (filterMenuRemoved_) {
            insertAt3(filterMenu_, filterMenuText_);
            filterMenuRemoved_ = 0;
        }
    } else if (showTrusted) {
        if (!filterMenuRemoved_) {
            ::RemoveMenu(bar, kFilterMenuPos, MF_BYPOSITION);
            filterMenuRemoved_ = 1;
        }
        if (trustedMenuRemoved_) {
            insertAt3(trustedMenu_, trustedMenuText_);
            trustedMenuRemoved_ = 0;
        }
    } else {
        if (!filterMenuRemoved_) {
            ::RemoveMenu(bar, kFilterMenuPos, MF_BYPOSITION);
            filterMenuRemoved_ = 1;
        }
        if (!trustedMenuRemoved_) {
            ::RemoveMenu(bar, kFilterMenuPos, MF_BYPOSITION);
            trustedMenuRemoved_ = 1;
        }
    }
    ::DrawMenuBar(m_hWnd);
}

void CMainFrame::ReloadAccelTable(UINT id)
{
    m_hAccelTable = ::LoadAcceleratorsW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
}

void CMainFrame::SetLabelEditAccel(BOOL editing)
{
    ReloadAccelTable(editing ? IDR_LABEL_EDIT_ACCEL : IDR_MAINFRAME);
}
