// The main frame's bars: the main toolbar and the view bar with their captions and images, the
// bars menu that a right click on any bar opens, and the bar commands of the View menu.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"

#include "app/bars/BarsMenu.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/CSMenu.h"
#include "platform/core/ShellHelpers.h"
#include "platform/util/PostCommand.h"
#include "res/resource.h"

namespace {

constexpr DWORD kToolBarCtrlStyle = TBSTYLE_LIST | 0x10;
constexpr DWORD kToolBarBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

void AddCtrlStyle(CToolBar& bar, DWORD style)
{
    const auto current = static_cast<DWORD>(bar.SendMessage(TB_GETSTYLE));
    bar.SendMessage(TB_SETSTYLE, 0, current | style);
}

void SetBarName(CWnd& bar, UINT stringId)
{
    CString name;
    name.LoadString(stringId);
    bar.SetWindowText(name);
}

bool IsBarVisible(const CWnd& bar)
{
    return bar.GetSafeHwnd() && (::GetWindowLongW(bar.GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE);
}

void HideButton(CToolBar& bar, UINT id)
{
    bar.SendMessage(TB_HIDEBUTTON, id, MAKELPARAM(TRUE, 0));
}

} // namespace

BOOL CMainFrame::CreateToolBars()
{
    // A bar whose window could not be made is left out; every step below checks for it.
    if (mainToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) {
        mainToolBar.SetHelpId(CMainTB::kHelpId);
        AddCtrlStyle(mainToolBar, kToolBarCtrlStyle);
        mainToolBar.SetBarStyle(mainToolBar.GetBarStyle() | kToolBarBarStyle);
        mainToolBar.SetFlat(TRUE);
        SetBarName(mainToolBar, IDS_TOOLBAR_NAME);
    }
    if (ShouldUseViewBar())
        CreateViewBar();

    // Both bars' sizes, the main toolbar's images and its stored layout; the frame lays itself
    // out once it has all its bars.
    if (CAdminApp* app = GetAdminApp())
        app->SizeMainToolbar(TRUE);
    // The main toolbar's captions and hidden buttons came with its layout (CMainTB).
    return mainToolBar.GetSafeHwnd() != nullptr;
}

void CMainFrame::HideModeButtons()
{
    if (!mainToolBar.GetSafeHwnd())
        return;
    // Outside Group Policy mode there is no state to show; in it, protection is the policy's.
    if (IsGpoMode()) {
        HideButton(mainToolBar, ID_PROTECT_ON);
        HideButton(mainToolBar, ID_PROTECT_OFF);
        UpdateGpoStateButton();
    } else {
        HideButton(mainToolBar, ID_GPO_STATE);
    }
}

void CMainFrame::CreateViewBar()
{
    if (!viewBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_LEFT, ID_VIEW_VIEW_BAR))
        return;
    AddCtrlStyle(viewBar, kToolBarCtrlStyle);
    viewBar.LoadToolBar(IDR_VIEW_BAR);
    // After the buttons, whose resource would give the bar a bitmap of its own.
    if (CAdminApp* app = GetAdminApp())
        app->SetToolbarImages(viewBar, viewBar.images, IDR_VIEW_BAR);
    else
        viewBar.SetFlat(TRUE);
    viewBar.SetBarStyle(viewBar.GetBarStyle() | kToolBarBarStyle);
    SetBarCaptions(viewBar);
}

HWND CMainFrame::GetGpoStateToolBar() const
{
    return mainToolBar.GetSafeHwnd();
}

void CMainFrame::AppendBarItems(CSMenu& menu) const
{
    BarsMenuState state;
    state.toolBarVisible = IsBarVisible(mainToolBar);
    state.statusBarVisible = IsBarVisible(statusBar);
    state.hasViewBar = ShouldUseViewBar() != 0;
    state.viewBarVisible = IsBarVisible(viewBar);
    state.userBarVisible = IsBarVisible(userBar);
    AppendBarsMenuItems(menu, state);
}

void CMainFrame::TrackBarsPopup(CSMenu& menu, POINT at)
{
    const UINT chosen = menu.Track(m_hWnd, at.x, at.y);
    if (chosen)
        PostCommand(m_hWnd, chosen);
}

void CMainFrame::ShowBarsMenu(POINT at)
{
    CSMenu menu;
    AppendBarItems(menu);
    barsMenuUp = 1;
    const UINT chosen = menu.Track(m_hWnd, at.x, at.y);
    barsMenuUp = 0;
    if (chosen)
        PostCommand(m_hWnd, chosen);
}

BOOL CMainFrame::OnUserBarCheck(UINT nID)
{
    if (!OnBarCheck(nID))
        return FALSE;
    UpdateTrustedUserMark();
    return TRUE;
}
