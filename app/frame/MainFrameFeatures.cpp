// CMainFrame: the main menu's feature commands (emergency recovery, stealth mode, deactivate and
// exit, the interface language, This PC and GPO, the interface font, the home page) and the
// restart that the language and Group Policy choices end in.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/gpo/GpoBrowser.h"
#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/View.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/DriverState.h"
#include "platform/core/Messages.h"
#include "platform/core/Monitor.h"
#include "platform/core/Product.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"
#include "res/resource.h"

#include <cwchar>
#include <vector>

namespace {

// Where the chosen interface language is kept, in HKEY_LOCAL_MACHINE (scope 1).
constexpr wchar_t kLanguageKey[] = L"Software\\Tavelor\\QXD";
constexpr wchar_t kLanguageValue[] = L"QXT";
constexpr int kLanguageCodeChars = 3;

// The core library's texts and the advisor's hint of these commands.
constexpr int kTextConfirmLanguage = 40228;
constexpr int kHintBeforeStealth = 42187;
constexpr int kAdvisorQuestion = 5;
constexpr int kAdvisorWithCheckBox = 1;

// Stealth mode hides the own locations from the default entry, and shows them again.
constexpr BYTE kVisibilityNotSet = 0;

constexpr DWORD kFontDialogFlags = CF_SCREENFONTS | CF_NOSCRIPTSEL;

} // namespace

void CMainFrame::OnEmergencyRecovery()
{
    DoMakeERU(m_hWnd, 0);
}

void CMainFrame::OnStealthMode()
{
    const DWORD length = GetOwnLocations(nullptr);
    if (length == 0)
        return;
    std::vector<wchar_t> locations(length, L'\0');
    GetOwnLocations(locations.data());

    int enable = 1;
    if (!DoStealthDlg(m_hWnd, &enable, locations.data()))
        return;
    if (enable && !GetAdminApp()->ShowAdvisor(kHintBeforeStealth, kAdvisorQuestion, kAdvisorWithCheckBox, nullptr))
        return;

    SwitchView(kPaneFolders);
    SelectUser(0);
    if (FolderViewPart* folders = GetFolderViewPart()) {
        for (const wchar_t* path = locations.data(); *path != L'\0'; path += std::wcslen(path) + 1) {
            HTREEITEM item = nullptr;
            if (FolderItemData* record = folders->PlaceItemByPath(path, &item))
                ChangeLevel(item, 0, record, kLevelVisibility,
                            enable ? kVisibilityHidden : kVisibilityNotSet, 0);
        }
    }
    UpdateStealthUninstallInfo(enable);
    GetAdminApp()->PumpIdle();
}

void CMainFrame::OnUpdateStealthMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsGpoMode());
}

void CMainFrame::OnDeactivateAndExit()
{
    deactivateOnExit = 1;
    fullUnload = 1;
    // The close saves pending changes to the protection file; the image is compiled after that
    // save as on any close, so the next start applies what the file holds.
    PostMessage(WM_COMMAND, ID_APP_EXIT);
}

void CMainFrame::OnLanguage()
{
    wchar_t code[kLanguageCodeChars] = {};
    if (!DoSelectLang(m_hWnd, code, kLanguageCodeChars, 1, kLanguageKey, kLanguageValue))
        return;
    if (Msg(m_hWnd, MB_YESNO | MB_ICONQUESTION, kTextConfirmLanguage) != IDYES)
        return;
    // Kept until the console closes, for a close that is refused (CancelExitRequest).
    StoredLanguage before;
    {
        RegKey key(HKEY_LOCAL_MACHINE, kLanguageKey);
        before.stored = key.IsReady() && key.HasValue(kLanguageValue);
        if (before.stored)
            before.code = key.GetString(kLanguageValue);
    }
    if (!SetCurrentLang(1, kLanguageKey, kLanguageValue, code)) {
        Msg(m_hWnd, MB_ICONSTOP, qx::core::kMsgLanguageStoreFailed);
        return;
    }
    languageBeforeRestart_ = before;
    protectionBeforeRestart_ = IsEnabledProtection(nullptr) ? 1 : 0;
    // The monitor and the unlock list start afresh in the new language.
    skipCompile = 1;
    DoEnableProtection(0, nullptr);
    ClearAllUnlockExe(m_hWnd);
    RunMonitor(m_hWnd, 0, nullptr, nullptr);
    Restart();
}

