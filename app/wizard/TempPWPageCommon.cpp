#include "app/wizard/TempPWPageCommon.h"

#include <commctrl.h>
#include <prsht.h>

#include <cwchar>
#include <string>

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/wizard/TempPasswordModel.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/classlib/PropertySheet.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/LabelText.h"
#include "platform/core/Messages.h"
#include "platform/core/ShellHelpers.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"
#include "platform/util/Locale.h"

namespace {

enum ListIndex { kYear, kMonth, kDay, kHour, kMinute, kAmPm };
constexpr int kListIds[] = {IDC_TEMPPW_YEAR, IDC_TEMPPW_MONTH, IDC_TEMPPW_DAY,
                            IDC_TEMPPW_HOUR, IDC_TEMPPW_MINUTE, IDC_TEMPPW_AMPM};

using qx::core::FormatText;
using qx::core::LabelText;
using qx::core::LabelledText;

void SetBold(CSStaticHTML& title, UINT id)
{
    title.SetHtml(FormatText(L"<b>%.240s</b>", GetLangString(id)).c_str());
}

UINT TempPasswordKey()
{
    CAdminApp* app = GetAdminApp();
    return app ? app->protOptions.GetTempPWKey() : 0;
}

} // namespace

TempPasswordState& TempPasswordWizardState()
{
    static TempPasswordState state;
    return state;
}

TempPWPageCommon::TempPWPageCommon(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId)
    : CSPropPage(pageBuffer, instance, dialogId, PSP_HASHELP)
{
}

TempPWPageCommon::~TempPWPageCommon() = default;

BOOL TempPWPageCommon::OnInitDialog()
{
    TempPasswordState& state = TempPasswordWizardState();
    if (!state.pagesInitialised) {
        HWND sheet = GetSheet();
        CenterWindow(sheet, sheet ? ::GetWindow(sheet, GW_OWNER) : nullptr);
        if (HWND cancel = sheet ? ::GetDlgItem(sheet, IDCANCEL) : nullptr)
            ::SetWindowTextW(cancel, GetLangString(50003));
        SYSTEMTIME now;
        ::GetLocalTime(&now);
        state.expiration = DefaultTempPasswordExpiration(now);
        GetAMPMStr(state.am, state.pm, static_cast<int>(std::size(state.am)));
        for (int month = 0; month < 12; ++month)
            GetMonthStr(month + 1, state.months[month], static_cast<int>(std::size(state.months[month])));
        state.pagesInitialised = 1;
    }
    title_.Attach(GetHwnd(), IDC_WIZ_TITLE);
    if (GetDialogId() == IDD_TEMPPW_EXPIRATION)
        InitExpirationPage();
    else
        InitPasswordPage();
    return TRUE;
}

void TempPWPageCommon::InitExpirationPage()
{
    HWND dialog = GetHwnd();
    TempPasswordState& state = TempPasswordWizardState();
    SetBold(title_, 42245);
    ::SetDlgItemTextW(dialog, IDC_TEMPPW_EXPIRATION_LABEL, LabelText(GetLangString(42248)).c_str());
    ::SetDlgItemTextW(dialog, IDC_TEMPPW_ACCESS_LABEL, LabelText(GetLangString(40107)).c_str());
    ::SetDlgItemTextW(dialog, IDC_TEMPPW_OPTIONS_LABEL, LabelText(GetLangString(50032)).c_str());
    ::SetDlgItemTextW(dialog, IDC_QSW_FULL_ACCESS, GetLangString(40104));
    ::SetDlgItemTextW(dialog, IDC_QSW_READ_ONLY, GetLangString(40105));
    ::SetDlgItemTextW(dialog, IDC_QSW_LOCK_ON_CLOSE, GetLangString(42169));
    ::SetDlgItemTextW(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK, GetLangString(42170));
    const std::wstring folder =
        state.folder[0] ? LabelledText(GetLangString(42247), state.folder) : GetLangString(42249);
    ::SetDlgItemTextW(dialog, IDC_TEMPPW_FOLDER, folder.c_str());

    for (int i = 0; i < 6; ++i) {
        lists_[i].Attach(dialog, kListIds[i]);
        lists_[i].ResetContent();
    }
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    lists_[kYear].AddString(FormatText(L"%d", now.wYear).c_str(), now.wYear);
    lists_[kYear].AddString(FormatText(L"%d", now.wYear + 1).c_str(), now.wYear + 1);
    for (int month = 1; month <= 12; ++month) {
        wchar_t shortName[40] = {};
        GetShortMonthStr(month, shortName, static_cast<int>(std::size(shortName)));
        lists_[kMonth].AddString(MonthListText(month, state.months[month - 1], shortName).c_str(), month);
    }
    for (int day = 1; day <= 31; ++day)
        lists_[kDay].AddString(FormatText(L"%02d", day).c_str(), day);
    for (int minute = 0; minute <= 55; minute += 5)
        lists_[kMinute].AddString(FormatText(L"%02d", minute).c_str(), minute);
    lists_[kAmPm].AddString(state.am, 0);
    lists_[kAmPm].AddString(state.pm, 1);

    const OTP_EXPIRATION& e = state.expiration;
    lists_[kYear].SelectData(e.year);
    lists_[kMonth].SelectData(e.month);
    lists_[kDay].SelectData(e.day);
    lists_[kMinute].SelectData(e.minute - e.minute % 5);
    if (IsTime24h()) {
        for (int hour = 0; hour < 24; ++hour)
            lists_[kHour].AddString(FormatText(L"%02d", hour).c_str(), hour);
        lists_[kAmPm].Show(FALSE);
        lists_[kHour].SelectData(e.hour);
    } else {
        lists_[kHour].AddString(L"12", 12);
        for (int hour = 1; hour < 12; ++hour)
            lists_[kHour].AddString(FormatText(L"%02d", hour).c_str(), hour);
        lists_[kAmPm].Show(TRUE);
        lists_[kAmPm].SelectData(e.hour >= 12 ? 1 : 0);
        lists_[kHour].SelectData(e.hour == 0 ? 12 : (e.hour > 12 ? e.hour - 12 : e.hour));
    }
}

