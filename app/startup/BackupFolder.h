// The folder named like the program's folder with "-backup" appended, left behind by an update,
// is removed at start-up. Only a folder at an absolute path that is not a drive's root is
// removed, and a link (junction or symbolic link) is removed as a link: nothing it points to
// is entered.
#pragma once

#include <string>

// The program's folder with "-backup" appended; empty when the folder's path is not fit for it.
std::wstring BackupFolderOf(const std::wstring& programFolder);

// True when the path names a folder that may be removed with its contents: absolute (a drive
// letter or a server share), not a root, no "." or ".." parts.
bool IsRemovableFolderPath(const std::wstring& path);

// Removes the folder and everything in it; true when nothing is left (or nothing was there).
bool RemoveBackupFolder(const std::wstring& path);
