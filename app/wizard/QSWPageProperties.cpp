// QSWPageCommon: the properties page, who a password is for and what it allows.
#include "app/wizard/QSWPageCommon.h"

#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"

void QSWPageCommon::InitPropertiesPage()
{
    HWND dialog = GetHwnd();
    constexpr struct {
        int id;
        UINT text;
    } kTexts[] = {
        {IDC_QSW_WHO_LABEL, 42162},        {IDC_QSW_LOCAL_USER, 42163},    {IDC_QSW_NETWORK_USER, 42164},
        {IDC_QSW_WHAT_LABEL, 42165},       {IDC_QSW_FULL_ACCESS, 42166},   {IDC_QSW_READ_ONLY, 42167},
        {IDC_QSW_NOTIFY, 42168},           {IDC_QSW_LOCK_ON_CLOSE, 42169}, {IDC_QSW_LOCK_ON_SCREEN_LOCK, 42170},
        {IDC_QSW_CLEAR_HISTORY, 42171},    {IDC_QSW_OPTIONS_GROUP, 50032},
    };
    for (const auto& row : kTexts)
        ::SetDlgItemTextW(dialog, row.id, GetLangString(row.text));
}

void QSWPageCommon::ActivatePropertiesPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    if (state.passwordIndex < 0)
        state.passwordIndex = 0;
    SetPromptWithPath(IDC_WIZ_PROMPT, 42161);
    const PasswordPropertyControls controls =
        PropertyControlsFromFlags(state.passwordFlags, IsNetworkPath(state.path), host && host->IsGpoMode());
    Check(dialog, IDC_QSW_LOCAL_USER, controls.localUser);
    Check(dialog, IDC_QSW_NETWORK_USER, controls.networkUser);
    Check(dialog, IDC_QSW_FULL_ACCESS, !controls.readOnly);
    Check(dialog, IDC_QSW_READ_ONLY, controls.readOnly);
    Check(dialog, IDC_QSW_LOCK_ON_CLOSE, controls.lockOnClose);
    Check(dialog, IDC_QSW_NOTIFY, controls.notify);
    Check(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK, controls.lockOnScreenLock);
    Check(dialog, IDC_QSW_CLEAR_HISTORY, controls.clearHistory);
}

BOOL QSWPageCommon::LeavePropertiesPage()
{
    HWND dialog = GetHwnd();
    HWND owner = Owner();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    PasswordPropertyControls controls;
    controls.localUser = IsDlgItemChecked(dialog, IDC_QSW_LOCAL_USER);
    controls.networkUser = IsDlgItemChecked(dialog, IDC_QSW_NETWORK_USER);
    controls.readOnly = IsDlgItemChecked(dialog, IDC_QSW_READ_ONLY);
    controls.lockOnClose = IsDlgItemChecked(dialog, IDC_QSW_LOCK_ON_CLOSE);
    controls.notify = IsDlgItemChecked(dialog, IDC_QSW_NOTIFY);
    controls.lockOnScreenLock = IsDlgItemChecked(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK);
    controls.clearHistory = IsDlgItemChecked(dialog, IDC_QSW_CLEAR_HISTORY);
    if (!controls.localUser && !controls.networkUser) {
        Msg(owner, MB_ICONEXCLAMATION, 42180);
        ::SetFocus(::GetDlgItem(dialog, IDC_QSW_LOCAL_USER));
        return FALSE;
    }
    const BOOL gpo = host && host->IsGpoMode();
    if (controls.networkUser && (gpo || IsNetworkPath(state.path))) {
        MsgExFmtLink(gpo ? L"qx-shared-folder-no-gpo" : L"qx-shared-folder-pw", owner, 0x20000030, nullptr,
                     gpo ? 42183 : 42182);
        Check(dialog, IDC_QSW_NETWORK_USER, FALSE);
        if (!controls.localUser)
            Check(dialog, IDC_QSW_LOCAL_USER, TRUE);
        ::SetFocus(::GetDlgItem(dialog, IDC_QSW_NETWORK_USER));
        return FALSE;
    }
    state.passwordFlags = PropertyFlagsFromControls(controls, state.passwordFlags);
    if (host)
        host->PumpIdle();
    return TRUE;
}
