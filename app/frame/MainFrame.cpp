// CMainFrame: construction, creation and the message map.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/FrameStrings.h"
#include "app/frame/UserListEntry.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/View.h"
#include "platform/core/Monitor.h"
#include "platform/util/Dpi.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CSMainFrame)

CMainFrame* g_pMainFrame = nullptr;

HWND MainFrameWindow()
{
    return g_pMainFrame ? g_pMainFrame->GetSafeHwnd() : nullptr;
}

namespace {

constexpr wchar_t kMainWindowClass[] = L"QvexMainWnd32";
constexpr UINT kStatusIndicators[] = {ID_SEPARATOR, ID_INDICATOR_USER};

} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CSMainFrame)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
    ON_MESSAGE_VOID(WM_IDLEUPDATECMDUI, &CMainFrame::OnIdleUpdateCmdUI)
    ON_WM_INITMENUPOPUP()
    ON_WM_QUERYENDSESSION()
    ON_COMMAND_EX(ID_VIEW_VIEW_BAR, &CMainFrame::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_VIEW_BAR, &CMainFrame::OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_USER_BAR, &CMainFrame::OnUserBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_USER_BAR, &CMainFrame::OnUpdateControlBarMenu)
    ON_COMMAND(ID_END_SESSION_NOTE, &CMainFrame::OnEndSessionNote)
    ON_COMMAND_EX(ID_VIEW_LOCKED, &CMainFrame::OnViewCommand)
    ON_COMMAND_EX(ID_VIEW_RESTRICTED, &CMainFrame::OnViewCommand)
    ON_COMMAND_EX(ID_VIEW_FOLDERS, &CMainFrame::OnViewCommand)
    ON_COMMAND_EX(ID_VIEW_FILTERS, &CMainFrame::OnViewCommand)
    ON_COMMAND_EX(ID_VIEW_TRUSTED, &CMainFrame::OnViewCommand)
    ON_COMMAND_EX(ID_VIEW_OPTIONS, &CMainFrame::OnViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LOCKED, &CMainFrame::OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_RESTRICTED, &CMainFrame::OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FOLDERS, &CMainFrame::OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FILTERS, &CMainFrame::OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TRUSTED, &CMainFrame::OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_OPTIONS, &CMainFrame::OnUpdateViewCommand)
    ON_COMMAND(ID_NEXT_VIEW, &CMainFrame::OnNextView)
    ON_COMMAND(ID_PREV_VIEW, &CMainFrame::OnPrevView)
    ON_COMMAND(ID_TOGGLE_FOCUS, &CMainFrame::OnToggleFocus)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_FOCUS, &CMainFrame::OnUpdateToggleFocus)
    ON_COMMAND(ID_HELP_FINDER, &CMainFrame::OnHelpCommand)
    ON_COMMAND(ID_HELP, &CMainFrame::OnHelpCommand)
    ON_COMMAND(ID_DEFAULT_HELP, &CMainFrame::OnHelpCommand)
    ON_CBN_SELCHANGE(IDC_USER_COMBO, &CMainFrame::OnUserSelChange)
    ON_BN_CLICKED(IDC_USER_MENU_BUTTON, &CMainFrame::OnUserMenu)
    ON_COMMAND(ID_USERS_EDIT, &CMainFrame::OnEditUsers)
    ON_COMMAND(ID_USERS_REMOVE_ALL, &CMainFrame::OnRemoveAllRestrictions)
    ON_COMMAND(ID_USERS_COPY, &CMainFrame::OnCopyRestrictions)
    ON_COMMAND(ID_COMPILE, &CMainFrame::OnBuildAll)
    ON_COMMAND(ID_GPO_STATE, &CMainFrame::OnChangeGpoState)
    ON_UPDATE_COMMAND_UI(ID_GPO_STATE, &CMainFrame::OnUpdateChangeGpoState)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GPO_STATE_ENABLED, ID_GPO_STATE_NOT_CONFIGURED, &CMainFrame::OnUpdateGpoStateChoice)
    ON_COMMAND(ID_EMERGENCY_RECOVERY, &CMainFrame::OnEmergencyRecovery)
    ON_COMMAND(ID_STEALTH_MODE, &CMainFrame::OnStealthMode)
    ON_UPDATE_COMMAND_UI(ID_STEALTH_MODE, &CMainFrame::OnUpdateStealthMode)
    ON_COMMAND(ID_DEACTIVATE_EXIT, &CMainFrame::OnDeactivateAndExit)
    ON_COMMAND(ID_LANGUAGE, &CMainFrame::OnLanguage)
    ON_COMMAND(ID_MANAGE_COMPUTER, &CMainFrame::OnManageComputer)
    ON_UPDATE_COMMAND_UI(ID_MANAGE_COMPUTER, &CMainFrame::OnUpdateManageComputer)
    ON_COMMAND(ID_MANAGE_GPO, &CMainFrame::OnManageGpo)
    ON_UPDATE_COMMAND_UI(ID_MANAGE_GPO, &CMainFrame::OnUpdateManageGpo)
    ON_COMMAND(ID_FONT_SYSTEM, &CMainFrame::OnSystemFont)
    ON_UPDATE_COMMAND_UI(ID_FONT_SYSTEM, &CMainFrame::OnUpdateSystemFont)
    ON_COMMAND(ID_FONT_CUSTOM, &CMainFrame::OnCustomFont)
    ON_UPDATE_COMMAND_UI(ID_FONT_CUSTOM, &CMainFrame::OnUpdateCustomFont)
    ON_COMMAND(ID_HOME_PAGE, &CMainFrame::OnHomePage)
    ON_COMMAND(ID_PROTECT_FOLDER, &CMainFrame::OnProtectFolder)
    ON_UPDATE_COMMAND_UI(ID_PROTECT_FOLDER, &CMainFrame::OnUpdateProtectFolder)
    ON_COMMAND(ID_REMOVE_PASSWORDS, &CMainFrame::OnRemovePasswords)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_PASSWORDS, &CMainFrame::OnUpdateRemovePasswords)
    ON_COMMAND(ID_UNRESTRICT_SELECTED, &CMainFrame::OnUnrestrict)
    ON_UPDATE_COMMAND_UI(ID_UNRESTRICT_SELECTED, &CMainFrame::OnUpdateUnrestrict)
    ON_COMMAND_RANGE(ID_TOOLBAR_TEMP_PW_GENERATE, ID_TOOLBAR_TEMP_PW_VERIFY, &CMainFrame::OnTempPasswordForSelection)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOLBAR_TEMP_PW_GENERATE, ID_TOOLBAR_TEMP_PW_VERIFY, &CMainFrame::OnUpdateRemovePasswords)
    ON_COMMAND(ID_TEMP_PW_GENERATE, &CMainFrame::OnTempPasswordGenerate)
    ON_COMMAND(ID_TEMP_PW_VERIFY, &CMainFrame::OnTempPasswordVerify)
    ON_UPDATE_COMMAND_UI(ID_TEMP_PW_GENERATE, &CMainFrame::OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_TEMP_PW_VERIFY, &CMainFrame::OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
    static constexpr UINT kTitleParts[] = {ID_TITLE_MODIFIED, ID_TITLE_GPO};
    titleBar.SetParts(kTitleParts, 2);
    titleBar.prefixId = IDS_TITLE_PREFIX;
}

