// Paths handed over by the build, which runs on the host, turned into ones we can open.
#include "tools/automation/Automation.h"

#include <algorithm>

namespace qx::auto_ {

namespace {

std::wstring Widen(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0);
    std::wstring wide(length, L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

}  // namespace

std::wstring HostPathToWindows(std::string_view hostPath)
{
    if (hostPath.empty() || hostPath.front() != '/') {
        return Widen(hostPath);
    }
    // Wine knows its own drive mapping and offers it to programs; ask it first.
    using DosNameFn = LPWSTR(CDECL*)(LPCSTR);
    auto dosName = reinterpret_cast<DosNameFn>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (dosName) {
        const std::string path(hostPath);
        if (LPWSTR converted = dosName(path.c_str())) {
            std::wstring result = converted;
            ::HeapFree(::GetProcessHeap(), 0, converted);
            return result;
        }
    }
    // Wine maps the host's root to Z: by default.
    std::wstring path = L"Z:" + Widen(hostPath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

}  // namespace qx::auto_
