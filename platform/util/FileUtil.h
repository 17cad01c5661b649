// Whether files, folders and drives exist, asked of the file system each time (nothing cached).
#pragma once

#include <windows.h>

// An existing file (not a folder).
BOOL FileExists(const wchar_t* path);
// An existing folder (a drive root counts).
BOOL FolderExists(const wchar_t* path);
BOOL FileOrFolderExists(const wchar_t* path);
inline BOOL IsFileExists(const wchar_t* path)
{
    return FileExists(path);
}
inline BOOL IsFolderExists(const wchar_t* path)
{
    return FolderExists(path);
}
// The drive that a path's first letter names is present.
BOOL DriveExists(const wchar_t* path);
// The folder holds at least one sub-folder (reparse points not counted).
BOOL IsFolderHasSubfolders(const wchar_t* path);
