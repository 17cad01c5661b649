#include "app/wizard/QSWPageCommon.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/QSWLevelRadios.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/core/Browse.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/PathServices.h"
#include "platform/core/ShellHelpers.h"
#include "platform/core/TextFormat.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

namespace {

// How many pages were shown in this run: the cancel question waits until the administrator
// has moved past the first one.
int g_activations = 0;

using qx::core::FormatText;

} // namespace

void ResetWizardPageActivations()
{
    g_activations = 0;
}

QSWPageCommon::QSWPageCommon(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId, int bit)
    : CSPropPage(pageBuffer, instance, dialogId, PSP_HASHELP), bit_(bit)
{
}

QSWPageCommon::~QSWPageCommon() = default;

ProtectionWizardHost* QSWPageCommon::Host()
{
    return GetProtectionWizardHost();
}

void QSWPageCommon::Check(HWND dialog, int id, BOOL on)
{
    ::CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

UINT QSWPageCommon::WizardPageFromBit(int bit)
{
    return ::WizardPageFromBit(bit);
}

UINT QSWPageCommon::NextWizardPage(int bit) const
{
    return ::NextWizardPage(GetWizardPageMask(), bit ? bit : bit_);
}

UINT QSWPageCommon::PrevWizardPage(int bit) const
{
    return ::PrevWizardPage(GetWizardPageMask(), bit ? bit : bit_);
}

void QSWPageCommon::SetTitle(const wchar_t* text)
{
    std::wstring shown = FormatText(L"<b>%.255s</b>", text ? text : L"");
    title_.SetHtml(shown.c_str());
}

void QSWPageCommon::SimulateWizardCancel()
{
    WizardState().cancelSimulated = 1;
    SimulateCancel();
}

HWND QSWPageCommon::Owner() const
{
    HWND sheet = GetSheet();
    return sheet ? sheet : GetHwnd();
}

BOOL QSWPageCommon::IsLevelPage() const
{
    return bit_ == kWizardPageVisibility || bit_ == kWizardPageAccess;
}

void QSWPageCommon::SetPromptWithPath(int controlId, UINT stringId)
{
    std::wstring text = FormatText(GetLangString(stringId), WizardState().path);
    ::SetDlgItemTextW(GetHwnd(), controlId, text.c_str());
}

BOOL QSWPageCommon::OnInitDialog()
{
    HWND dialog = GetHwnd();
    title_.Attach(dialog, IDC_WIZ_TITLE);
    switch (bit_) {
    case kWizardPagePath:
        InitObjectPage();
        SetTitle(GetLangString(42126));
        break;
    case kWizardPageKind:
        SetTitle(GetLangString(42131));
        ::SetDlgItemTextW(dialog, IDC_QSW_LOCK, GetLangString(42133));
        ::SetDlgItemTextW(dialog, IDC_QSW_LOCK_NOTE, GetLangString(42134));
        ::SetDlgItemTextW(dialog, IDC_QSW_RESTRICT, GetLangString(42135));
        ::SetDlgItemTextW(dialog, IDC_QSW_RESTRICT_NOTE, GetLangString(42136));
        break;
    case kWizardPageUser:
        SetTitle(GetLangString(42124));
        userList_.Attach(dialog, IDC_QSW_USER_LIST);
        break;
    case kWizardPageVisibility:
        SetTitle(GetLangString(42137));
        InitLevelPage();
        break;
    case kWizardPageAccess:
        SetTitle(GetLangString(42145));
        InitLevelPage();
        break;
    case kWizardPageSummary:
        SetTitle(GetLangString(42154));
        passwordList_.Attach(dialog, IDC_QSW_PASSWORD_LIST);
        break;
    case kWizardPagePassword:
        InitPasswordPage();
        break;
    case kWizardPageProperties:
        SetTitle(GetLangString(42160));
        InitPropertiesPage();
        break;
    }
    return TRUE;
}

int QSWPageCommon::OnSetActive()
{
    ProtectionWizardState& state = WizardState();
    ++g_activations;
    if (!state.sheetInitialised) {
        HWND sheet = GetSheet();
        CenterWindow(sheet, sheet ? ::GetWindow(sheet, GW_OWNER) : nullptr);
        if (HWND cancel = sheet ? ::GetDlgItem(sheet, IDCANCEL) : nullptr)
            ::SetWindowTextW(cancel, GetLangString(50003));
        state.sheetInitialised = 1;
    }
    SetWizButtons(WizardButtons(state.pageMask, bit_));
    switch (bit_) {
    case kWizardPagePath:
        ActivateObjectPage();
        break;
    case kWizardPageKind:
        ActivateMethodPage();
        break;
    case kWizardPageUser:
        ActivateUserPage();
        break;
    case kWizardPageVisibility:
    case kWizardPageAccess:
        ActivateLevelPage();
        break;
    case kWizardPageSummary:
        ActivateWhichPasswordPage();
        break;
    case kWizardPagePassword:
        ActivatePasswordPage();
        break;
    case kWizardPageProperties:
        ActivatePropertiesPage();
        break;
    }
    return 0;
}

BOOL QSWPageCommon::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    HWND dialog = GetHwnd();
    switch (bit_) {
    case kWizardPagePath:
        if (id == IDC_QSW_BROWSE_FOLDER || id == IDC_QSW_BROWSE_FILE) {
            Browse(id == IDC_QSW_BROWSE_FOLDER);
            return TRUE;
        }
        break;
    case kWizardPageVisibility:
    case kWizardPageAccess:
        if (FindRadioById(bit_ == kWizardPageVisibility ? 1 : 0, id)) {
            ShowLevelDescription(id);
            return TRUE;
        }
        break;
    case kWizardPagePassword:
        if (id == IDC_QSW_SHOW_PASSWORD) {
            ShowPasswordsClear(IsDlgItemChecked(dialog, IDC_QSW_SHOW_PASSWORD));
            return TRUE;
        }
        if (id == IDC_QSW_DELETE) {
            if (Msg(Owner(), MB_YESNO | MB_ICONQUESTION, 42179) == IDYES) {
                WizardState().deleteRequest = 1;
                SimulateWizardCancel();
            }
            return TRUE;
        }
        break;
    case kWizardPageProperties:
        // One of the two user boxes stays ticked.
        if (id == IDC_QSW_LOCAL_USER && !IsDlgItemChecked(dialog, IDC_QSW_LOCAL_USER))
            Check(dialog, IDC_QSW_NETWORK_USER, TRUE);
        else if (id == IDC_QSW_NETWORK_USER && !IsDlgItemChecked(dialog, IDC_QSW_NETWORK_USER))
            Check(dialog, IDC_QSW_LOCAL_USER, TRUE);
        else
            break;
        return TRUE;
    }
    return FALSE;
}

