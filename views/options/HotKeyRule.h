// Which hot keys the hot-key dialog accepts, window-free.
#pragma once
#include <windows.h>

// A key with at least one of Ctrl, Alt and Shift (the hot-key control's HOTKEYF_ flags). The
// extended-key flag alone is no modifier: an arrow key by itself is refused like a letter.
BOOL IsValidHotKey(WORD virtualKey, WORD modifiers);
