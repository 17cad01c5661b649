// The buttons' words of the options view's dialogs (hot key, number), from the language tables.
#pragma once

#include <windows.h>

inline constexpr UINT kOptionsDialogOk = 50002;
inline constexpr UINT kOptionsDialogCancel = 50003;
inline constexpr UINT kOptionsDialogHelp = 50005;
