// The system's own, localised text for an error code, as the message boxes show a cause.
#pragma once
#include <windows.h>

#include <string>

// Without the closing line break; the code as a number when the system has no text for it.
std::wstring SystemErrorText(DWORD error);
