// The main frame in Group Policy mode: the managed object's state, its command and button, and
// the writer that command 34102 uses instead of the image file.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/gpo/GpoDeployment.h"
#include "app/gpo/GpoIds.h"
#include "platform/classlib/CmdUI.h"
#include "platform/core/CSMenu.h"
#include "platform/core/Messages.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

namespace {

constexpr UINT kTextEnabled = 50161;
constexpr UINT kTextDisabled = 50162;
constexpr UINT kTextNotConfigured = 50163;
constexpr UINT kCmdGpoEnabled = ID_GPO_STATE_ENABLED;
constexpr UINT kCmdGpoDisabled = ID_GPO_STATE_DISABLED;
constexpr UINT kCmdGpoNotConfigured = ID_GPO_STATE_NOT_CONFIGURED;

} // namespace

CString CMainFrame::GetGpoName() const
{
    return CString(GetAdminApp()->uiOptions.GetGPOName().c_str());
}

void CMainFrame::ReadGpoState()
{
    gpoState = ::ReadGpoState(GetAdminApp()->uiOptions.gpoPath);
}

const wchar_t* CMainFrame::GetGpoStateText() const
{
    switch (gpoState) {
    case kGpoNotConfigured: return GetLangString(kTextNotConfigured);
    case kGpoEnabled: return GetLangString(kTextEnabled);
    case kGpoDisabled: return GetLangString(kTextDisabled);
    default: return L"";
    }
}

bool CMainFrame::CompileImageForGpo(BYTE** image, DWORD* size)
{
    // The image compiler hands the image back in memory here; until it is there nothing is
    // compiled, and nothing is written into the object.
    *image = nullptr;
    *size = 0;
    return false;
}

BOOL CMainFrame::WriteImageToGpo()
{
    const GpoFailure failure =
        ::WriteImageToGpo(GetAdminApp()->uiOptions.gpoPath, gpoState, [this](BYTE** image, DWORD* size) {
            return CompileImageForGpo(image, size);
        });
    UINT message = 0;
    switch (failure) {
    case GpoFailure::None: return TRUE;
    case GpoFailure::Open: message = IDS_GPO_OPEN_FAILED; break;
    case GpoFailure::Write: message = IDS_GPO_WRITE_FAILED; break;
    case GpoFailure::Save: message = IDS_GPO_SAVE_FAILED; break;
    }
    MsgFmt(GetSafeHwnd(), MB_ICONSTOP, static_cast<int>(message), GetGpoName().GetString());
    return FALSE;
}

// A state chosen from the state menu: 1, 2 or 0; -1 when the menu was closed without a choice.
int CMainFrame::ChooseGpoState(POINT at) const
{
    CSMenu menu(nullptr, 1);
    if (!menu.CreatePopup())
        return -1;
    menu.AppendItem(kCmdGpoEnabled, GetLangString(kTextEnabled));
    menu.AppendItem(kCmdGpoDisabled, GetLangString(kTextDisabled));
    menu.AppendItem(kCmdGpoNotConfigured, GetLangString(kTextNotConfigured));
    const UINT current = gpoState == kGpoEnabled ? kCmdGpoEnabled
                         : gpoState == kGpoDisabled ? kCmdGpoDisabled
                                                    : kCmdGpoNotConfigured;
    menu.SetDefaultByID(current);
    menu.CheckItemByID(current);
    switch (menu.Track(GetSafeHwnd(), at.x, at.y)) {
    case kCmdGpoEnabled: return kGpoEnabled;
    case kCmdGpoDisabled: return kGpoDisabled;
    case kCmdGpoNotConfigured: return kGpoNotConfigured;
    default: return -1;
    }
}

void CMainFrame::OnChangeGpoState()
{
    POINT at = {};
    ::GetCursorPos(&at);
    const int chosen = ChooseGpoState(at);
    if (chosen < 0 || chosen == gpoState)
        return;
    gpoState = chosen;
    UpdateGpoStateButton();
    SetDocModified(TRUE);
}

void CMainFrame::OnUpdateChangeGpoState(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsGpoMode());
    UpdateGpoStateButton();
}

void CMainFrame::OnUpdateGpoStateChoice(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsGpoMode());
}

void CMainFrame::UpdateGpoStateButton()
{
    HWND toolBar = GetGpoStateToolBar();
    if (!toolBar)
        return;
    const int index = static_cast<int>(::SendMessageW(toolBar, TB_COMMANDTOINDEX, ID_GPO_STATE, 0));
    if (index < 0)
        return;
    const wchar_t* text = GetGpoStateText();
    wchar_t shown[128] = {};
    TBBUTTONINFOW info = {sizeof info};
    info.dwMask = TBIF_TEXT;
    info.pszText = shown;
    info.cchText = 128;
    ::SendMessageW(toolBar, TB_GETBUTTONINFOW, ID_GPO_STATE, reinterpret_cast<LPARAM>(&info));
    if (wcscmp(shown, text) == 0)
        return;
    info.pszText = const_cast<wchar_t*>(text);
    ::SendMessageW(toolBar, TB_SETBUTTONINFOW, ID_GPO_STATE, reinterpret_cast<LPARAM>(&info));
    ::RedrawWindow(toolBar, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
