#include "platform/core/ShellHelpers.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <cwchar>

iShellFolder::~iShellFolder() {
    if (folder_)
        folder_->Release();
}

BOOL iShellFolder::Bind(LPCITEMIDLIST folder) {
    if (folder_) {
        folder_->Release();
        folder_ = nullptr;
    }
    IShellFolder* desktop = nullptr;
    if (FAILED(::SHGetDesktopFolder(&desktop)))
        return FALSE;
    if (!folder || !folder->mkid.cb) {
        folder_ = desktop;
        return TRUE;
    }
    HRESULT hr = desktop->BindToObject(folder, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder_));
    desktop->Release();
    return SUCCEEDED(hr) && folder_;
}

ULONG iShellFolder::GetAttributes(LPCITEMIDLIST child, ULONG mask) const {
    if (!folder_ || !child)
        return 0;
    ULONG attributes = mask;
    return SUCCEEDED(folder_->GetAttributesOf(1, &child, &attributes)) ? attributes & mask : 0;
}

BOOL iShellFolder::GetDisplayName(LPCITEMIDLIST child, DWORD flags, wchar_t* out, int size) const {
    if (!out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    STRRET name = {};
    if (!folder_ || !child || FAILED(folder_->GetDisplayNameOf(child, flags, &name)))
        return FALSE;
    return SUCCEEDED(::StrRetToBufW(&name, child, out, static_cast<UINT>(size)));
}

iEnumIDList::~iEnumIDList() {
    if (list_)
        list_->Release();
}

BOOL iEnumIDList::Start(const iShellFolder& folder, HWND owner, DWORD flags) {
    if (list_) {
        list_->Release();
        list_ = nullptr;
    }
    return folder.Get() && folder.Get()->EnumObjects(owner, flags, &list_) == S_OK && list_;
}

LPITEMIDLIST iEnumIDList::Next() {
    if (!list_)
        return nullptr;
    LPITEMIDLIST item = nullptr;
    ULONG fetched = 0;
    return list_->Next(1, &item, &fetched) == S_OK && fetched == 1 ? item : nullptr;
}

BOOL Clipboard::Clear() {
    if (!::OpenClipboard(owner_))
        return FALSE;
    BOOL ok = ::EmptyClipboard();
    ::CloseClipboard();
    return ok;
}

BOOL Clipboard::AddText(const wchar_t* text) {
    if (!text)
        return FALSE;
    const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return FALSE;
    memcpy(::GlobalLock(memory), text, bytes);
    ::GlobalUnlock(memory);
    if (!::OpenClipboard(owner_)) {
        ::GlobalFree(memory);
        return FALSE;
    }
    const bool ok = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    ::CloseClipboard();
    if (!ok)
        ::GlobalFree(memory);
    return ok;
}

void CenterWindow(HWND window, HWND owner) {
    if (!window)
        return;
    RECT rect, area;
    ::GetWindowRect(window, &rect);
    if (owner && ::IsWindow(owner) && !::IsIconic(owner)) {
        ::GetWindowRect(owner, &area);
    } else {
        MONITORINFO info = {sizeof info};
        ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
        area = info.rcWork;
    }
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    ::SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
                   area.top + (area.bottom - area.top - height) / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetHotKeyName(wchar_t* out, int size, WORD virtualKey, WORD modifiers) {
    if (!out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    if (!virtualKey)
        return TRUE;
    std::wstring name;
    if (modifiers & HOTKEYF_CONTROL)
        name += L"Ctrl+";
    if (modifiers & HOTKEYF_SHIFT)
        name += L"Shift+";
    if (modifiers & HOTKEYF_ALT)
        name += L"Alt+";
    wchar_t key[64] = {};
    const UINT scan = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    LONG lParam = static_cast<LONG>(scan << 16);
    if (modifiers & HOTKEYF_EXT)
        lParam |= 1 << 24;
    if (!scan || !::GetKeyNameTextW(lParam, key, 64)) {
        if ((virtualKey >= L'0' && virtualKey <= L'9') || (virtualKey >= L'A' && virtualKey <= L'Z'))
            key[0] = static_cast<wchar_t>(virtualKey), key[1] = 0;
        else
            swprintf(key, 64, L"#%u", static_cast<unsigned>(virtualKey));
    }
    name += key;
    if (name.size() >= static_cast<size_t>(size))
        return FALSE;
    wmemcpy(out, name.c_str(), name.size() + 1);
    return TRUE;
}

const wchar_t* GetHtmlPageDLL(UINT /*helpId*/) {
    return nullptr;
}

BOOL ShouldUseViewBar() {
    return TRUE;
}
