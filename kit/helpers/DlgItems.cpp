#include "kit/helpers/DlgItems.h"

#include "platform/core/ReadingOrder.h"

#include <string>

BOOL EnableDlgItem(HWND dialog, int id, BOOL enable)
{
    HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    ::EnableWindow(item, enable);
    return TRUE;
}

BOOL IsDlgItemEnabled(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    return item != nullptr && ::IsWindowEnabled(item);
}

BOOL IsDlgItemChecked(HWND dialog, int id)
{
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

BOOL ShowDlgItem(HWND dialog, int id, BOOL show)
{
    HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    return TRUE;
}

BOOL FocusDlgItem(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    ::SetFocus(item);
    return TRUE;
}

BOOL SendDlgItemMsg(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    ::SendMessageW(item, message, wParam, lParam);
    return TRUE;
}

BOOL KeepDlgItemLeftToRight(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    qx::core::KeepLeftToRight(item);
    return TRUE;
}

BOOL KeepDlgItemUnmirrored(HWND dialog, int id)
{
    HWND item = ::GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    const LONG_PTR exStyle = ::GetWindowLongPtrW(item, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYOUTRTL))
        return TRUE;
    // An edit box takes its alignment when it is made: it is made again in its place, with its
    // size, font, text and place in the tab order.
    wchar_t kind[32] = {};
    ::GetClassNameW(item, kind, ARRAYSIZE(kind));
    RECT rect{};
    ::GetWindowRect(item, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    const int length = ::GetWindowTextLengthW(item);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    ::GetWindowTextW(item, text.data(), length + 1);
    const DWORD style = (static_cast<DWORD>(::GetWindowLongPtrW(item, GWL_STYLE)) & ~ES_CENTER) | ES_RIGHT;
    const DWORD newExStyle =
        (static_cast<DWORD>(exStyle) & ~WS_EX_LAYOUTRTL) | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(item, WM_GETFONT, 0, 0));
    HWND remade = ::CreateWindowExW(newExStyle, kind, text.c_str(), style, rect.left, rect.top,
                                    rect.right - rect.left, rect.bottom - rect.top, dialog,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                    reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
    if (remade == nullptr)
        return FALSE;
    // A child takes its parent's layout when it is made; it is taken back.
    ::SetWindowLongPtrW(remade, GWL_EXSTYLE, newExStyle);
    ::SendMessageW(remade, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::SetWindowPos(remade, item, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::DestroyWindow(item);
    return TRUE;
}
