#include "platform/core/CSWnd.h"

#include "platform/classlib/Exceptions.h"

#include <commctrl.h>

namespace {

// One subclass id for every CSWnd: the object itself is the reference data.
constexpr UINT_PTR kSubclassId = 0x51C5;

} // namespace

CSWnd::~CSWnd() {
    Unsubclass();
}

BOOL CSWnd::Subclass(HWND window) {
    if (!window || !::IsWindow(window) || hwnd_)
        return FALSE;
    if (!::SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return FALSE;
    hwnd_ = window;
    return TRUE;
}

void CSWnd::Unsubclass() {
    if (hwnd_) {
        ::RemoveWindowSubclass(hwnd_, SubclassProc, kSubclassId);
        hwnd_ = nullptr;
    }
}

BOOL CSWnd::OnWndMessage(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

LRESULT CSWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return hwnd_ ? ::DefSubclassProc(hwnd_, message, wParam, lParam) : 0;
}

LRESULT CALLBACK CSWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<CSWnd*>(data);
    LRESULT result = 0;
    if (message == WM_NCDESTROY) {
        // The window goes: let it finish, then forget it.
        result = ::DefSubclassProc(window, message, wParam, lParam);
        ::RemoveWindowSubclass(window, SubclassProc, kSubclassId);
        self->hwnd_ = nullptr;
        return result;
    }
    try {
        if (self->OnWndMessage(message, wParam, lParam, &result))
            return result;
    } catch (...) {
        // No exception may unwind into the control's caller: it is reported, and the message
        // left to the control's own handling.
        AfxReportCurrentException();
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

BOOL CSWndEx::OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return CSWnd::OnWndMessage(message, wParam, lParam, result);
}