void TempPWPageCommon::InitPasswordPage()
{
    TempPasswordState& state = TempPasswordWizardState();
    // A password reads left to right in every language; a mirrored box would show it reversed,
    // and so the password and the date that the details put among the language's words.
    KeepDlgItemLeftToRight(GetHwnd(), IDC_TEMPPW_TEXT);
    KeepDlgItemUnmirrored(GetHwnd(), IDC_TEMPPW_DETAILS);
    password_.Attach(GetHwnd(), IDC_TEMPPW_TEXT);
    details_.Attach(GetHwnd(), IDC_TEMPPW_DETAILS);
    details_.SetReadOnly(TRUE);
    // The buttons read the language before there is anything to copy.
    ::SetDlgItemTextW(GetHwnd(), IDC_TEMPPW_COPY, GetLangString(50016));
    ::SetDlgItemTextW(GetHwnd(), IDC_TEMPPW_COPY_DETAILS, GetLangString(50018));
    if (state.mode == 1) {
        SetBold(title_, 42246);
        MoveCtrlToSlot(IDC_TEMPPW_VERIFY, IDC_TEMPPW_COPY);
        ::SetDlgItemTextW(GetHwnd(), IDC_TEMPPW_VERIFY, GetLangString(50015));
    } else {
        SetBold(title_, 42245);
        password_.SetReadOnly(TRUE);
        ::ShowWindow(GetItem(IDC_TEMPPW_VERIFY), SW_HIDE);
    }
}

int TempPWPageCommon::OnSetActive()
{
    TempPasswordState& state = TempPasswordWizardState();
    if (GetDialogId() == IDD_TEMPPW_EXPIRATION) {
        MakeTempPassword(TRUE);
        return 0;
    }
    SetWizButtons(state.mode == 1 ? (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH) : (PSWIZB_BACK | PSWIZB_FINISH));
    if (HWND sheet = GetSheet()) {
        if (state.mode == 1) {
            // The only page: the sheet's own way shows and enables Finish (and hides Back).
            ::SendMessageW(sheet, PSM_SETFINISHTEXTW, 0, reinterpret_cast<LPARAM>(GetLangString(50004)));
        } else {
            // The sheet's way would hide "< Back" for the rest of the run, and Next after going
            // back: only the button's text changes.
            ::SetDlgItemTextW(sheet, ID_WIZFINISH, GetLangString(50004));
        }
    }
    password_.SetText(state.password);
    ShowTempPasswordDetails();
    return 0;
}

