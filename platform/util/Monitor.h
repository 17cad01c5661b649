// What the utility library passes on to the product's monitor process.
#pragma once

#include <windows.h>

// Where the monitor reads the options the console hands it.
inline constexpr const wchar_t* kMonitorOptionsKey = L"HKLM\\Software\\Tavelor\\QXD";
inline constexpr const wchar_t* kMonitorNoUnlockValue = L"NoUnlockButton";

// Tells the monitor whether the Unlock button of password-protected folders is turned off
// (non-zero) or shown (0). The value is kept for the monitor, which reads it whenever it shows a
// locked folder. FALSE when it could not be stored.
BOOL TarnwickMon_UpdateOptions(int unlockButtonOff);
