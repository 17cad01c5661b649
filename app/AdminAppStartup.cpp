// CAdminApp: InitInstance and the steps of the start-up, and the progress window.
#include "app/AdminApp.h"

#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/startup/BackupFolder.h"
#include "app/startup/DamagedFile.h"
#include "app/startup/StartupPreparation.h"
#include "app/startup/StartupSequence.h"
#include "kit/splash/MakerMessage.h"
#include "kit/splash/Splash.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/CommandLineInfo.h"
#include "platform/core/Advisor.h"
#include "platform/core/DriverState.h"
#include "platform/core/Folders.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Messages.h"
#include "platform/core/Product.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "platform/util/RegKey.h"
#include "platform/util/SysProgress.h"
#include "platform/util/SystemInfo.h"
#include "platform/util/UserName.h"
#include "res/resource.h"

#include <cstdlib>
#include <cwchar>

namespace {

constexpr wchar_t kMainWindowClass[] = L"QvexMainWnd32";
constexpr UINT kPreviousDialogId = 110;
constexpr int kSplashPicture = 499;
constexpr UINT kStartupLine1 = 50158;
constexpr UINT kStartupLine2 = 50159;
constexpr int kMsgGroupPolicyPresent = 42319;
constexpr wchar_t kElevationQuestion[] =
    L"The Administrator rights are required for this action.\n\nRestart as Administrator?";

void ProgressPauseResumeCallback(BOOL resume)
{
    SysProgress* progress = GetAdminApp()->GetProgressWindow();
    if (!progress)
        return;
    if (resume)
        progress->ShowWindow();
    else
        progress->HideWindow();
}

HWND MainWindowOrNone(CWinApp* app)
{
    return app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

std::wstring ProgramFolder()
{
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring folder = module;
    const size_t slash = folder.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

// The start-up's steps as the shipped console takes them.
class AppStartupHost : public StartupHost {
public:
    explicit AppStartupHost(CAdminApp& app) : app_(app) {}

    void BeginStartup() override
    {
        app_.startupIncomplete = 1;
        MySetCurrentProcessExplicitAppUserModelID(L"Tavelor.Quorvex");
        app_.appInstance = std::make_unique<AppInstance>(app_.m_hInstance, L"Quorvex");
    }
    bool IsWow64Process() override { return IsWow64() != FALSE; }
    void RefuseWow64() override { MsgById(nullptr, MB_ICONSTOP, IDS_WOW64_REFUSED); }
    bool HasAdministratorRights() override { return IsPowerUser() != FALSE; }
    bool ShouldAskToRestartAsAdmin() override { return ::ShouldAskToRestartAsAdmin() != FALSE; }
    bool AskRestartAsAdmin() override
    {
        return Msg(nullptr, MB_YESNO | MB_ICONINFORMATION, kElevationQuestion) == IDYES;
    }
    bool StartElevated() override
    {
        return RunSatelliteFileElevated(nullptr, L"QXA64.exe", app_.m_lpCmdLine) != FALSE;
    }
    bool IsRestarting() override
    {
        // The flag is cleared by reading it, so it is read once.
        if (restarting_ < 0)
            restarting_ = iar() ? 1 : 0;
        return restarting_ != 0;
    }
    bool BringPreviousMainWindowForward() override { return ActivatePrevWnd(kMainWindowClass) != FALSE; }
    bool BringPreviousDialogForward() override { return ActivatePrevDlg(kPreviousDialogId) != FALSE; }
    void Wait(DWORD milliseconds) override { ::Sleep(milliseconds); }
    void LoadLanguage() override
    {
        app_.LoadInterfaceLanguage();
    }
    bool CheckMasterPassword() override
    {
        BeginStartupPreparations();
        if (!CheckMasterPW(::GetDesktopWindow(), nullptr, &app_.masterPW))
            return false;
        SetKeyPW(&app_.masterPW);
        return true;
    }
    bool AcceptManagingAccount() override
    {
        GetCurrentUser(app_.windowsUserName, 65, 0);
        wchar_t lastUser[260] = {};
        if (!IsSetupUser(lastUser))
            return true;
        const wchar_t* current = app_.windowsUserName;
        return MsgFmt(::GetDesktopWindow(), MB_YESNO | MB_ICONINFORMATION, IDS_OTHER_MANAGING_ACCOUNT, lastUser,
                      current, lastUser, current, lastUser) == IDYES;
    }
    bool AcceptOtherProduct() override
    {
        if (!::FindWindowW(L"VLM_SRVC_WND", nullptr))
            return true;
        return MsgById(nullptr, MB_OKCANCEL | MB_ICONSTOP | MB_DEFBUTTON2, IDS_OTHER_PRODUCT_RUNNING) != IDCANCEL;
    }
    void RemoveBackupFolder() override
    {
        const std::wstring backup = BackupFolderOf(ProgramFolder());
        if (!backup.empty())
            ::RemoveBackupFolder(backup);
    }
    void AdmitMessages() override
    {
        MyChangeWindowMessageFilter(GetMakerMessageId(), 1);
        MyChangeWindowMessageFilter(WM_DROPFILES, 1);
        MyChangeWindowMessageFilter(WM_COPYDATA, 1);
        MyChangeWindowMessageFilter(0x49, 1);
    }
    void ReadProtectionState() override
    {
        app_.protStateAtStart = IsEnabledProtection(nullptr);
        app_.protEnabled = app_.protStateAtStart;
    }
    void ImportSettings() override { app_.MigrateSettingsFile(TRUE); }
    void PrepareRegistry() override
    {
        app_.SetRegistryKey(L"Tavelor");
        RegKey product(L"HKLM\\Software\\Tavelor", L"QXD");
        if (product.IsReady() && product.GetDWORD(L"RCU", 0) != 0) {
            product.DelValue(L"RCU");
            ResetCheck4Updates();
        }
        RegKey profile(L"HKCU\\Software\\Tavelor", L"Quorvex\\Quorvex");
        if (profile.IsReady()) {
            profile.DelValue(L"Toolbar");
            profile.DelValue(L"ToolbarSize");
        }
    }
    void LoadConsoleOptions() override { app_.uiOptions.Load(); }
    int CheckForUpdates() override { return ::CheckForUpdates(nullptr, nullptr); }
    void OfferRating() override
    {
        ProductInfo* info = GetMyProductInfo();
        if (ShoudOfferRateApp() && ShouldDisplayWinStorePrompt(info->GetAppRootKey(), L"WinStore", 7, 14))
            DisplayWinStorePrompt(nullptr, info->GetStoreText(), 128, info->GetAppRootKey(), L"WinStore");
    }
    void RecordManagingAccount() override { SetSetupUser(app_.windowsUserName); }
    void CreateInterfaceFont() override
    {
        app_.uiFont.DeleteObject();
        if (app_.uiOptions.hasCustomFont)
            app_.uiFont.CreateFontIndirect(&app_.uiOptions.customFont);
    }
    void EnterGroupPolicyMode() override
    {
        app_.gpoMode = app_.uiOptions.gpoPath[0] ? 1 : 0;
        if (!app_.gpoMode && IsGroupPolicyPresent())
            MsgById(nullptr, MB_ICONEXCLAMATION, kMsgGroupPolicyPresent);
    }
    void ShowProgress() override
    {
        app_.ShowProgressWindow();
        if (SysProgress* progress = app_.GetProgressWindow()) {
            progress->SetLine(1, GetLangString(kStartupLine1));
            progress->Show(TRUE);
        }
    }
    bool WantsSplash() override { return app_.uiOptions.IsOn(kAppOptSplash) != FALSE; }
    void StartSplash() override { ::StartSplash(kSplashPicture, POINT{-1, -1}, POINT{-1, -1}, 0); }
    void ShowDriverProgressLine() override
    {
        if (SysProgress* progress = app_.GetProgressWindow())
            progress->SetLine(2, GetLangString(kStartupLine2));
    }
    bool LoadDriver() override { return LoadMyDriver(nullptr, &imageReady_) != FALSE; }
    void CloseSplash() override { ::CloseSplash(); }
    void DriverLoaded() override
    {
        app_.startupIncomplete = 0;
        app_.LoadStdProfileSettings(4);
    }
    bool CreateDocumentTemplate() override
    {
        if (!app_.AddConsoleDocTemplate())
            return false;
        app_.EnableShellOpen();
        app_.RegisterShellFileTypes(TRUE);
        SetHomeDir();
        RegKey classes(L"HKCLS", nullptr);
        if (classes.IsReady()) {
            classes.DelSubKey(L".qxa");
            classes.DelSubKey(L"Qvex.Document");
        }
        app_.ParseCommandLine(commandLine_);
        commandLineEmpty_ = !app_.m_lpCmdLine || !app_.m_lpCmdLine[0];
        return true;
    }
    void PrepareProtectionFile() override
    {
        // Before anything is read from or written to the product's folders.
        app_.ProtectDataFolders(MainWindowOrNone(&app_));
        if (!app_.currentPath[0]) {
            SysProgress* progress = app_.GetProgressWindow();
            if (progress)
                progress->HideWindow();
            app_.OpenDefaultProtectionFile(MainWindowOrNone(&app_));
            if (progress)
                progress->ShowWindow();
        }
        // The recorded protection file takes the place of any file named on the command line.
        if (app_.currentPath[0]) {
            commandLine_.m_nShellCommand = CCommandLineInfo::FileOpen;
            commandLine_.m_strFileName = app_.currentPath;
        }
    }
    bool OpenProtectionFile() override { return app_.ProcessShellCommand(commandLine_) != FALSE; }
    void SetAsideUnreadableFile() override
    {
        const std::wstring damaged = SetAsideDamagedFile(app_.currentPath);
        if (!damaged.empty())
            MsgFmt(MainWindowOrNone(&app_), MB_ICONEXCLAMATION, IDS_PROTECTION_FILE_SET_ASIDE, app_.currentPath,
                   damaged.c_str());
    }
    bool StartEmptyConfiguration() override
    {
        commandLine_.m_nShellCommand = CCommandLineInfo::FileNew;
        commandLine_.m_strFileName.Empty();
        return app_.ProcessShellCommand(commandLine_) != FALSE;
    }
    void MarkModifiedAndPostApply() override
    {
        if (g_pMainFrame) {
            g_pMainFrame->SetDocModified(TRUE);
            PostCommand(g_pMainFrame->GetSafeHwnd(), ID_FILE_SAVE);
        }
    }
    void FinishMainWindow() override
    {
        CMainFrame* frame = g_pMainFrame;
        if (frame && app_.gpoMode)
            frame->ReadGpoState();
        if (frame)
            frame->ShowSavedState();
        wchar_t helpFile[MAX_PATH] = {};
        GetLocalPath(L"QX.chm", helpFile, MAX_PATH);
        std::free(const_cast<wchar_t*>(app_.m_pszHelpFilePath));
        app_.m_pszHelpFilePath = _wcsdup(helpFile);
        ProductInfo* info = GetMyProductInfo();
        DlgAdvisor::Setup(info->GetSettingsSubKey(), info->GetComponent(), app_.m_hInstance, MainWindowOrNone(&app_),
                          504, 3023, 3022, 3027, 3025);
        if (app_.currentPath[0] && commandLineEmpty_) {
            if (CDocument* doc = app_.GetActiveDoc()) {
                if (doc->GetPathName().IsEmpty())
                    doc->SetModifiedFlag(FALSE);
                else if (imageReady_ == 0)
                    doc->SetModifiedFlag(TRUE);
            }
        }
        if (frame) {
            if (!ShoudOfferRateApp())
                frame->RemoveRateItem();
            frame->ShowViewMenus(FALSE, FALSE);
        }
    }
    void EnsureMasterPassword() override
    {
        // Asked again here after a cancel when the protection file was prepared. That file was
        // written under no password; once one is set, the document is saved again under it, or
        // the next start would find the file kept under another password. The question comes
        // over the locked folders already shown: the frame's view area has nothing else to
        // paint it while the question waits.
        if (!app_.IsMasterPasswordSet() && g_pMainFrame) {
            ShowLockedFolders();
            g_pMainFrame->UpdateWindow();
        }
        if (!app_.IsMasterPasswordSet() && ChangeAdminPW(MainWindowOrNone(&app_), &app_.masterPW) && g_pMainFrame)
            g_pMainFrame->SetDocModified(TRUE);
        if (!app_.currentPath[0])
            app_.OpenDefaultProtectionFile(MainWindowOrNone(&app_));
    }
    void ShowLockedFolders() override
    {
        app_.PumpIdle();
        if (g_pMainFrame)
            g_pMainFrame->SwitchView(kPaneLocked);
    }
    void EndProgressAndSplash() override
    {
        app_.HideProgressWindow();
        ::CloseSplash();
    }

private:
    CAdminApp& app_;
    CCommandLineInfo commandLine_;
    bool commandLineEmpty_ = true;
    int restarting_ = -1;
    int imageReady_ = 0;
};

} // namespace

BOOL CAdminApp::InitInstance()
{
    AppStartupHost host(*this);
    return RunStartup(host) ? TRUE : FALSE;
}

void CAdminApp::ShowProgressWindow()
{
    if (progress_)
        return;
    const DWORD style = WinVista() ? 100 : 116;
    progress_ = std::make_unique<SysProgress>(MainWindowOrNone(this), L"Quorvex", style);
    MsgSetPauseResumeCallback(ProgressPauseResumeCallback);
}

void CAdminApp::HideProgressWindow()
{
    if (!progress_)
        return;
    MsgSetPauseResumeCallback(nullptr);
    progress_->HideWindow();
    progress_.reset();
}