BOOL TempPWPageCommon::MakeTempPassword(BOOL activate)
{
    HWND dialog = GetHwnd();
    TempPasswordState& state = TempPasswordWizardState();
    if (activate) {
        SetWizButtons(PSWIZB_NEXT);
        ::CheckRadioButton(dialog, IDC_QSW_FULL_ACCESS, IDC_QSW_READ_ONLY,
                           state.readOnly ? IDC_QSW_READ_ONLY : IDC_QSW_FULL_ACCESS);
        ::CheckDlgButton(dialog, IDC_QSW_LOCK_ON_CLOSE, state.lockOnClose ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK, state.lockOnScreenLock ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    }
    auto selected = [this](int list) {
        const int row = lists_[list].GetCurSel();
        return row < 0 ? 0 : static_cast<int>(lists_[list].GetItemData(row));
    };
    TempPasswordChoice choice;
    choice.year = selected(kYear);
    choice.month = selected(kMonth);
    choice.day = selected(kDay);
    choice.hour = selected(kHour);
    choice.minute = selected(kMinute);
    choice.clock24 = IsTime24h();
    choice.pm = selected(kAmPm) == 1;
    state.readOnly = IsDlgItemChecked(dialog, IDC_QSW_READ_ONLY);
    state.lockOnClose = IsDlgItemChecked(dialog, IDC_QSW_LOCK_ON_CLOSE);
    state.lockOnScreenLock = IsDlgItemChecked(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK);
    choice.readOnly = state.readOnly;
    choice.lockOnClose = state.lockOnClose;
    choice.lockOnScreenLock = state.lockOnScreenLock;

    SYSTEMTIME nowUtc;
    ::GetSystemTime(&nowUtc);
    const TempPasswordResult result =
        MakeTempPasswordText(state.password, choice, state.folder, TempPasswordKey(), nowUtc);
    state.expiration = ExpirationFromChoice(choice);
    switch (result) {
    case TempPasswordResult::Made:
        return TRUE;
    case TempPasswordResult::InvalidDate:
        Msg(GetSheet(), MB_ICONEXCLAMATION, qx::core::kMsgExpirationInvalid);
        ::SetFocus(GetItem(IDC_TEMPPW_DAY));
        return FALSE;
    case TempPasswordResult::InPast:
        Msg(GetSheet(), MB_ICONEXCLAMATION, 40217);
        return FALSE;
    case TempPasswordResult::Failed:
        Msg(GetSheet(), MB_ICONSTOP, qx::core::kMsgTempPasswordFailed);
        return FALSE;
    }
    return FALSE;
}

void TempPWPageCommon::ShowTempPasswordDetails()
{
    std::wstring text = password_.GetText();
    if (text.size() > 259)
        text.resize(259);
    std::vector<std::wstring> folders;
    if (!text.empty())
        if (FolderViewPart* tree = GetFolderViewPart())
            folders = tree->GetLockedFolderPaths();
    details_.SetText(TempPasswordDetails(text.c_str(), TempPasswordKey(), folders).c_str());
    if (!text.empty()) {
        ::SetDlgItemTextW(GetHwnd(), IDC_TEMPPW_COPY, GetLangString(50016));
        ::SetDlgItemTextW(GetHwnd(), IDC_TEMPPW_COPY_DETAILS, GetLangString(50018));
    }
}

void TempPWPageCommon::Copy(int sourceId, int buttonId)
{
    std::wstring text = sourceId == IDC_TEMPPW_TEXT ? password_.GetText() : details_.GetText();
    if (text.size() > 2048)
        text.resize(2048);
    Clipboard clipboard(GetHwnd());
    if (clipboard.Clear() && clipboard.AddText(text.c_str()))
        ::SetDlgItemTextW(GetHwnd(), buttonId, GetLangString(50017));
}

BOOL TempPWPageCommon::OnCommand(WPARAM wParam, LPARAM)
{
    if (GetDialogId() != IDD_TEMPPW_PASSWORD || HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDC_TEMPPW_VERIFY:
        ShowTempPasswordDetails();
        return TRUE;
    case IDC_TEMPPW_COPY:
        Copy(IDC_TEMPPW_TEXT, IDC_TEMPPW_COPY);
        return TRUE;
    case IDC_TEMPPW_COPY_DETAILS:
        Copy(IDC_TEMPPW_DETAILS, IDC_TEMPPW_COPY_DETAILS);
        return TRUE;
    }
    return FALSE;
}

BOOL TempPWPageCommon::OnHelp(NMHDR* header)
{
    if (CAdminApp* app = GetAdminApp())
        app->WinHelp(GetDialogId(), HELP_CONTEXT);
    return CSPropPage::OnHelp(header);
}

LRESULT TempPWPageCommon::OnWizNext()
{
    if (GetDialogId() == IDD_TEMPPW_EXPIRATION)
        return MakeTempPassword(FALSE) ? 0 : -1;
    return 0;
}

BOOL TempPWPageCommon::OnWizFinish()
{
    if (GetDialogId() == IDD_TEMPPW_EXPIRATION)
        return MakeTempPassword(FALSE);
    if (TempPasswordWizardState().mode == 1) {
        SimulateButton(IDC_TEMPPW_VERIFY);
        return FALSE;
    }
    return TRUE;
}
