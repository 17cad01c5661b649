#include "platform/core/Monitor.h"

#include "platform/core/DriverState.h"
#include "platform/util/RegKey.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kMonitor[] = L"Monitor";

HWND g_adminWnd = nullptr;

// The notifications being sent by this process right now; a sender on another thread of this
// process is waiting in SendMessage while the main window reads this list.
std::mutex g_vouchersMutex;
std::vector<std::pair<WPARAM, LPARAM>> g_vouchers;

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

LRESULT NotifyAdminWnd(int code, LPARAM value) {
    HWND window = g_adminWnd;
    if (!window || !::IsWindow(window))
        return 0;
    const std::pair<WPARAM, LPARAM> voucher{static_cast<WPARAM>(code), value};
    {
        std::lock_guard<std::mutex> lock(g_vouchersMutex);
        g_vouchers.push_back(voucher);
    }
    const LRESULT result = ::SendMessageW(window, qx::core::CompanyMessage(), voucher.first, value);
    {
        std::lock_guard<std::mutex> lock(g_vouchersMutex);
        auto it = std::find(g_vouchers.begin(), g_vouchers.end(), voucher);
        if (it != g_vouchers.end())
            g_vouchers.erase(it);
    }
    return result;
}

BOOL IsVouchedNotification(WPARAM code, LPARAM value) {
    std::lock_guard<std::mutex> lock(g_vouchersMutex);
    return std::find(g_vouchers.begin(), g_vouchers.end(), std::make_pair(code, value)) != g_vouchers.end();
}
