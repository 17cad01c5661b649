#include "platform/core/Monitor.h"

#include "platform/core/DriverState.h"
#include "platform/util/RegKey.h"

namespace {

constexpr wchar_t kMonitor[] = L"Monitor";

HWND g_adminWnd = nullptr;

bool WriteMonitor(DWORD running) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(kMonitor, running);
}

} // namespace

BOOL RunMonitor(HWND /*owner*/, int /*mode*/, const wchar_t* /*arguments*/, void* /*reserved*/) {
    return WriteMonitor(1);
}

BOOL IsMonitorRunning() {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeRead);
    return key.IsReady() && key.GetDWORD(kMonitor, 0) != 0;
}

void StopMonitor() {
    WriteMonitor(0);
}

UINT qx::core::CompanyMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"TavelorMessage");
    return message;
}

LRESULT SendMyCompanyMsg(HWND window, int code, LPARAM value) {
    if (!window || !::IsWindow(window))
        return 0;
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(window, qx::core::CompanyMessage(), static_cast<WPARAM>(code), value,
                               SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

void RegisterAdminWnd(HWND window) {
    g_adminWnd = window;
}

HWND GetAdminWnd() {
    return g_adminWnd;
}
