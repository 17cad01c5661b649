#include "platform/util/PostCommand.h"

#include <cwchar>

BOOL PostCommand(HWND wnd, UINT commandId, HWND control, UINT notifyCode)
{
    if (!wnd)
        return FALSE;
    WPARAM wParam = MAKEWPARAM(static_cast<WORD>(commandId), static_cast<WORD>(notifyCode));
    return ::PostMessageW(wnd, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
}

BOOL PostMsg(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!wnd)
        return FALSE;
    return ::PostMessageW(wnd, message, wParam, lParam);
}

BOOL SimulateButton(HWND wnd, UINT id)
{
    if (!wnd)
        return FALSE;
    // Only a real button of that id is named as the sender; any other child with the id (a list
    // whose links send ids from its own) is left out, so the command is not taken for its
    // notification.
    HWND button = ::GetDlgItem(wnd, static_cast<int>(static_cast<WORD>(id)));
    wchar_t className[16] = L"";
    if (button && (!::GetClassNameW(button, className, ARRAYSIZE(className)) || _wcsicmp(className, L"Button") != 0))
        button = nullptr;
    return PostCommand(wnd, id, button, BN_CLICKED);
}
