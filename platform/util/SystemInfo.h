// What kind of Windows the console runs on.
#pragma once

#include <windows.h>

// Windows of the NT family (every Windows the console runs on).
BOOL WinNT();
// Windows XP or later.
BOOL WinXP();
// Windows Vista or later.
BOOL WinVista();
// A 32-bit process on 64-bit Windows.
BOOL IsWow64();
// The process runs with the administrators' rights (elevated, where Windows splits them off).
BOOL IsPowerUser();
// Wine, not Windows, runs the console: the seams where the two behave apart ask this.
bool RunsUnderWine();
