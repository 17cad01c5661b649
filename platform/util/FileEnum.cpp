#include "platform/util/FileEnum.h"

#include "platform/util/PathUtil.h"

#include <shlwapi.h>

#include <string>

namespace {

bool IsDotName(const wchar_t* name)
{
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

// One folder; false when the callback asked to stop.
bool Walk(DWORD flags, const std::wstring& folder, const wchar_t* mask, const FileObjectCallback& callback,
          int& count, bool& listed)
{
    wchar_t pattern[MAX_PATH];
    if (!MakePath(pattern, folder.c_str(), mask && *mask ? mask : L"*", nullptr, MAX_PATH))
        return true;
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(pattern, &data);
    if (find == INVALID_HANDLE_VALUE)
    {
        DWORD error = ::GetLastError();
        listed = error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES;
        return true;
    }
    listed = true;
    bool goOn = true;
    do
    {
        // The system also matches the short (8.3) names, so "*.QXD" would find "a.QXDATA";
        // only the long name counts.
        if (IsDotName(data.cFileName) || (mask && *mask && !::PathMatchSpecW(data.cFileName, mask)))
            continue;
        bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder ? !(flags & FEFO_FOLDERS) : !(flags & FEFO_FILES))
            continue;
        if (callback && !callback(isFolder ? FEFO_EVENT_FOLDER : FEFO_EVENT_FILE, folder.c_str(), data))
        {
            goOn = false;
            break;
        }
        if (!isFolder && (flags & FEFO_DELETE))
        {
            wchar_t path[MAX_PATH];
            if (MakePath(path, folder.c_str(), data.cFileName, nullptr, MAX_PATH) && ::DeleteFileW(path))
                ++count;
        }
        else
        {
            ++count;
        }
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);

    if (goOn && (flags & FEFO_RECURSE))
    {
        // Sub-folders are listed whatever the mask, so that matching objects below are found.
        wchar_t all[MAX_PATH];
        if (!MakePath(all, folder.c_str(), L"*", nullptr, MAX_PATH))
            return true;
        find = ::FindFirstFileW(all, &data);
        if (find == INVALID_HANDLE_VALUE)
            return true;
        do
        {
            DWORD attributes = data.dwFileAttributes;
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
                IsDotName(data.cFileName))
                continue;
            wchar_t sub[MAX_PATH];
            bool subListed = false;
            if (MakePath(sub, folder.c_str(), data.cFileName, nullptr, MAX_PATH) &&
                !Walk(flags, sub, mask, callback, count, subListed))
            {
                goOn = false;
                break;
            }
        } while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
    return goOn;
}

} // namespace

int ForEachFileObjectEx(DWORD flags, const wchar_t* folder, const wchar_t* mask, const FileObjectCallback& callback)
{
    if (!folder || !*folder)
        return -1;
    int count = 0;
    bool listed = false;
    Walk(flags, folder, mask, callback, count, listed);
    return listed ? count : -1;
}

int ForEachFileObject(DWORD flags, const wchar_t* folder, const wchar_t* mask, FileObjectProc proc)
{
    FileObjectCallback callback;
    if (proc)
        callback = [proc](int event, const wchar_t* where, const WIN32_FIND_DATAW& data) {
            return proc(event, where, &data);
        };
    return ForEachFileObjectEx(flags, folder, mask, callback);
}

BOOL DeleteAllInFolder(const wchar_t* folder)
{
    bool allDeleted = true;
    auto deleteOne = [&](int event, const wchar_t* where, const WIN32_FIND_DATAW& data) {
        wchar_t path[MAX_PATH];
        if (!MakePath(path, where, data.cFileName, nullptr, MAX_PATH))
        {
            allDeleted = false;
            return 1;
        }
        DWORD attributes = data.dwFileAttributes;
        if (attributes & FILE_ATTRIBUTE_READONLY)
            ::SetFileAttributesW(path, attributes & ~FILE_ATTRIBUTE_READONLY);
        bool deleted;
        if (event == FEFO_EVENT_FOLDER)
        {
            // A linked folder is removed as a link; its target is not entered.
            bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
            deleted = (link || DeleteAllInFolder(path)) && ::RemoveDirectoryW(path);
        }
        else
        {
            deleted = ::DeleteFileW(path) != FALSE;
        }
        allDeleted = allDeleted && deleted;
        return 1;
    };
    int listed = ForEachFileObjectEx(FEFO_FILES | FEFO_FOLDERS, folder, nullptr, deleteOne);
    return listed >= 0 && allDeleted;
}