BOOL QSWPageCommon::OnHelp(NMHDR*)
{
    if (CAdminApp* app = GetAdminApp())
        app->WinHelp(GetDialogId(), HELP_CONTEXT);
    return TRUE;
}

BOOL QSWPageCommon::OnQueryCancel()
{
    ProtectionWizardState& state = WizardState();
    if (state.cancelSimulated)
        return TRUE;
    if (g_activations > 1 && Msg(Owner(), MB_YESNO | MB_ICONQUESTION, 42181) != IDYES)
        return FALSE;
    state.mode = kWizardModeUndecided;
    return TRUE;
}

LRESULT QSWPageCommon::OnWizBack()
{
    return static_cast<LRESULT>(BackTarget(GetWizardPageMask(), bit_));
}

BOOL QSWPageCommon::Leave(LRESULT* jump)
{
    switch (bit_) {
    case kWizardPagePath:
        return LeaveObjectPage();
    case kWizardPageKind:
        return LeaveMethodPage(jump);
    case kWizardPageUser:
        return LeaveUserPage();
    case kWizardPageVisibility:
    case kWizardPageAccess:
        return LeaveLevelPage();
    case kWizardPageSummary:
        return LeaveWhichPasswordPage();
    case kWizardPagePassword:
        return LeavePasswordPage();
    case kWizardPageProperties:
        return LeavePropertiesPage();
    }
    return TRUE;
}

LRESULT QSWPageCommon::OnWizNext()
{
    LRESULT jump = 0;
    if (!Leave(&jump))
        return -1;
    if (bit_ == kWizardPageAccess) {
        // The levels are chosen: the password pages that may follow in the mask are not shown.
        SimulateWizardCancel();
        return -1;
    }
    return jump ? jump : static_cast<LRESULT>(NextWizardPage(0));
}

BOOL QSWPageCommon::OnWizFinish()
{
    LRESULT jump = 0;
    if (!Leave(&jump))
        return FALSE;
    if (bit_ == kWizardPageAccess) {
        SimulateWizardCancel();
        return FALSE;
    }
    return TRUE;
}
