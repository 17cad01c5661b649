// CAdminApp: the message map and the commands that do not depend on a view.
#include "app/AdminApp.h"

#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/DroppedItems.h"
#include "app/frame/MainFrame.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "kit/splash/Splash.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Menu.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/Advisor.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/DriverState.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Messages.h"
#include "platform/core/TreeFile.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "platform/util/SystemInfo.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

#include <shellapi.h>

namespace {

constexpr int kSplashPicture = 499;
constexpr UINT kRestoreMessagesCaption = 50157;
constexpr int kMsgPauseProtection = 42009;
constexpr int kMsgResumeProtection = 42010;
constexpr int kMsgRemovableDriveNote = 42302;
constexpr int kMsgStartOverConfirm = 42303;
constexpr int kMsgDiscardConfirm = 42304;
constexpr int kMsgAllLocked = 42316;
constexpr int kMsgLockAllFailed = 42317;
constexpr DWORD kRemovableNoteIntervalMs = 600000;
constexpr UINT kWizardAllPages = 255;

bool KeyDown(int key)
{
    return (::GetKeyState(key) & 0x8000) != 0;
}

// A check mark shows the state on a toolbar button only, never on a menu item.
bool IsToolbarItem(const CCmdUI* pCmdUI)
{
    return pCmdUI->m_pMenu == nullptr && pCmdUI->m_pOther != nullptr;
}

DWORD g_removableNoteShownAt = 0;
bool g_removableNoteShown = false;

} // namespace

BEGIN_MESSAGE_MAP(CAdminApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &CAdminApp::OnFileNewCommand)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_COMMAND(ID_SETTINGS, &CAdminApp::OnSettings)
    ON_COMMAND(ID_APP_ABOUT, &CAdminApp::OnAbout)
    ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, &CAdminApp::OnUpdateAbout)
    ON_COMMAND(ID_RESTORE_HIDDEN_MESSAGES, &CAdminApp::OnRestoreHiddenMessages)
    ON_COMMAND(ID_TOGGLE_PROTECTION, &CAdminApp::OnToggleProtection)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_PROTECTION, &CAdminApp::OnUpdateToggleProtection)
    ON_COMMAND(ID_PROTECT_ON, &CAdminApp::OnProtect)
    ON_UPDATE_COMMAND_UI(ID_PROTECT_ON, &CAdminApp::OnUpdateProtect)
    ON_COMMAND(ID_PROTECT_OFF, &CAdminApp::OnPause)
    ON_UPDATE_COMMAND_UI(ID_PROTECT_OFF, &CAdminApp::OnUpdatePause)
    ON_COMMAND(ID_APPLY_CHANGES, &CAdminApp::OnApplyChanges)
    ON_UPDATE_COMMAND_UI(ID_APPLY_CHANGES, &CAdminApp::OnUpdateIfModified)
    ON_COMMAND(ID_MASTER_PASSWORD, &CAdminApp::OnMasterPassword)
    ON_COMMAND(ID_TOOL_POLICY_EDITOR, &CAdminApp::OnPolicyEditor)
    ON_COMMAND(ID_TOOL_REGISTRY_EDITOR, &CAdminApp::OnRegistryEditor)
    ON_COMMAND(ID_TOOL_CONTROL_PANEL, &CAdminApp::OnControlPanel)
    ON_COMMAND(ID_TOOL_EXPLORER, &CAdminApp::OnExplorer)
    ON_COMMAND(ID_CHECK_UPDATES, &CAdminApp::OnCheckUpdates)
    ON_COMMAND(ID_SUPPORT, &CAdminApp::OnSupport)
    ON_COMMAND(ID_OBSOLETE_SUPPORT_ITEM, &CAdminApp::OnObsoleteItem)
    ON_COMMAND(ID_PROTECT_WIZARD_ROOT, &CAdminApp::OnWizardRoot)
    ON_COMMAND(ID_PROTECT_WIZARD_SELECTED, &CAdminApp::OnWizardSelected)
    ON_COMMAND(ID_LOCK_ALL, &CAdminApp::OnLockAll)
    ON_UPDATE_COMMAND_UI(ID_LOCK_ALL, &CAdminApp::OnUpdateLockAll)
    ON_COMMAND(ID_START_OVER, &CAdminApp::OnStartOver)
    ON_COMMAND(ID_DISCARD_CHANGES, &CAdminApp::OnDiscardChanges)
    ON_UPDATE_COMMAND_UI(ID_DISCARD_CHANGES, &CAdminApp::OnUpdateIfModified)
    ON_COMMAND(ID_RATE_APP, &CAdminApp::OnRateApp)
    ON_COMMAND(ID_IMPROVE_TRANSLATION, &CAdminApp::OnImproveTranslation)
