// The shell's special folders (desktop, Program Files, ...) by their CSIDL number.
#pragma once

#include <windows.h>
#include <shtypes.h>

// The folder's path into out (MAX_PATH characters). FALSE, with out empty, when the shell cannot
// resolve it.
BOOL GetSpecialFolderPath(HWND owner, int csidl, wchar_t* out);

// Frees an item list the shell handed out; null is allowed.
void FreePIDL(LPITEMIDLIST pidl);
