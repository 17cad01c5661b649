// Walking the objects of one folder: each file and sub-folder is handed to a callback, or, with
// FEFO_DELETE, matching files are deleted.
#pragma once

#include <windows.h>

#include <functional>

// What to visit and do (flags of ForEachFileObject).
enum : DWORD
{
    FEFO_FILES = 0x0001,      // files
    FEFO_FOLDERS = 0x0040,    // sub-folders ("." and ".." never)
    FEFO_RECURSE = 0x0100,    // the sub-folders' contents too
    FEFO_DELETE = 0x10000,    // delete every matching file (after the callback, if any, agreed)
};

// Events handed to the callback.
enum
{
    FEFO_EVENT_FILE = 2,      // one file, with its find data
    FEFO_EVENT_FOLDER = 3,    // one sub-folder, with its find data
};

// Returns non-zero to go on, 0 to stop the walk.
using FileObjectCallback = std::function<int(int event, const wchar_t* folder, const WIN32_FIND_DATAW& data)>;
using FileObjectProc = int (*)(int event, const wchar_t* folder, const WIN32_FIND_DATAW* data);

// Walks folder for objects matching mask (all when null or empty). Returns the number of objects
// handed over (or deleted), or -1 when the folder cannot be listed.
int ForEachFileObjectEx(DWORD flags, const wchar_t* folder, const wchar_t* mask, const FileObjectCallback& callback);
int ForEachFileObject(DWORD flags, const wchar_t* folder, const wchar_t* mask, FileObjectProc proc);

// Deletes everything inside folder (files and sub-folders, all the way down); the folder itself
// stays. FALSE when something could not be deleted or the folder cannot be listed.
BOOL DeleteAllInFolder(const wchar_t* folder);