END_MESSAGE_MAP()

void CAdminApp::OnFileNewCommand()
{
    if (g_pMainFrame)
        g_pMainFrame->SwitchView(kPaneFolders);
    OnFileNew();
}

void CAdminApp::OnAbout()
{
    const bool ctrl = KeyDown(VK_CONTROL);
    if (ctrl && KeyDown(VK_SHIFT) && KeyDown(VK_MENU)) {
        ShowCopyright(MainFrameWindow());
    } else if (ctrl) {
        if (IsSplashUp())
            CloseSplash();
        else
            StartSplash(kSplashPicture, POINT{-1, -1}, POINT{-1, -1}, 0);
    } else {
        DoAbout(MainFrameWindow(), 1);
    }
}

void CAdminApp::OnUpdateAbout(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsSplashUp() ? 1 : 0);
}

void CAdminApp::OnRestoreHiddenMessages()
{
    CString text = GetLangString(kRestoreMessagesCaption);
    CString detail;
    detail.LoadString(IDS_RESTORE_HIDDEN_MESSAGES);
    if (!text.IsEmpty() && !detail.IsEmpty())
        text += L"\n\n";
    text += detail;
    if (Msg(MainFrameWindow(), MB_OKCANCEL | MB_ICONQUESTION, text) != IDOK)
        return;
    DlgAdvisor::Reset();
    uiOptions.RestoreHiddenMessages();
}

void CAdminApp::OnToggleProtection()
{
    ToggleProtection();
}

void CAdminApp::OnUpdateToggleProtection(CCmdUI* pCmdUI)
{
    if (IsToolbarItem(pCmdUI))
        pCmdUI->SetCheck(protEnabled ? 1 : 0);
    pCmdUI->SetText(GetLangString(protEnabled ? kMsgPauseProtection : kMsgResumeProtection));
    pCmdUI->Enable(!gpoMode);
}

// Protect and Pause go by the driver's state: the notification of a change made elsewhere may
// not have been handled yet.
void CAdminApp::OnProtect()
{
    protEnabled = IsEnabledProtection(nullptr);
    if (!protEnabled)
        ToggleProtection();
}

void CAdminApp::OnUpdateProtect(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(protEnabled ? 1 : 0);
    pCmdUI->Enable(!gpoMode);
}

void CAdminApp::OnPause()
{
    protEnabled = IsEnabledProtection(nullptr);
    if (protEnabled)
        ToggleProtection();
}

void CAdminApp::OnUpdatePause(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(protEnabled ? 0 : 1);
    pCmdUI->Enable(!gpoMode);
}

void CAdminApp::OnApplyChanges()
{
    if (g_pMainFrame)
        PostCommand(g_pMainFrame->GetSafeHwnd(), ID_FILE_SAVE);
}

void CAdminApp::OnUpdateIfModified(CCmdUI* pCmdUI)
{
    CDocument* doc = GetActiveDoc();
    pCmdUI->Enable(doc && doc->IsModified());
}

void CAdminApp::OnMasterPassword()
{
    if (ChangeAdminPW(MainFrameWindow(), &masterPW) && g_pMainFrame)
        g_pMainFrame->SetDocModified(TRUE);
}

void CAdminApp::OnPolicyEditor()
{
    LaunchSystemTool(1);
}

void CAdminApp::OnRegistryEditor()
{
    LaunchSystemTool(2);
}

void CAdminApp::OnControlPanel()
{
    LaunchSystemTool(3);
}

void CAdminApp::OnExplorer()
{
    LaunchSystemTool(4);
}

void CAdminApp::OnCheckUpdates()
{
    DoCheckForUpdates(MainFrameWindow(), nullptr, nullptr);
}

void CAdminApp::OnSupport()
{
    DoSupport(MainFrameWindow());
}

void CAdminApp::OnObsoleteItem()
{
    // The main frame takes this item off its menus.
}

void CAdminApp::OnWizardRoot()
{
    FolderViewPart* folders = GetFolderViewPart();
    ProtectionWizardHost* host = folders ? folders->GetWizardHost() : nullptr;
    if (host)
        RunProtectionWizard(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, kWizardAllPages, host->GetRootItem(),
                            nullptr, -1);
}

void CAdminApp::OnWizardSelected()
{
    // No item: the wizard takes the tree's selected one.
    RunProtectionWizard(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, kWizardAllPages, nullptr, nullptr, -1);
}

void CAdminApp::OnLockAll()
{
    if (DoLockAll())
        SetStatusText(GetLangString(kMsgAllLocked));
    else
        MsgById(MainFrameWindow(), MB_ICONSTOP, kMsgLockAllFailed);
}

