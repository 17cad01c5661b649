// CAdminApp: what follows a compile of the protection image.
#include "app/AdminApp.h"

#include "app/compiler/ClearList.h"
#include "app/frame/MainFrame.h"
#include "platform/core/DriverState.h"
#include "platform/core/Monitor.h"
#include "platform/util/Monitor.h"

namespace {

// The hot-key monitor's window; null while the monitor does not run.
HWND FindHotKeyMonitorWindow()
{
    return ::FindWindowW(L"QXKEY_SRVC_WND", nullptr);
}

} // namespace

BOOL CAdminApp::NotifyMonitorsAndApply()
{
    TarnwickMon_UpdateOptions(protOptions.IsOn(kProtOptUnlockButton) ? 0 : 1);
    if (HWND monitor = FindHotKeyMonitorWindow())
        SendMyCompanyMsg(monitor, 6, 0);
    protEnabled = IsEnabledProtection(nullptr);
    if (protEnabled)
        return DoApplyProtection();
    return TRUE;
}

void CAdminApp::UpdateClearList(const std::vector<std::wstring>& paths)
{
    ::UpdateClearList(MainFrameWindow(), paths);
}
