#include "app/wizard/TempPasswordWizard.h"

#include <cwchar>
#include <memory>

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/wizard/TempPWPageCommon.h"
#include "app/wizard/WizardIds.h"
#include "platform/core/CSPropSheet.h"
#include "platform/core/Messages.h"
#include "platform/core/Options.h"

int RunTempPasswordWizard(HWND parent, int mode, const wchar_t* folder)
{
    CAdminApp* app = GetAdminApp();
    if (!app)
        return 0;
    if (!app->protOptions.IsOn(kProtOptTempPasswords)) {
        if (MsgExFmtLink(L"qx-temp-pw", parent, MB_YESNO | MB_ICONQUESTION | MB_QX_LINKTEXT, nullptr, 42250) != IDYES)
            return 0;
        app->protOptions.Set(kProtOptTempPasswords, TRUE);
        if (OptionsViewPart* options = GetOptionsViewPart())
            options->CheckOption(kProtOptTempPasswords);
        if (g_pMainFrame)
            g_pMainFrame->SetDocModified(TRUE);
    }

    TempPasswordState& state = TempPasswordWizardState();
    state.pagesInitialised = 0;
    state.mode = mode == 1 ? 1 : 0;
    state.folder[0] = 0;
    if (folder) {
        std::wcsncpy(state.folder, folder, std::size(state.folder) - 1);
        state.folder[std::size(state.folder) - 1] = 0;
    }
    state.lockOnClose = app->uiOptions.IsOn(kAppOptPwLockOnClose);
    state.lockOnScreenLock = app->uiOptions.IsOn(kAppOptPwLockOnScreenLock);

    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    CSPropSheet sheet(parent, instance, state.mode == 1 ? 1 : 2, L"Quorvex", 168, 128, 6);
    std::unique_ptr<TempPWPageCommon> expiration;
    if (state.mode == 0) {
        expiration = std::make_unique<TempPWPageCommon>(sheet.GetPageBuf(0), instance, IDD_TEMPPW_EXPIRATION);
        sheet.AddPage(expiration.get());
    }
    auto password = std::make_unique<TempPWPageCommon>(sheet.GetPageBuf(sheet.GetPageCount()), instance,
                                                      IDD_TEMPPW_PASSWORD);
    sheet.AddPage(password.get());
    const INT_PTR result = sheet.Run(0);
    if (result > 0) {
        app->uiOptions.Set(kAppOptPwLockOnClose, state.lockOnClose);
        app->uiOptions.Set(kAppOptPwLockOnScreenLock, state.lockOnScreenLock);
    }
    app->PumpIdle();
    return result > 0 ? static_cast<int>(result) : 0;
}
