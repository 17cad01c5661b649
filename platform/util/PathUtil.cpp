#include "platform/util/PathUtil.h"

#include "platform/util/TextUtil.h"

#include <cwchar>
#include <string>

BOOL AppendBackSlash(wchar_t* path, size_t size)
{
    if (!path)
        return FALSE;
    size_t length = wcslen(path);
    if (length > 0 && IsSep(path[length - 1]))
        return TRUE;
    if (length + 2 > size)
        return FALSE;
    path[length] = L'\\';
    path[length + 1] = L'\0';
    return TRUE;
}

void StripBackSlash(wchar_t* path)
{
    if (!path)
        return;
    size_t length = wcslen(path);
    if (length > 0 && IsSep(path[length - 1]))
        path[length - 1] = L'\0';
}

const wchar_t* FindFileName(const wchar_t* path)
{
    if (!path)
        return nullptr;
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p)
        if (IsSep(*p) || (*p == L':' && p == path + 1))
            name = p + 1;
    return name;
}

void StripFileName(wchar_t* path)
{
    if (!path)
        return;
    path[FindFileName(path) - path] = L'\0';
}

const wchar_t* LocateFileExt(const wchar_t* path)
{
    if (!path)
        return nullptr;
    return wcsrchr(FindFileName(path), L'.');
}

void StripFileExt(wchar_t* path)
{
    if (!path)
        return;
    if (const wchar_t* dot = LocateFileExt(path))
        path[dot - path] = L'\0';
}

static bool IsReservedDeviceName(const wchar_t* name)
{
    static const wchar_t* const reserved[] = {L"CON", L"PRN", L"AUX", L"NUL"};
    // The device names count with any extension ("NUL.txt" is the device too).
    size_t stem = wcscspn(name, L".");
    for (const wchar_t* r : reserved)
        if (stem == 3 && _wcsnicmp(name, r, 3) == 0)
            return true;
    if (stem == 4 && (_wcsnicmp(name, L"COM", 3) == 0 || _wcsnicmp(name, L"LPT", 3) == 0) &&
        name[3] >= L'1' && name[3] <= L'9')
        return true;
    return false;
}

void FixFileName(wchar_t* name, int /*flags*/, size_t size)
{
    if (!name)
        return;
    for (wchar_t* p = name; *p; ++p)
        if (*p < 32 || wcschr(L"<>:\"/\\|?*", *p))
            *p = L'_';
    size_t length = wcslen(name);
    while (length > 0 && (name[length - 1] == L' ' || name[length - 1] == L'.'))
        name[--length] = L'\0';
    if (length == 0 && size >= 2)
        wcscpy(name, L"_");
    else if (IsReservedDeviceName(name))
        name[0] = L'_';
}

BOOL MakePath(wchar_t* out, const wchar_t* folder, const wchar_t* name, const wchar_t* ext, size_t size)
{
    if (!out || size == 0)
        return FALSE;
    std::wstring path = folder ? folder : L"";
    if (name && *name)
    {
        bool folderEnds = !path.empty() && IsSep(path.back());
        if (IsSep(name[0]))
        {
            if (folderEnds)
                path.pop_back();
        }
        else if (!path.empty() && !folderEnds)
        {
            path += L'\\';
        }
        path += name;
    }
    if (ext && *ext)
    {
        if (ext[0] != L'.')
            path += L'.';
        path += ext;
    }
    if (path.size() + 1 > size)
    {
        out[0] = L'\0';
        return FALSE;
    }
    wmemcpy(out, path.c_str(), path.size() + 1);
    return TRUE;
}

BOOL IsDrivePath(const wchar_t* path)
{
    if (!path || !IsAlphaChar(path[0]) || path[1] != L':')
        return FALSE;
    return path[2] == L'\0' || (IsSep(path[2]) && path[3] == L'\0');
}

int GetDrive(wchar_t letter)
{
    if (letter >= L'A' && letter <= L'Z')
        return letter - L'A';
    if (letter >= L'a' && letter <= L'z')
        return letter - L'a';
    return -1;
}

wchar_t GetDriveLetter(int drive)
{
    return drive >= 0 && drive < 26 ? static_cast<wchar_t>(L'A' + drive) : L'\0';
}

UINT GetDriveTypeW(int drive)
{
    wchar_t root[] = L"?:\\";
    root[0] = GetDriveLetter(drive);
    if (!root[0])
        return DRIVE_NO_ROOT_DIR;
    return ::GetDriveTypeW(root);
}

BOOL IsRootFolder(const wchar_t* path, int flags)
{
    if (IsDrivePath(path))
        return TRUE;
    return (flags & 1) && IsNetworkShare(path);
}

BOOL IsNetworkPath(const wchar_t* path)
{
    return path && IsSep(path[0]) && IsSep(path[1]);
}

BOOL IsNetworkShare(const wchar_t* path)
{
    if (!IsNetworkPath(path))
        return FALSE;
    const wchar_t* server = path + 2;
    const wchar_t* p = server;
    while (*p && !IsSep(*p))
        ++p;
    if (p == server || !*p)
        return FALSE;   // no server, or a server without a share
    const wchar_t* share = ++p;
    while (*p && !IsSep(*p))
        ++p;
    if (p == share)
        return FALSE;
    return *p == L'\0' || p[1] == L'\0';
}

BOOL IsFullPathName(const wchar_t* path)
{
    if (!path)
        return FALSE;
    if (IsAlphaChar(path[0]) && path[1] == L':' && IsSep(path[2]))
        return TRUE;
    return IsNetworkPath(path);
}

BOOL IsSubFolderOf(const wchar_t* sub, const wchar_t* folder, int flags)
{
    if (!sub || !folder || !*folder)
        return FALSE;
    size_t folderLength = wcslen(folder);
    while (folderLength > 0 && IsSep(folder[folderLength - 1]))
        --folderLength;
    size_t subLength = wcslen(sub);
    while (subLength > 0 && IsSep(sub[subLength - 1]))
        --subLength;
    if (subLength < folderLength)
        return FALSE;
    if (::CompareStringOrdinal(sub, static_cast<int>(folderLength), folder, static_cast<int>(folderLength),
                               TRUE) != CSTR_EQUAL)
        return FALSE;
    if (subLength == folderLength)
        return (flags & 1) == 0;
    return IsSep(sub[folderLength]);
}

void ConvertToShortPath(wchar_t* path, size_t size)
{
    if (!path || !*path || size == 0)
        return;
    std::wstring shortPath(size, L'\0');
    DWORD n = ::GetShortPathNameW(path, shortPath.data(), static_cast<DWORD>(size));
    if (n == 0 || n >= size)
        return;
    wmemcpy(path, shortPath.c_str(), n + 1);
}
