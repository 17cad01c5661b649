// CMainFrame: keyboard, dropped files, menus, the messages it handles itself, and closing.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/DroppedItems.h"
#include "app/frame/FrameStrings.h"
#include "app/frame/PopupItems.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/Menu.h"
#include "platform/classlib/View.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/ShellHelpers.h"
#include "platform/util/Dpi.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PostCommand.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"

#include <shellapi.h>

namespace {

// Menu items that the console takes off its menus when they open.
constexpr UINT kObsoleteOnceItem = 34708;
constexpr UINT kObsoleteItem = 32990;

UINT MakerMessage()
{
    static const UINT message = ::RegisterWindowMessageW(L"TavelorMessage");
    return message;
}

bool KeyDown(int key)
{
    return (::GetKeyState(key) & 0x8000) != 0;
}

} // namespace

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (auto* keys = dynamic_cast<PaneAccelerators*>(GetPane(currentView)))
        if (keys->TranslateAccel(pMsg))
            return TRUE;
    return CSMainFrame::PreTranslateMessage(pMsg);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MakerMessage()) {
        LRESULT result = 0;
        if (GetAdminApp()->OnCoreNotify(wParam, lParam, &result))
            return result;
    } else if (message == WM_DPICHANGED) {
        PCDPI()->Invalidate();
        RecalcLayout();
    }
    return CSMainFrame::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    if (barsMenuUp)
        return;
    selectionValid = 0;
    CSMainFrame::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (!pPopupMenu)
        return;
    static bool viewBarItemRemoved = false;
    static bool obsoleteOnceRemoved = false;
    if (!ShouldUseViewBar())
        RemoveItemTheFirstTime(pPopupMenu->m_hMenu, ID_VIEW_VIEW_BAR, viewBarItemRemoved);
    RemoveItemTheFirstTime(pPopupMenu->m_hMenu, kObsoleteOnceItem, obsoleteOnceRemoved);
    RemoveItemFromMenu(pPopupMenu->m_hMenu, kObsoleteItem);
}

BOOL CMainFrame::OnQueryEndSession()
{
    // The class library saves a modified configuration first; Windows is then asked to wait,
    // and the user is told why once the query is over.
    if (CSMainFrame::OnQueryEndSession())
        PostCommand(m_hWnd, ID_END_SESSION_NOTE);
    return FALSE;
}

void CMainFrame::OnEndSessionNote()
{
    SetForegroundWindow();
    MsgById(m_hWnd, MB_ICONEXCLAMATION, kMsgExitBeforeEndSession);
}

void CMainFrame::OnToggleFocus()
{
    CComboBox* combo = GetUserCombo();
    HWND focus = ::GetFocus();
    CView* view = GetPane(currentView);
    if (!combo || !combo->IsWindowVisible() || !focus || focus == combo->GetSafeHwnd() ||
        ::IsChild(combo->GetSafeHwnd(), focus)) {
        if (view)
            view->SetFocus();
    } else {
        combo->SetFocus();
    }
}

void CMainFrame::OnUpdateToggleFocus(CCmdUI* pCmdUI)
{
    CComboBox* combo = GetUserCombo();
    pCmdUI->Enable(combo && combo->IsWindowVisible());
}

void CMainFrame::HandleDroppedFiles(HDROP drop)
{
    const int count = static_cast<int>(::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0));
    wchar_t path[MAX_PATH] = {};
    if (count == 1) {
        // A longer path would come back cut, naming another item: it is refused whole.
        if (::DragQueryFileW(drop, 0, nullptr, 0) >= MAX_PATH) {
            Msg(m_hWnd, MB_ICONINFORMATION, qx::core::kMsgPathTooLong);
            ::DragFinish(drop);
            return;
        }
        ::DragQueryFileW(drop, 0, path, MAX_PATH);
    }
    const DropDecision decision = DecideDrop(count, currentView, count == 1 && FileExists(path),
                                             count == 1 && FolderExists(path));
    switch (decision.action) {
    case DropAction::Nothing:
        break;
    case DropAction::TooMany:
        Msg(m_hWnd, MB_ICONINFORMATION, IDS_DROP_ONE_ITEM);
        break;
    case DropAction::AddTrustedProgram:
        if (TrustedViewPart* trusted = GetTrustedViewPart())
            trusted->AddProgram(path);
        break;
    case DropAction::RunWizard:
        if (const auto& wizard = GetProtectionWizardRunner())
            wizard(m_hWnd, decision.pages, path);
        break;
    }
    // The drop belongs to the receiver, which releases it once read.
    ::DragFinish(drop);
}

void CMainFrame::ReadDeactivateKeys()
{
    if (!deactivateOnExit && KeyDown(VK_CONTROL) && KeyDown(VK_MENU) && KeyDown(VK_SHIFT)) {
        deactivateOnExit = 1;
        fullUnload = 0;
    }
}

BOOL CMainFrame::PrepareExit()
{
    // The keys are read by the close alone: a toggle or a restart that passes here with them
    // held must not turn the next close into a deactivation.
    CAdminDoc* doc = GetDocument();
    if (!doc || !doc->IsModified())
        ProcessAllMessages(m_hWnd);
    return TRUE;
}

void CMainFrame::ResetOnClose()
{
    DeleteAllUsers();
    ShowViewMenus(FALSE, FALSE);
    CAdminApp* app = GetAdminApp();
    app->uiOptions.Set(kAppOptUserBar, userBar.GetSafeHwnd() && userBar.IsWindowVisible());
    // The views let go of what they show.
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->ClearView();
    for (int pane : {kPaneLocked, kPaneRestricted})
        if (ItemListPart* list = GetItemListPart(pane))
            list->ClearView();
    if (FilterViewPart* filters = GetFilterViewPart())
        filters->SaveColumnWidths();
    if (TrustedViewPart* trusted = GetTrustedViewPart())
        trusted->ClearView();
    if (OptionsViewPart* options = GetOptionsViewPart())
        options->ClearView();
}
