#include "platform/core/PathServices.h"

#include "platform/core/TextBuffer.h"

#include <winnetwk.h>

#include <cwchar>
#include <string>

struct ModulePathMap {
    std::wstring devices[26];  // the device of each drive letter, empty when none
};

namespace {

constexpr size_t kDeviceChars = 264;

std::wstring Expand(const wchar_t* path) {
    DWORD n = ::ExpandEnvironmentStringsW(path, nullptr, 0);
    if (n == 0)
        return path;
    std::wstring out(n, L'\0');
    n = ::ExpandEnvironmentStringsW(path, out.data(), n);
    out.resize(n ? n - 1 : 0);
    return out;
}

int DriveIndex(wchar_t c) {
    if (c >= L'a' && c <= L'z')
        return c - L'a';
    if (c >= L'A' && c <= L'Z')
        return c - L'A';
    return -1;
}

} // namespace

ModulePathMap* CreateModulePathMap() {
    auto* map = new ModulePathMap;
    const DWORD drives = ::GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(drives & (1u << i)))
            continue;
        const wchar_t name[3] = {static_cast<wchar_t>(L'A' + i), L':', 0};
        wchar_t device[MAX_PATH] = {};
        if (::QueryDosDeviceW(name, device, MAX_PATH))
            map->devices[i] = device;
    }
    return map;
}

void DeleteModulePathMap(ModulePathMap* map) {
    delete map;
}

BOOL ModuleDosToDevicePath(wchar_t* out, const wchar_t* path, const ModulePathMap* map) {
    if (!out)
        return FALSE;
    out[0] = L'\0';
    if (!path)
        return FALSE;
    const std::wstring full = Expand(path);
    std::wstring result = full;
    if (full.size() >= 2 && full[1] == L':' && DriveIndex(full[0]) >= 0) {
        const int drive = DriveIndex(full[0]);
        std::wstring device;
        if (map)
            device = map->devices[drive];
        if (device.empty()) {
            const wchar_t name[3] = {full[0], L':', 0};
            wchar_t buffer[MAX_PATH] = {};
            if (::QueryDosDeviceW(name, buffer, MAX_PATH))
                device = buffer;
        }
        if (device.empty())
            return FALSE;  // a drive the system does not know
        result = device + full.substr(2);
    } else if (full.size() > 2 && (full[0] == L'\\' || full[0] == L'/') && (full[1] == L'\\' || full[1] == L'/')) {
        result = L"\\Device\\Mup" + full.substr(1);
    }
    for (wchar_t& c : result)
        if (c == L'/')
            c = L'\\';
    return qx::core::CopyWhole(result, out, kDeviceChars) ? TRUE : FALSE;
}

BOOL ResolveNetDrivePath(wchar_t* path) {
    if (!path || DriveIndex(path[0]) < 0 || path[1] != L':')
        return FALSE;
    const wchar_t drive[3] = {path[0], L':', 0};
    wchar_t remote[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (::WNetGetConnectionW(drive, remote, &size) != NO_ERROR || !remote[0])
        return FALSE;
    std::wstring resolved = std::wstring(remote) + (path + 2);
    if (resolved.size() >= MAX_PATH)
        return FALSE;
    wmemcpy(path, resolved.c_str(), resolved.size() + 1);
    return TRUE;
}

BOOL ShortToLFN(wchar_t* path) {
    if (!path || !*path)
        return FALSE;
    wchar_t longPath[MAX_PATH] = {};
    const DWORD n = ::GetLongPathNameW(path, longPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    wmemcpy(path, longPath, n + 1);
    return TRUE;
}

const wchar_t* FindNameExt(const wchar_t* path) {
    if (!path)
        return nullptr;
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'\\' || *p == L'/')
            name = p + 1;
    return name;
}

const wchar_t* GetInvalidFileNameChars() {
    return L"\\/:*?\"<>|";
}

BOOL IsValidFileName(const wchar_t* name) {
    if (!name || !*name)
        return FALSE;
    const size_t n = wcslen(name);
    if (n > 255 || wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0)
        return FALSE;
    if (name[n - 1] == L' ' || name[n - 1] == L'.')
        return FALSE;
    for (const wchar_t* p = name; *p; ++p)
        if (*p < 0x20 || wcschr(GetInvalidFileNameChars(), *p))
            return FALSE;
    return TRUE;
}

BOOL IsValidFolderName(const wchar_t* name) {
    return IsValidFileName(name);
}

BOOL IsValidAltFileName(const wchar_t* name) {
    if (!name || !*name)
        return TRUE;
    const wchar_t* dot = wcschr(name, L'.');
    const size_t base = dot ? static_cast<size_t>(dot - name) : wcslen(name);
    const size_t ext = dot ? wcslen(dot + 1) : 0;
    if (base == 0 || base > 8 || ext > 3 || (dot && (ext == 0 || wcschr(dot + 1, L'.'))))
        return FALSE;
    for (const wchar_t* p = name; *p; ++p) {
        if (*p == L'.')
            continue;
        if (*p <= L' ' || *p > 0x7E || wcschr(L"\\/:*?\"<>|+,;=[]", *p))
            return FALSE;
    }
    return TRUE;
}
