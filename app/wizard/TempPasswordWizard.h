// The temporary-password wizard: generates (mode 0) or verifies (mode 1) a temporary password
// for a folder; path may be empty, the wizard then asks for the folder.
#pragma once
#include <windows.h>

int RunTempPasswordWizard(HWND parent, int mode, const wchar_t* path);
