// CAdminApp: switching the protection, the driver's registration, the protection state chosen
// for after the exit, and the exit work.
#include "app/AdminApp.h"

#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/startup/ExitDecision.h"
#include "kit/splash/Splash.h"
#include "platform/core/DriverState.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Messages.h"
#include "platform/core/Product.h"
#include "platform/util/Driver.h"
#include "platform/util/Lang.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

namespace {

constexpr int kMsgProtectionFailed = 40138;
constexpr int kMsgGroupPolicyPresentUi = 42319;
constexpr DWORD kEventDeactivate = 0x60000017;
constexpr DWORD kEventDeactivateFailed = 0xE0000019;

void UnloadLanguage(HINSTANCE instance)
{
    UnloadLangBlock(instance, GetCurrentLangResID(1, L"Software\\Tavelor\\QXD", L"QXT"));
}

} // namespace

void CAdminApp::SetProtectionState(BOOL on)
{
    CSWaitCursor wait;
    protEnabled = IsEnabledProtection(nullptr);
    HWND owner = m_pMainWnd && ::IsWindow(m_pMainWnd->GetSafeHwnd()) ? m_pMainWnd->GetSafeHwnd() : nullptr;
    if ((on != FALSE) == (protEnabled != 0))
        return;
    if (on) {
        uiOptions.Store();
        if (!LoadMyDriver(owner, nullptr))
            return;
    }
    RegisterDriver();
    DoEnableProtection(on ? 1 : 0, nullptr);
    protEnabled = IsEnabledProtection(nullptr);
}

BOOL CAdminApp::RegisterDriver()
{
    CSWaitCursor wait;
    MyDriver driver;
    const BOOL registered = driver.Register(uiOptions.IsOn(kAppOptDriverRegistration) ? 1 : 0);
    if (!registered)
        MsgById(MainFrameWindow(), MB_ICONSTOP, IDS_DRIVER_REGISTRATION_FAILED);
    else
        ProcessCtxMenu(1, protOptions.IsOn(kProtOptShellMenu) ? 1 : 0);
    return registered;
}

BOOL CAdminApp::ToggleProtection()
{
    protEnabled = IsEnabledProtection(nullptr);
    const int oldState = protEnabled;
    if (oldState) {
        SaveAllModified();
    } else {
        if (!gpoMode && IsGroupPolicyPresent())
            MsgById(MainFrameWindow(), MB_ICONEXCLAMATION, kMsgGroupPolicyPresentUi);
        if (CDocument* doc = GetActiveDoc())
            SetCurrentPath(doc->GetPathName());
        if (FolderViewPart* folders = GetFolderViewPart(); folders && !folders->CheckSensitiveFolders())
            return FALSE;
        if (!SaveAllModified())
            return FALSE;
        if (g_pMainFrame)
            g_pMainFrame->PrepareExit();
    }
    SetProtectionState(protEnabled ? FALSE : TRUE);
    if (protEnabled)
        ProcessCtxMenu(1, protOptions.IsOn(kProtOptShellMenu) ? 1 : 0);
    const bool changed = (protEnabled != 0) != (oldState != 0);
    if (changed)
        ShowStatusText(protEnabled ? ID_STATUS_PROTECTION_ON : ID_STATUS_PROTECTION_OFF);
    else if (!oldState)
        MsgById(MainFrameWindow(), MB_ICONSTOP, kMsgProtectionFailed);
    return changed ? TRUE : FALSE;
}

void CAdminApp::ShowStatusText(int id)
{
    const wchar_t* text = g_pMainFrame ? g_pMainFrame->CommandStatusText(static_cast<UINT>(id)) : nullptr;
    CString fromTable;
    if (!text || !text[0]) {
        fromTable.LoadString(static_cast<UINT>(id));
        text = fromTable;
    }
    SetStatusText(text);
}

BOOL CAdminApp::ChooseExitProtectionState()
{
    if (IsSplashUp())
        CloseSplash();
    CMainFrame* frame = g_pMainFrame;

    protEnabled = IsEnabledProtection(nullptr);
    const bool registered = IsRegisteredDriverAndMonitor(1) != FALSE;
    ExitFacts facts;
    facts.deactivate = frame && frame->deactivateOnExit;
    facts.startupIncomplete = startupIncomplete != 0;
    facts.gpoMode = gpoMode != 0;
    facts.driverLoaded = IsDriverLoaded(1) != FALSE;
    facts.resumeWithoutAsking = uiOptions.IsOn(kAppOptResumeOnExit) != FALSE;

    int chosen = protEnabled;
    switch (DecideExitAction(facts)) {
    case ExitAction::Unload:
        MyDriverCore::ReportMyEvent(kEventDeactivate);
        if (!DoUnload(MainFrameWindow(), frame->fullUnload)) {
            MyDriverCore::ReportMyEvent(kEventDeactivateFailed);
            frame->deactivateOnExit = 0;
            frame->fullUnload = 1;
            return FALSE;
        }
        ProcessCtxMenu(1, 0);
        return TRUE;
    case ExitAction::ChangeNothing:
        protStateAtStart = 0;
        protStateAtExit = 0;
        return TRUE;
    case ExitAction::KeepCurrent:
        break;
    case ExitAction::Off:
        chosen = 0;
        break;
    case ExitAction::On:
        chosen = 1;
        break;
    case ExitAction::Ask:
        if (!ShowDlgEnableProtection(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, protEnabled,
                                     &protStateAtStart))
            return FALSE;
        chosen = protStateAtStart ? 1 : 0;
        break;
    }
    if (!facts.gpoMode) {
        uiOptions.Set(kAppOptDriverRegistration, RegistrationAfterExit(registered, protEnabled != 0, chosen != 0));
        RegisterDriver();
    }
    // Off takes effect at once; on waits until the settings file has been written.
    if (!chosen)
        SetProtectionState(FALSE);
    protStateAtExit = chosen;
    return TRUE;
}

int CAdminApp::ExitInstance()
{
    ClearKeyPW();
    if (startupIncomplete) {
        // Nothing else changes: the settings stay in the registry, and the next start finds
        // them there or takes them from the file they came from.
        UnloadLanguage(m_hInstance);
        return CWinApp::ExitInstance();
    }
    uiOptions.Store();
    const int result = CWinApp::ExitInstance();
    MigrateSettingsFile(FALSE);
    SetProtectionState(protStateAtExit ? TRUE : FALSE);
    UnloadLanguage(m_hInstance);
    if (relaunchElevated)
        RunSatelliteFileElevated(nullptr, L"QXA64.exe", nullptr);
    return result;
}
