// Hot-key control wrapper: a key with its modifier flags (HOTKEYF_SHIFT, _CONTROL, _ALT, _EXT).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/Wnd.h"

class CHotKeyCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHotKeyCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(HOTKEY_CLASSW, nullptr, style, rect, parent, id);
    }

    // The virtual key in the low byte, the modifier flags in the high byte.
    DWORD GetHotKey() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, HKM_GETHOTKEY, 0, 0)); }
    void GetHotKey(WORD& virtualKey, WORD& modifiers) const
    {
        DWORD value = GetHotKey();
        virtualKey = LOBYTE(LOWORD(value));
        modifiers = HIBYTE(LOWORD(value));
    }
    void SetHotKey(WORD virtualKey, WORD modifiers)
    {
        ::SendMessageW(m_hWnd, HKM_SETHOTKEY, MAKEWORD(virtualKey, modifiers), 0);
    }
    // Combinations (HKCOMB_) that are not allowed, and the modifiers used in their place.
    void SetRules(WORD invalidCombinations, WORD modifiers)
    {
        ::SendMessageW(m_hWnd, HKM_SETRULES, invalidCombinations, MAKELPARAM(modifiers, 0));
    }
};
