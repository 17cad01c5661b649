#pragma once
#include <windows.h>

// Helpers on a window's child found by control id. Each returns FALSE, doing nothing, when
// the child does not exist.
BOOL EnableDlgItem(HWND dialog, int id, BOOL enable);
BOOL IsDlgItemEnabled(HWND dialog, int id);
BOOL ShowDlgItem(HWND dialog, int id, BOOL show);
BOOL FocusDlgItem(HWND dialog, int id);
// Sends the message; the result tells only whether the child exists.
BOOL SendDlgItemMsg(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
