// The help pages of the console's help ids (dialog ids).
#pragma once

#include <windows.h>

// The page for a help id: the console's own table, else the core library's page, else the
// welcome page. Never null; the texts are constant.
const wchar_t* GetHelpPageForId(UINT helpId);
