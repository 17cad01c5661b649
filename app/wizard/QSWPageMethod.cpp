// QSWPageCommon: the method page, lock with passwords or restrict with levels.
#include "app/wizard/QSWPageCommon.h"

#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"

void QSWPageCommon::ActivateMethodPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    if (!state.isFolder) {
        Check(dialog, IDC_QSW_RESTRICT, TRUE);
        Check(dialog, IDC_QSW_LOCK, FALSE);
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_LOCK), FALSE);
        ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_LOCK_NOTE), SW_SHOW);
    } else {
        if (state.mode == kWizardModeUndecided)
            state.mode = DefaultWizardMode(state.record);
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_LOCK), TRUE);
        ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_LOCK_NOTE), SW_HIDE);
        Check(dialog, IDC_QSW_LOCK, state.mode == kWizardModeLock);
        Check(dialog, IDC_QSW_RESTRICT, state.mode != kWizardModeLock);
    }
    SetPromptWithPath(IDC_QSW_METHOD_PROMPT, 42132);
}

BOOL QSWPageCommon::LeaveMethodPage(LRESULT* jump)
{
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    if (!host)
        return FALSE;
    state.mode = IsDlgItemChecked(GetHwnd(), IDC_QSW_LOCK) ? kWizardModeLock : kWizardModeRestrict;
    if (state.mode == kWizardModeRestrict)
        return host->CanRestrict(state.item, state.record);
    if (!host->CanSetPasswords(state.item, state.record))
        return FALSE;
    PreparePasswordState(state, host);
    host->PumpIdle();
    // The user and level pages belong to the restriction.
    *jump = static_cast<LRESULT>(NextWizardPage(kWizardPageAccess));
    return TRUE;
}
