#include "views/options/HotKeyRule.h"

#include <commctrl.h>

BOOL IsValidHotKey(WORD virtualKey, WORD modifiers)
{
    return virtualKey != 0 && (modifiers & (HOTKEYF_CONTROL | HOTKEYF_ALT | HOTKEYF_SHIFT)) != 0;
}
