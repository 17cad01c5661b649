// The core library's pickers for files and folders. Each goes through the prompt layer first,
// so a test answers it with a path; the real window is shown otherwise.
#pragma once

#include <windows.h>
#include <shlobj.h>

// Opens (mode 0) or saves (mode 1) a file. path (260 characters) gives the starting name and
// receives the chosen path. filter is in the "text|pattern|text|pattern" form. FALSE when
// cancelled; path then stays as it was.
BOOL BrowseForFile(HWND owner, int mode, wchar_t* path, const wchar_t* initialFolder = nullptr,
                   const wchar_t* filter = nullptr, const wchar_t* defaultExt = nullptr,
                   const wchar_t* title = nullptr, int flags = 0);

// Picks a folder; path (260 characters) gives the starting folder and receives the choice.
BOOL BrowseForFolder(HWND owner, wchar_t* path, const wchar_t* title = nullptr, int flags = 0,
                     LPCITEMIDLIST start = nullptr);

// Picks a folder of the network into path (260 characters).
BOOL BrowseForNetFolder(HWND owner, wchar_t* path);

// Picks one or more files from startFolder. The result is one file path, or a folder path
// followed by file names, each ended by a zero and the whole ended by an empty string; free it
// with FreeBrowseForFilesMultiBuffer. Null when cancelled. A test's answer gives the list with
// its names separated by zeros.
wchar_t* BrowseForFilesMulti(HWND owner, const wchar_t* startFolder, const wchar_t* filter = nullptr,
                             const wchar_t* title = nullptr, void* reserved = nullptr);
void FreeBrowseForFilesMultiBuffer(wchar_t* list);
