#include "platform/util/WindowUtil.h"

#include <cwchar>

BOOL SetWndSize(HWND wnd, int width, int height)
{
    if (!wnd)
        return FALSE;
    return ::SetWindowPos(wnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWndSize(HWND wnd, const SIZE& size)
{
    return SetWndSize(wnd, size.cx, size.cy);
}

static BOOL ModifyLong(HWND wnd, int index, DWORD remove, DWORD add, UINT swpFlags)
{
    if (!wnd)
        return FALSE;
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(wnd, index));
    DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrW(wnd, index, static_cast<LONG_PTR>(changed));
    if (swpFlags)
        ::SetWindowPos(wnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return TRUE;
}

BOOL ModifyWndStyle(HWND wnd, DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyLong(wnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL ModifyWndExStyle(HWND wnd, DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyLong(wnd, GWL_EXSTYLE, remove, add, swpFlags);
}

SIZE GetTextSizeForWindow(HWND wnd, const wchar_t* text)
{
    SIZE size{0, 0};
    if (!text)
        return size;
    HDC dc = ::GetDC(wnd);
    if (!dc)
        return size;
    HFONT font = wnd ? reinterpret_cast<HFONT>(::SendMessageW(wnd, WM_GETFONT, 0, 0)) : nullptr;
    HGDIOBJ old = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    ::GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(wnd, dc);
    return size;
}

BOOL SetWndPos(HWND wnd, const RECT& rect, UINT flags)
{
    if (!wnd)
        return FALSE;
    return ::SetWindowPos(wnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                          SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

POINT MousePOINT()
{
    POINT point{0, 0};
    ::GetCursorPos(&point);
    return point;
}

int ProcessAllMessages(HWND wnd)
{
    int count = 0;
    MSG msg;
    while (::PeekMessageW(&msg, wnd, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
        ++count;
    }
    return count;
}
