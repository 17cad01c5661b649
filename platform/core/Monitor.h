// The product's monitor process and the console's window as the core library knows them, and
// the product's registered window message between them.
#pragma once

#include <windows.h>

// Starts the monitor (nothing when it runs). FALSE when it cannot be started.
BOOL RunMonitor(HWND owner, int mode = 0, const wchar_t* arguments = nullptr, void* reserved = nullptr);
BOOL IsMonitorRunning();
void StopMonitor();

namespace qx::core {

// The product's registered window message "TavelorMessage"; the first call registers it.
UINT CompanyMessage();

} // namespace qx::core

// Sends the product's message ("TavelorMessage") with a code and a value to a window of the
// product; 0 when there is no window or it does not answer within two seconds.
LRESULT SendMyCompanyMsg(HWND window, int code, LPARAM value);

// The console's main window, which the core library's notifications go to; null unregisters.
void RegisterAdminWnd(HWND window);
HWND GetAdminWnd();

// Notifications that carry a pointer or end the console are obeyed only when the core library of
// this process sent them: NotifyAdminWnd sends the product's message to the console's main window
// and vouches for exactly that code and value while the window handles it. The same message
// posted by another process carries no voucher.
LRESULT NotifyAdminWnd(int code, LPARAM value);
BOOL IsVouchedNotification(WPARAM code, LPARAM value);
