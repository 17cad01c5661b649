#include "kit/helpers/DlgItems.h"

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
    // A combo box keeps its own layout (its button where the page puts it); its edit box reads.
    if (HWND edit = ::FindWindowExW(item, nullptr, L"Edit", nullptr))
        item = edit;
    const LONG_PTR exStyle = ::GetWindowLongPtrW(item, GWL_EXSTYLE);
    ::SetWindowLongPtrW(item, GWL_EXSTYLE, exStyle & ~(WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR));
    ::InvalidateRect(item, nullptr, TRUE);
    return TRUE;
}
