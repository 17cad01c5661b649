// Paths handed over by the build, which runs on the host, turned into ones we can open.
#include "tools/automation/Automation.h"

#include <algorithm>

namespace qx::auto_ {

std::wstring HostPathToWindows(std::string_view hostPath)
{
    if (hostPath.empty() || hostPath.front() != '/') {
        return FromUtf8(hostPath);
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
    std::wstring path = L"Z:" + FromUtf8(hostPath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

}  // namespace qx::auto_
