#include "platform/core/WindowHelpers.h"

#include "platform/core/CoreMessages.h"
#include "platform/core/Folders.h"
#include "platform/core/Messages.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <string>

namespace {

constexpr UINT_PTR kMouseOutTimer = 0x7A01;

void CALLBACK MouseOutTimer(HWND window, UINT, UINT_PTR id, DWORD) {
    POINT point;
    ::GetCursorPos(&point);
    RECT rect;
    ::GetWindowRect(window, &rect);
    if (::PtInRect(&rect, point) && ::WindowFromPoint(point) == window)
        return;
    ::KillTimer(window, id);
    // The pointer left the window, or another window (a dialog) now lies between them: the
    // window is asked about a point outside it, so it lets go of what the pointer was over.
    if (::PtInRect(&rect, point)) {
        point.x = rect.left - 1;
        point.y = rect.top - 1;
    }
    LRESULT hit = ::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    ::SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hit, WM_MOUSEMOVE));
}

} // namespace

void PaintRect(HDC dc, const RECT* rect, COLORREF color) {
    if (!dc || !rect)
        return;
    COLORREF old = ::SetBkColor(dc, color);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(dc, old);
}

BOOL IsKeyPressed(int virtualKey) {
    return (::GetKeyState(virtualKey) & 0x8000) != 0;
}

int GetWndTextWidth(HWND window, const wchar_t* text) {
    if (!window)
        return 0;
    std::wstring own;
    if (!text) {
        own.resize(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1);
        own.resize(static_cast<size_t>(::GetWindowTextW(window, own.data(), static_cast<int>(own.size()))));
        text = own.c_str();
    }
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return size.cx;
}

DWORD GetVerDll_ComCtl32() {
    HMODULE module = ::GetModuleHandleW(L"comctl32.dll");
    if (!module)
        return 0;
    auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(::GetProcAddress(module, "DllGetVersion")));
    DLLVERSIONINFO info = {sizeof info};
    if (!getVersion || FAILED(getVersion(&info)))
        return 0x400;  // the oldest version, which has no DllGetVersion
    return info.dwMajorVersion << 8 | (info.dwMinorVersion & 0xFF);
}

BOOL MySHAutoComplete(HWND edit, DWORD flags) {
    return edit && SUCCEEDED(::SHAutoComplete(edit, flags));
}

HWND GetComboListBox(HWND combo) {
    COMBOBOXINFO info = {sizeof info};
    return combo && ::GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

void CatchMouseOut(HWND window) {
    if (window)
        ::SetTimer(window, kMouseOutTimer, 100, MouseOutTimer);
}

BOOL CSHtmlHelp(HWND owner, const wchar_t* page, int command, int data) {
    wchar_t file[MAX_PATH];
    if (!GetLocalPath(L"QX.chm", file))
        return FALSE;
    // The viewer would open nothing and say nothing: the user is told which file is missing.
    if (::GetFileAttributesW(file) == INVALID_FILE_ATTRIBUTES) {
        MsgFmt(owner, MB_OK | MB_ICONINFORMATION, qx::core::kMsgHelpFileMissing, file);
        return FALSE;
    }
    std::wstring target = file;
    if (page && *page)
        target += std::wstring(L"::/") + page;
    using HtmlHelpProc = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
    static HMODULE viewer = ::LoadLibraryW(L"hhctrl.ocx");
    auto htmlHelp = viewer ? reinterpret_cast<HtmlHelpProc>(
                                 reinterpret_cast<void*>(::GetProcAddress(viewer, "HtmlHelpW")))
                           : nullptr;
    if (!htmlHelp)
        return FALSE;
    (void)data;
    return htmlHelp(owner, target.c_str(), command ? static_cast<UINT>(command) : 0 /* HH_DISPLAY_TOPIC */, 0) != nullptr;
}

CSIconForDlg::~CSIconForDlg() {
    if (big_)
        ::DestroyIcon(big_);
    if (small_)
        ::DestroyIcon(small_);
}

BOOL CSIconForDlg::Set(HWND dialog, HICON big, HICON small) {
    if (!dialog || !big)
        return FALSE;
    if (big_)
        ::DestroyIcon(big_);
    if (small_)
        ::DestroyIcon(small_);
    big_ = big;
    small_ = small;
    ::SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_));
    ::SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_ ? small_ : big_));
    return TRUE;
}

BOOL CSIconForDlg::Init(HWND dialog, int kind) {
    if (kind != 1)
        return FALSE;
    // The program's first icon group is its main icon.
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(instance, path, MAX_PATH);
    HICON big = nullptr, small = nullptr;
    if (::ExtractIconExW(path, 0, &big, &small, 1) == 0)
        return FALSE;
    return Set(dialog, big, small);
}

BOOL CSIconForDlg::InitEx(HWND dialog, UINT iconId) {
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    auto big = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), 0));
    auto small = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                                 ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
    return Set(dialog, big, small);
}
