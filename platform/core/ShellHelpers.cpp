#include "platform/core/ShellHelpers.h"

#include "platform/core/KeyNames.h"

#include "platform/core/CSMenu.h"
#include "platform/core/TextBuffer.h"
#include "platform/prompt/Placement.h"

#include <commctrl.h>
#include <shlwapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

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
    void* block = ::GlobalLock(memory);
    if (!block) {
        ::GlobalFree(memory);
        return FALSE;
    }
    memcpy(block, text, bytes);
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
    // The console's one rule for where a window opens: over its owner, inside the work area.
    qx::prompt::CentreOver(window, owner && ::IsWindow(owner) ? owner : nullptr);
}

BOOL GetHotKeyName(wchar_t* out, int size, WORD virtualKey, WORD modifiers) {
    if (!out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    if (!virtualKey)
        return TRUE;
    std::wstring name;
    if (modifiers & HOTKEYF_CONTROL)
        name += qx::core::KeyNameOf(L"Ctrl") + L"+";
    if (modifiers & HOTKEYF_SHIFT)
        name += qx::core::KeyNameOf(L"Shift") + L"+";
    if (modifiers & HOTKEYF_ALT)
        name += qx::core::KeyNameOf(L"Alt") + L"+";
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

BOOL GetComputerFolderName(wchar_t* out, int size) {
    if (!out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    LPITEMIDLIST computer = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer)))
        return FALSE;
    SHFILEINFOW info = {};
    const bool ok = ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(computer), 0, &info, sizeof info,
                                     SHGFI_PIDL | SHGFI_DISPLAYNAME) && info.szDisplayName[0];
    ::CoTaskMemFree(computer);
    return ok && qx::core::CopyWhole(info.szDisplayName, out, static_cast<size_t>(size));
}

BOOL BrowseForRunningModule(HWND owner, HICON /*icon*/, wchar_t* out, const wchar_t* exclude, int /*reserved*/) {
    if (!out)
        return FALSE;
    // The names not offered, upper-cased, each between bars: "|QXA64|QX64|".
    std::wstring skip = L"|" + std::wstring(exclude ? exclude : L"") + L"|";
    ::CharUpperBuffW(skip.data(), static_cast<DWORD>(skip.size()));
    std::vector<std::wstring> paths;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot != INVALID_HANDLE_VALUE) {
        PROCESSENTRY32W entry = {sizeof entry};
        for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry)) {
            HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
            if (!process)
                continue;
            wchar_t path[MAX_PATH] = {};
            DWORD chars = MAX_PATH;
            if (::QueryFullProcessImageNameW(process, 0, path, &chars)) {
                std::wstring name = PathFindFileNameW(path);
                const size_t dot = name.rfind(L'.');
                if (dot != std::wstring::npos)
                    name.resize(dot);
                ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
                const bool listed = std::any_of(paths.begin(), paths.end(),
                                                [&](const std::wstring& p) { return _wcsicmp(p.c_str(), path) == 0; });
                if (!listed && skip.find(L"|" + name + L"|") == std::wstring::npos)
                    paths.emplace_back(path);
            }
            ::CloseHandle(process);
        }
        ::CloseHandle(snapshot);
    }
    std::sort(paths.begin(), paths.end(),
              [](const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) < 0; });
    CSMenu menu;
    if (paths.empty() || !menu.CreatePopup())
        return FALSE;
    for (size_t i = 0; i < paths.size(); ++i)
        menu.AppendItem(static_cast<UINT>(i + 1), paths[i].c_str());
    const UINT chosen = menu.Track(owner);
    if (chosen == 0 || chosen > paths.size())
        return FALSE;
    return qx::core::CopyWhole(paths[chosen - 1], out, 264) ? TRUE : FALSE;
}

BOOL ShouldUseViewBar() {
    return TRUE;
}
