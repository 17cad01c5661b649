// QSWPageCommon: the password pages, which password to change and the password itself.
#include "app/wizard/QSWPageCommon.h"

#include <cwchar>
#include <string>

#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/WizardIds.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

namespace {

using qx::core::FormatText;

std::wstring ItemText(HWND dialog, int id)
{
    HWND control = ::GetDlgItem(dialog, id);
    const int length = control ? ::GetWindowTextLengthW(control) : 0;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    if (control)
        ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

void WipeText(std::wstring& text)
{
    ::SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    text.clear();
}

} // namespace

void QSWPageCommon::InitPasswordPage()
{
    HWND dialog = GetHwnd();
    PreparePasswordState(WizardState(), Host());
    ::SetDlgItemTextW(dialog, IDC_QSW_PASSWORD_LABEL, GetLangString(40145));
    ::SetDlgItemTextW(dialog, IDC_QSW_CONFIRM_LABEL, GetLangString(40146));
    std::wstring deleteText = GetLangString(42159);
    for (size_t at = deleteText.find(L"\\n"); at != std::wstring::npos; at = deleteText.find(L"\\n"))
        deleteText.replace(at, 2, L"\n");
    ::SetDlgItemTextW(dialog, IDC_QSW_DELETE, deleteText.c_str());
    ::SetDlgItemTextW(dialog, IDC_QSW_SHOW_PASSWORD, GetLangString(40153));
    ::SendDlgItemMessageW(dialog, IDC_QSW_PASSWORD, EM_LIMITTEXT, 64, 0);
    ::SendDlgItemMessageW(dialog, IDC_QSW_CONFIRM, EM_LIMITTEXT, 64, 0);
}

void QSWPageCommon::ActivateWhichPasswordPage()
{
    ProtectionWizardState& state = WizardState();
    SetPromptWithPath(IDC_WIZ_PROMPT, 42155);
    if (state.passwordIndex < 0)
        state.passwordIndex = 0;
    passwordList_.ResetContent();
    const FolderPasswordList* list = state.record ? state.record->passwords.get() : nullptr;
    const UINT count = list ? list->GetCount() : 0;
    for (UINT i = 0; i < count; ++i) {
        const DWORD flags = const_cast<FolderPasswordList*>(list)->GetEntry(i).GetFlags();
        const bool local = (flags & FolderPasswordEntry::kAnyLocalUser) != 0;
        const bool network = (flags & FolderPasswordEntry::kAnyNetworkUser) != 0;
        const UINT who = local && network ? 40115 : (network ? 40114 : 40113);
        const UINT what = (flags & FolderPasswordEntry::kReadOnly) ? 40117 : 40116;
        passwordList_.AddString(FormatText(L"%u. %s, %s", i + 1, GetLangString(who), GetLangString(what)).c_str(), i);
    }
    passwordList_.AddString(GetLangString(40120), count);
    passwordList_.SetCurSel(state.passwordIndex > static_cast<int>(count) ? static_cast<int>(count)
                                                                           : state.passwordIndex);
}

void QSWPageCommon::ActivatePasswordPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    if (state.passwordIndex < 0)
        state.passwordIndex = 0;
    SetPromptWithPath(IDC_WIZ_PROMPT, 42158);
    ::SetDlgItemTextW(dialog, IDC_QSW_PASSWORD, state.password);
    ::SetDlgItemTextW(dialog, IDC_QSW_CONFIRM, state.password);
    SetTitle(GetLangString(state.adding ? 42156 : 42157));
    ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_DELETE), state.adding ? SW_HIDE : SW_SHOW);
}

void QSWPageCommon::ShowPasswordsClear(BOOL clear)
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    HWND edits[] = {::GetDlgItem(dialog, IDC_QSW_PASSWORD), ::GetDlgItem(dialog, IDC_QSW_CONFIRM)};
    if (clear && !state.passwordChar)
        state.passwordChar = static_cast<int>(::SendMessageW(edits[0], EM_GETPASSWORDCHAR, 0, 0));
    const WPARAM shown = clear ? 0 : static_cast<WPARAM>(state.passwordChar ? state.passwordChar : L'*');
    for (HWND edit : edits) {
        ::SendMessageW(edit, EM_SETPASSWORDCHAR, shown, 0);
        ::InvalidateRect(edit, nullptr, TRUE);
    }
}

BOOL QSWPageCommon::LeaveWhichPasswordPage()
{
    ProtectionWizardState& state = WizardState();
    const int row = passwordList_.GetCurSel();
    FolderPasswordList* list = state.record ? state.record->passwords.get() : nullptr;
    const int count = list ? static_cast<int>(list->GetCount()) : 0;
    state.passwordIndex = row < 0 ? count : row;
    if (!TakePasswordEntry(state)) {
        state.passwordFlags = 0;
        state.adding = 1;
    }
    return TRUE;
}

BOOL QSWPageCommon::LeavePasswordPage()
{
    HWND dialog = GetHwnd();
    HWND owner = Owner();
    ProtectionWizardState& state = WizardState();
    std::wstring typed = ItemText(dialog, IDC_QSW_PASSWORD);
    std::wstring confirm = ItemText(dialog, IDC_QSW_CONFIRM);
    PasswordCheck check = CheckPassword(state, typed.c_str(), confirm.c_str(), FALSE);
    if (check == PasswordCheck::HashMismatch &&
        Msg(owner, MB_YESNO | MB_ICONEXCLAMATION, 42177) == IDYES)
        check = CheckPassword(state, typed.c_str(), confirm.c_str(), TRUE);
    switch (check) {
    case PasswordCheck::Ok:
        break;
    case PasswordCheck::Empty:
        Msg(owner, MB_ICONEXCLAMATION, 42176);
        break;
    case PasswordCheck::LengthsDiffer:
    case PasswordCheck::TextsDiffer:
        Msg(owner, MB_ICONEXCLAMATION, 40195);
        break;
    case PasswordCheck::TooLong:
        MsgFmt(owner, MB_ICONEXCLAMATION, 40194, kWizardMaxPassword);
        break;
    case PasswordCheck::HashMismatch:
        break;
    case PasswordCheck::Duplicate:
        Msg(owner, MB_ICONEXCLAMATION, 42178);
        break;
    }
    if (check == PasswordCheck::Ok) {
        state.WipePassword();
        std::wcscpy(state.password, typed.c_str());
    }
    WipeText(typed);
    WipeText(confirm);
    if (check != PasswordCheck::Ok) {
        ::SetFocus(::GetDlgItem(dialog, IDC_QSW_PASSWORD));
        return FALSE;
    }
    return TRUE;
}
