#include "app/startup/BackupFolder.h"

#include "platform/util/FileEnum.h"

#include <windows.h>

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool IsDriveLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

} // namespace

std::wstring BackupFolderOf(const std::wstring& programFolder)
{
    std::wstring folder = programFolder;
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    if (!IsRemovableFolderPath(folder))
        return {};
    return folder + L"-backup";
}

bool IsRemovableFolderPath(const std::wstring& path)
{
    size_t rest = 0;   // where the parts below the root begin
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == L':' && IsSeparator(path[2])) {
        rest = 3;
    } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // \\server\share\ is the root of a share; "\\?\" and "\\.\" device forms are refused.
        if (path.size() > 2 && (path[2] == L'?' || path[2] == L'.'))
            return false;
        size_t server = path.find_first_of(L"\\/", 2);
        if (server == std::wstring::npos || server == 2)
            return false;
        size_t share = path.find_first_of(L"\\/", server + 1);
        if (share == std::wstring::npos || share == server + 1)
            return false;
        rest = share + 1;
    } else {
        return false;
    }
    bool hasPart = false;
    size_t start = rest;
    for (size_t i = rest; i <= path.size(); ++i) {
        if (i < path.size() && !IsSeparator(path[i]))
            continue;
        const std::wstring part = path.substr(start, i - start);
        if (part == L"." || part == L"..")
            return false;
        if (!part.empty())
            hasPart = true;
        start = i + 1;
    }
    return hasPart && path.find(L':', 2) == std::wstring::npos;
}

bool RemoveBackupFolder(const std::wstring& path)
{
    if (!IsRemovableFolderPath(path))
        return false;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return true;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // A linked folder goes as a link; what it points to stays untouched.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return ::RemoveDirectoryW(path.c_str()) != FALSE;
    DeleteAllInFolder(path.c_str());
    return ::RemoveDirectoryW(path.c_str()) != FALSE;
}
