// Window classes registered for the class library's windows.
#include "platform/classlib/Wnd.h"

#include "platform/classlib/ThreadState.h"
#include "platform/classlib/WinApp.h"

#include <cwchar>

BOOL AfxRegisterClass(WNDCLASSW* lpWndClass)
{
    WNDCLASSW existing{};
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClassW(lpWndClass) != 0;
}

LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // The name tells the properties apart, so asking twice for the same class gives the same name.
    wchar_t* name = qx::classlib::CurrentThreadState().classNameBuffer;
    HINSTANCE instance = AfxGetInstanceHandle();
    std::swprintf(name, 128, L"Qx:%p:%x:%p:%p:%p", static_cast<void*>(instance), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));

    WNDCLASSW wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcW;   // the creation hook puts each window's own procedure in
    wc.hInstance = instance;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc))
        return nullptr;
    return name;
}

namespace {

LPCWSTR RegisterNamed(LPCWSTR name, UINT style, HBRUSH background)
{
    WNDCLASSW wc{};
    wc.style = style;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    AfxRegisterClass(&wc);
    return name;
}

} // namespace

LPCWSTR AfxDefaultWndClass()
{
    return RegisterNamed(L"QxClassLibWnd", CS_DBLCLKS, nullptr);
}

LPCWSTR AfxFrameOrViewWndClass()
{
    return RegisterNamed(L"QxClassLibFrameOrView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                         reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}
