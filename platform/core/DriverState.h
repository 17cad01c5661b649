// The driver and its protection. The driver keeps its state where every process sees it (the
// machine's registry: loaded, registered for start-up, protection on or off, the image last
// applied); these calls read and change it. When the protection goes on or off, every running
// console's main window gets the product's message with code 6.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Loads the driver (and starts the monitor with it). imageReady, when given, receives 1 when the
// working folder already holds a protection image, else 0. FALSE, after a message, when the
// driver cannot be loaded.
BOOL LoadMyDriver(HWND owner, int* imageReady);
// TRUE while the driver is loaded.
BOOL IsDriverLoaded(int scope);
// Non-zero while the protection is on.
int IsEnabledProtection(void* reserved);
// Switches the protection on (applying the working folder's image) or off. FALSE when the
// driver is not loaded or the image is malformed; the state then stays as it was.
BOOL DoEnableProtection(int state, void* reserved);
// Makes the running protection read the image "QX" in the working folder. FALSE, after a
// message, when the image is missing or malformed; what was applied before stays in effect.
BOOL DoApplyProtection();
// Switches the protection off and unloads the driver; mode 1 also stops the monitor.
BOOL DoUnload(HWND frame, int mode);
// TRUE when the driver and the monitor are registered to start with Windows.
BOOL IsRegisteredDriverAndMonitor(int scope);
// Adds (on) or removes the Lock/Unlock commands of the Windows shortcut menu.
BOOL ProcessCtxMenu(int scope, int on);

// Locks every password-protected folder that a password opened; FALSE while the protection is
// off.
BOOL DoLockAll();
// The unlock list: folders whose network passwords the unlock program (GetUnlockExe) serves.
// Operation 1 adds the path, 0 removes it.
BOOL DoUnlockExe(HWND owner, const wchar_t* path, const wchar_t* unlockExe, int operation);
BOOL ClearAllUnlockExe(HWND owner);
// The unlock program's full path.
const wchar_t* GetUnlockExe();

namespace qx::core {

// The paths of the unlock list.
std::vector<std::wstring> GetUnlockList();

// Where the driver's state lives (HKLM).
std::wstring DriverStateKey();

// The image the protection applied last.
struct AppliedImage {
    DWORD count = 0;        // how many times an image was applied
    DWORD size = 0;
    DWORD folders = 0;
    DWORD users = 0;
    std::wstring options;
};
AppliedImage GetAppliedImage();

// The whole state back to "never installed": for setup and for tests.
void ResetDriverState();

// The registration mode last given to MyDriver::Register, and whether the shortcut-menu
// commands are on.
DWORD GetDriverRegistrationMode();
BOOL IsShellMenuOn();

// A machine where the driver cannot load (a failed install): LoadMyDriver then fails.
void SetDriverUnavailable(BOOL unavailable);

} // namespace qx::core
