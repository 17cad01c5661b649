// The product's folders and a few path services of the core library.
#pragma once

#include <windows.h>

// The working folder of the protection: kind 0 is the folder the driver reads, kind 1 the place
// of the protection image in it (the same folder). out holds 260 characters. FALSE for an
// unknown kind or when the system gives no common data folder.
BOOL WorkingFolder(int kind, wchar_t* out);

// The per-machine folder for configuration files; not created here. FALSE when there is none.
BOOL GetDefaultFolderForQXA(HWND owner, wchar_t* out, int size = MAX_PATH, BOOL reserved = FALSE);

// Creates a folder and every missing folder above it; TRUE when it exists afterwards.
BOOL CreateFolder(const wchar_t* path);

// The short (8.3) name of a file or folder, without its folder: empty when the object has no
// short name or its short name is its long name. FALSE when the object cannot be found or the
// name does not fit in size characters.
BOOL GetAltFileName(wchar_t* out, int size, const wchar_t* path);
BOOL GetAltFileName(wchar_t* out, int size, const wchar_t* folder, const wchar_t* name);

// Gives a folder or a file a new name (or place on the same volume); an existing object of the
// new name is never replaced. A change of case alone is a rename too. flags are reserved.
BOOL RenameFolder(const wchar_t* oldPath, const wchar_t* newPath, int flags);
BOOL RenameFile(const wchar_t* oldPath, const wchar_t* newPath, int flags);

// The program's folder (the module's folder without a trailing backslash), unless another home
// was set; SetHomeDir with null sets it from the module.
void SetHomeDir(const wchar_t* folder = nullptr);
const wchar_t* GetHomeDir();

// A file in the program's folder.
BOOL GetLocalPath(const wchar_t* name, wchar_t* out, int size = MAX_PATH);

// The product's install folder: recorded by setup, else the program's folder.
BOOL GetInstallFolder(wchar_t* out, int size = MAX_PATH);