CMainFrame::~CMainFrame()
{
    DeleteAllUsers();
    ::SecureZeroMemory(&keyBlock, sizeof keyBlock);
    // Popups taken off the menu bar are not destroyed with it.
    if (filterMenuRemoved_ && filterMenu_)
        ::DestroyMenu(filterMenu_);
    if (trustedMenuRemoved_ && trustedMenu_)
        ::DestroyMenu(trustedMenu_);
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~(FWS_ADDTOTITLE | FWS_PREFIXTITLE);
    HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASSW wc{};
    if (!::GetClassInfoW(instance, kMainWindowClass, &wc)) {
        // The class library's frame class under the name by which a second console finds
        // this one.
        LPCWSTR frameClass = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr, nullptr,
                                                 ::LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME)));
        if (!::GetClassInfoW(instance, frameClass, &wc))
            return FALSE;
        wc.hInstance = instance;
        wc.lpszClassName = kMainWindowClass;
        if (!::RegisterClassW(&wc))
            return FALSE;
    }
    cs.lpszClass = kMainWindowClass;
    return CSMainFrame::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    g_pMainFrame = this;
    if (CSMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    PCDPI()->SetWindow(m_hWnd);
    RestorePlacement();

    if (!statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!statusBar.SetIndicators(kStatusIndicators, 2))
        return -1;
    statusBar.SetPaneStyle(1, SBPS_POPOUT);
    CreateToolBars();

    if (!userBar.CreateOn(this))
        return -1;
    if (!GetAdminApp()->uiOptions.IsOn(kAppOptUserBar))
        ShowControlBar(&userBar, FALSE, FALSE);

    SetForegroundWindow();
    RegisterAdminWnd(m_hWnd);
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const BOOL created = CSMainFrame::OnCreateClient(lpcs, pContext);
    g_pMainFrame = this;
    if (CView* folders = GetActiveView())
        panes_[kPaneFolders] = folders;
    if (HMENU menu = ::GetMenu(m_hWnd); menu && !menusLocalized) {
        menusLocalized = 1;
        LocalizeMenu(menu);
    }
    return created;
}

void CMainFrame::OnIdleUpdateCmdUI()
{
    // The document supplies the parts: the modified mark and, in Group Policy mode, the caption.
    titleBar.UpdateTitle(this);
    CSMainFrame::OnIdleUpdateCmdUI();
}

void CMainFrame::OnNcDestroy()
{
    CSMainFrame::OnNcDestroy();
    RegisterAdminWnd(nullptr);
}

CAdminDoc* CMainFrame::GetDocument() const
{
    return g_pDocument;
}

void CMainFrame::SetDocModified(BOOL modified)
{
    if (CAdminDoc* doc = GetDocument())
        doc->SetModifiedFlag(modified);
}

BOOL CMainFrame::IsGpoMode() const
{
    return GetAdminApp()->gpoMode != 0;
}

void CMainFrame::RefreshLayout()
{
    if (CView* view = GetActiveView())
        view->Invalidate(TRUE);
    RecalcLayout();
}

void CMainFrame::OnHelpCommand()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(0, HELP_CONTEXT);
}

CString CMainFrame::GetGpoCaption() const
{
    CString caption;
    caption.Format(GetLangString(kStrGpoCaption), GetAdminApp()->uiOptions.GetGPOName().c_str());
    return caption;
}