void CAdminApp::OnUpdateLockAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(protEnabled != 0);
}

void CAdminApp::OnStartOver()
{
    if (MsgById(MainFrameWindow(), MB_YESNO | MB_ICONEXCLAMATION, kMsgStartOverConfirm) != IDYES)
        return;
    CSWaitCursor wait;
    protEnabled = IsEnabledProtection(nullptr);
    if (protEnabled)
        ToggleProtection();
    if (CAdminDoc* doc = GetAdminDoc())
        doc->DeleteProtectionFiles();
    const int view = g_pMainFrame ? g_pMainFrame->currentView : kPaneLocked;
    OpenDefaultProtectionFile(MainFrameWindow());
    ClearAllUnlockExe(MainFrameWindow());
    if (g_pMainFrame)
        g_pMainFrame->SwitchView(view);
}

void CAdminApp::OnDiscardChanges()
{
    if (MsgById(MainFrameWindow(), MB_YESNO | MB_ICONQUESTION, kMsgDiscardConfirm) != IDYES)
        return;
    CSWaitCursor wait;
    const std::wstring path = currentPath;
    CAdminDoc* doc = GetAdminDoc();
    CMainFrame* frame = g_pMainFrame;
    if (!doc || !frame)
        return;
    frame->SetSkipCompile(TRUE);
    const int view = frame->currentView;
    frame->SwitchView(kPaneFolders);
    FolderViewPart* folders = GetFolderViewPart();
    const std::wstring selected = folders ? folders->GetSelectedPath() : std::wstring();

    // The configuration as it is now, so that a file that cannot be read again costs nothing:
    // the document is put back instead of being left empty for the next close to save.
    QXTree kept;
    const bool keptAll = doc->SaveSections(&kept) != FALSE;
    QXTree probe;
    bool reopened = false;
    if (!path.empty() && ReadTreeFromFile(&probe, path.c_str())) {
        // The file can be read: what the probe read goes before the file is read again.
        probe.Clear();
        doc->skipNextSave = 1;
        OnFileNew();
        doc->skipNextSave = 1;
        reopened = OpenDocumentFile(path.c_str()) != nullptr;
        doc = GetAdminDoc();
    }
    doc->skipNextSave = 0;
    if (!reopened) {
        if (keptAll && doc) {
            doc->LoadSections(&kept);
            doc->SetPathName(path.c_str(), FALSE);
            SetCurrentPath(path.c_str());
            doc->SetModifiedFlag(TRUE);
        }
        MsgFmt(MainFrameWindow(), MB_ICONSTOP, IDS_DISCARD_REOPEN_FAILED, path.c_str());
    }

    if (folders && !selected.empty())
        folders->SelectPath(selected.c_str());
    if (frame->currentView != view)
        frame->SwitchView(view);
    frame->SetSkipCompile(FALSE);
}

void CAdminApp::OnRateApp()
{
    GoWinStore(MainFrameWindow(), nullptr);
}

void CAdminApp::OnImproveTranslation()
{
    GoOnline_ImproveTranslation(MainFrameWindow(), nullptr);
}

void CAdminApp::ForgetRemovableDriveNoteShown()
{
    g_removableNoteShown = false;
    g_removableNoteShownAt = 0;
}

BOOL CAdminApp::MaybeShowRemovableDriveNote(HWND owner)
{
    if (uiOptions.IsOn(kAppOptNoRemovableNote))
        return FALSE;
    const DWORD now = ::GetTickCount();
    if (g_removableNoteShown && now - g_removableNoteShownAt < kRemovableNoteIntervalMs)
        return FALSE;
    g_removableNoteShownAt = now;
    g_removableNoteShown = true;
    int silenced = 0;
    MsgExFmtLink(L"qx-vspr-info", owner, MB_QX_LINKTEXT, &silenced, kMsgRemovableDriveNote);
    if (silenced)
        uiOptions.Set(kAppOptNoRemovableNote, TRUE);
    return TRUE;
}

BOOL CAdminApp::LaunchSystemTool(int tool)
{
    const wchar_t* file = nullptr;
    switch (tool) {
    case 1:
        file = L"GPEDIT.MSC";
        break;
    case 2:
        file = L"RegEdit.exe";
        break;
    case 3:
        file = L"Control.exe";
        break;
    case 4:
        file = L"Explorer.exe";
        break;
    default:
        break;
    }
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_DEFAULT;
    info.hwnd = MainFrameWindow();
    info.lpFile = file;
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&info);
}

int CAdminApp::ShowAdvisor(int hintId, int style, int flag, const wchar_t* name)
{
    return DlgAdvisor::Show(hintId, style, flag, name);
}