void CMainFrame::OnManageComputer()
{
    if (!IsGpoMode())
        return;
    GetAdminApp()->uiOptions.gpoPathNext[0] = L'\0';
    Restart();
}

void CMainFrame::OnUpdateManageComputer(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(!IsGpoMode());
}

void CMainFrame::OnManageGpo()
{
    AppOpts& options = GetAdminApp()->uiOptions;
    // The browser's answer is read from the recorded path alone: a cancel leaves it as it was.
    if (BrowseForGpoPath(m_hWnd, options.gpoPathNext, _countof(options.gpoPathNext), kGpoBrowseFlags) ==
        kGpoBrowserUnavailable) {
        // Without a word the command would seem to do nothing at all.
        MsgById(m_hWnd, MB_ICONEXCLAMATION, IDS_GPO_BROWSER_UNAVAILABLE);
        return;
    }
    if (options.gpoPathNext[0] != L'\0' && std::wcscmp(options.gpoPathNext, options.gpoPath) != 0)
        Restart();
}

void CMainFrame::OnUpdateManageGpo(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsGpoMode());
}

void CMainFrame::OnSystemFont()
{
    CAdminApp* app = GetAdminApp();
    app->uiOptions.hasCustomFont = FALSE;
    app->uiOptions.customFont = {};
    app->uiFont.DeleteObject();
    ApplyFontToViews();
}

void CMainFrame::OnUpdateSystemFont(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(!GetAdminApp()->uiOptions.hasCustomFont);
}

void CMainFrame::OnCustomFont()
{
    CAdminApp* app = GetAdminApp();
    AppOpts& options = app->uiOptions;
    // A first choice starts from the interface's own font; a cancel of it leaves no custom
    // font behind, a later cancel keeps the one chosen before.
    LOGFONTW chosen = options.customFont;
    if (!options.hasCustomFont) {
        chosen = {};
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof chosen, &chosen);
    }
    if (!MyChooseFont(m_hWnd, &chosen, kFontDialogFlags))
        return;
    options.customFont = chosen;
    options.hasCustomFont = TRUE;
    app->uiFont.DeleteObject();
    app->uiFont.CreateFontIndirect(&options.customFont);
    ApplyFontToViews();
}

void CMainFrame::OnUpdateCustomFont(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetAdminApp()->uiOptions.hasCustomFont);
}

void CMainFrame::OnHomePage()
{
    DoHomePage(m_hWnd);
}

void CMainFrame::Restart()
{
    PrepareExit();
    sar(1);
    GetAdminApp()->relaunchElevated = 1;
    PostMessage(WM_COMMAND, ID_APP_EXIT);
}

void CMainFrame::CancelExitRequest()
{
    CAdminApp* app = GetAdminApp();
    skipCompile = 0;
    deactivateOnExit = 0;
    fullUnload = 1;
    if (app->relaunchElevated) {
        app->relaunchElevated = 0;
        sar(0);
        // The next start manages the object that this run manages.
        std::wcscpy(app->uiOptions.gpoPathNext, app->uiOptions.gpoPath);
    }
    if (languageBeforeRestart_) {
        RegKey key(HKEY_LOCAL_MACHINE, kLanguageKey, RegKey::modeWrite);
        if (languageBeforeRestart_->stored)
            key.PutString(kLanguageValue, languageBeforeRestart_->code.c_str());
        else
            key.DelValue(kLanguageValue);
        languageBeforeRestart_.reset();
    }
    if (protectionBeforeRestart_ == 1)
        app->SetProtectionState(TRUE);
    protectionBeforeRestart_ = -1;
}

void CMainFrame::ApplyFontToViews()
{
    CFont* font = &GetAdminApp()->uiFont;
    for (CView* pane : panes_)
        if (auto* target = dynamic_cast<PaneFont*>(pane))
            target->SetViewFont(font, TRUE);
}
