#include "platform/util/FileUtil.h"

#include "platform/util/PathUtil.h"

#include <string>

static DWORD AttributesOf(const wchar_t* path)
{
    if (!path || !*path)
        return INVALID_FILE_ATTRIBUTES;
    std::wstring p = path;
    // "C:" alone names the drive's current folder; the root is meant.
    if (IsDrivePath(path) && p.size() == 2)
        p += L'\\';
    return ::GetFileAttributesW(p.c_str());
}

BOOL FileExists(const wchar_t* path)
{
    DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL FolderExists(const wchar_t* path)
{
    DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL FileOrFolderExists(const wchar_t* path)
{
    return AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

BOOL DriveExists(const wchar_t* path)
{
    if (!path)
        return FALSE;
    int drive = GetDrive(path[0]);
    if (drive < 0 || path[1] != L':')
        return FALSE;
    return (::GetLogicalDrives() >> drive) & 1;
}

BOOL IsFolderHasSubfolders(const wchar_t* path)
{
    wchar_t pattern[MAX_PATH];
    if (!MakePath(pattern, path, L"*", nullptr, MAX_PATH))
        return FALSE;
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileExW(pattern, FindExInfoBasic, &data, FindExSearchLimitToDirectories, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return FALSE;
    BOOL found = FALSE;
    do
    {
        DWORD attributes = data.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            wcscmp(data.cFileName, L".") != 0 && wcscmp(data.cFileName, L"..") != 0)
            found = TRUE;
    } while (!found && ::FindNextFileW(find, &data));
    ::FindClose(find);
    return found;
}
