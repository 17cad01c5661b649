// TempPWPageCommon: the two pages of the temporary-password wizard, told apart by their
// dialog: 544 (expiration and options) and 545 (the password and its details). They share the
// run's state (TempPasswordState).
#pragma once
#include <windows.h>

#include "platform/core/CSPropPage.h"
#include "platform/core/CoreControls.h"
#include "platform/core/TempPassword.h"

struct TempPasswordState {
    int mode = 0;                       // 0 generate, 1 verify
    wchar_t folder[260] = {};           // empty: any folder
    int readOnly = 0;                   // kept from one run to the next
    int lockOnClose = 0;
    int lockOnScreenLock = 0;
    int pagesInitialised = 0;
    OTP_EXPIRATION expiration = {};
    wchar_t password[kTempPasswordChars] = {};   // the last password made in this run of the console
    wchar_t am[15] = {};
    wchar_t pm[15] = {};
    wchar_t months[12][40] = {};
};

TempPasswordState& TempPasswordWizardState();

class TempPWPageCommon : public CSPropPage
{
public:
    TempPWPageCommon(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId);
    ~TempPWPageCommon() override;

    // Page 544: sets the page up when it becomes active (activate) or makes the password when
    // the administrator goes on; FALSE when no password was made.
    BOOL MakeTempPassword(BOOL activate);
    // Page 545: verifies the text of the password box and shows its details.
    void ShowTempPasswordDetails();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelp(NMHDR* header) override;
    int OnSetActive() override;
    LRESULT OnWizNext() override;
    BOOL OnWizFinish() override;

private:
    void InitExpirationPage();
    void InitPasswordPage();
    void Copy(int sourceId, int buttonId);

    CSStaticHTML title_;
    CSComboList lists_[6];   // year, month, day, hour, minute, AM/PM
    CSEdit password_;
    CSEdit details_;
};
