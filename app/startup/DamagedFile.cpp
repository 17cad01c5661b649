#include "app/startup/DamagedFile.h"

#include <windows.h>

std::wstring DamagedFilePathOf(const std::wstring& path, int number)
{
    const size_t slash = path.find_last_of(L"\\/");
    const size_t dot = path.find_last_of(L'.');
    const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    const std::wstring stem = hasExtension ? path.substr(0, dot) : path;
    const std::wstring extension = hasExtension ? path.substr(dot) : std::wstring();
    std::wstring suffix = L"-damaged";
    if (number > 1)
        suffix += L"-" + std::to_wstring(number);
    return stem + suffix + extension;
}

std::wstring SetAsideDamagedFile(const std::wstring& path)
{
    if (path.empty() || ::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return {};
    // A name taken by an earlier damaged file is never replaced.
    for (int number = 1; number < 100; ++number) {
        const std::wstring target = DamagedFilePathOf(path, number);
        if (::MoveFileExW(path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
            return target;
        if (::GetLastError() != ERROR_ALREADY_EXISTS && ::GetLastError() != ERROR_FILE_EXISTS)
            return {};
    }
    return {};
}
