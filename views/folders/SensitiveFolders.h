// The system's standard and sensitive folders, free of windows: where they are on this machine,
// the standard levels a new configuration gives them, and the limits that a restriction on them
// must keep (with the advice shown when it does not). The folder tree view runs the checks
// (SensitiveFolderChecks.cpp).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The real locations of the folders the checks know, from the system. A folder the system does
// not know is empty; a check that refers to it passes.
struct SystemFolders
{
    std::wstring windows;          // GetWindowsDirectoryW
    std::wstring system;           // GetSystemDirectoryW
    std::wstring program;          // the program's folder (core GetHomeDir)
    std::wstring working;          // the core library's working folder of kind 0
    std::wstring commonAppData;    // CSIDL_COMMON_APPDATA
    std::wstring appData;          // CSIDL_APPDATA
    std::wstring programFiles;     // CSIDL_PROGRAM_FILES, else the system drive's "Program Files"
    std::wstring programFilesX86;  // CSIDL_PROGRAM_FILESX86
    std::wstring commonDesktop;    // CSIDL_COMMON_DESKTOPDIRECTORY
    std::wstring profile;          // CSIDL_PROFILE
    std::wstring profiles;         // the parent of the profile folder
    std::wstring documents;        // CSIDL_PERSONAL
    std::wstring desktop;          // CSIDL_DESKTOPDIRECTORY

    // Every path without a trailing backslash.
    static SystemFolders FromSystem(HWND owner);
    // The same but for the program's and the working folder, which the start-up sets on the way.
    static SystemFolders FromShell(HWND owner);
    // The same, asked of the system once for the program's folder: the locations do not move
    // while the console runs, and asking costs a dozen registry calls.
    static const SystemFolders& Known(HWND owner);
    // Starts asking the system for the shell's folders on a thread of its own, for the first
    // Known: the start-up asks while the master-password question is up. The program's and the
    // working folder are read by Known itself, as they are then.
    static void PrepareKnown();
};

struct StandardFolder
{
    std::wstring path;
    BYTE access = 0;
    BYTE visibility = 0;
};

// The standard folders with their standard levels, in their order; folders the system does not
// know are left out.
std::vector<StandardFolder> StandardFolderTable(const SystemFolders& folders);

// One sensitive folder that applies to a check, with its limits and its advice.
struct SensitiveRow
{
    int number = 0;        // its place in the table, 1-13; 14 the working folder's 5
    std::wstring path;     // the folder the limits are for
    BYTE maxAccess = 1;
    BYTE maxVisibility = 1;
    UINT adviceId = 0;     // UI string; "%s" takes name
    std::wstring name;
    BOOL ask = FALSE;      // above the limit: ask (TRUE) or refuse with the advice (FALSE)
};

// The item a check is about: its path without a trailing backslash (empty for the computer), and
// whether it is a folder or file (not a drive) whose disk attributes carry FILE_ATTRIBUTE_SYSTEM.
struct SensitiveItem
{
    std::wstring path;
    BOOL isSystemObject = FALSE;
};

// The rows that apply to a check, in the order they are tested. Without an item (null) every row
// that applies always; with an item, the rows of the item itself and the folders it is. The
// program's and the working folder's rows also hold for their parent folders: their advice speaks
// of "one of its parent folders", and restricting a parent restricts the folder.
std::vector<SensitiveRow> SensitiveRowsFor(const SystemFolders& folders, const SensitiveItem* item);
