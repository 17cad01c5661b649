#pragma once
#include <windows.h>

// Helpers on a window's child found by control id. Each returns FALSE, doing nothing, when
// the child does not exist.
BOOL EnableDlgItem(HWND dialog, int id, BOOL enable);
BOOL IsDlgItemEnabled(HWND dialog, int id);
BOOL ShowDlgItem(HWND dialog, int id, BOOL show);
BOOL FocusDlgItem(HWND dialog, int id);
// TRUE only for a check box or radio button that is checked (not for one that is indeterminate).
BOOL IsDlgItemChecked(HWND dialog, int id);
// Sends the message; the result tells only whether the child exists.
BOOL SendDlgItemMsg(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// Lays the child out and reads it left to right whatever its parent's layout: for texts that
// are Latin by nature (a password, a path), which a mirrored edit box would show reversed. Of a
// combo box, only its edit box.
BOOL KeepDlgItemLeftToRight(HWND dialog, int id);
// In a mirrored window: lays the child out left to right but keeps it reading and aligned right
// to left, for an edit box whose text mixes the language's words with Latin ones (a password, a
// date), which a mirrored edit box under Wine shows reversed. Elsewhere it does nothing.
BOOL KeepDlgItemUnmirrored(HWND dialog, int id);
