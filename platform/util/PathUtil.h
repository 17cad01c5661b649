// Path helpers on plain wide-character buffers. A buffer that is edited in place is given with its
// size in characters (the terminator included); the folder tree's buffers hold MAX_PATH (260), the
// default. No helper ever writes past the size it is given: an edit that would not fit leaves the
// buffer as it was and answers FALSE.
#pragma once

#include <windows.h>

// A path separator: backslash or slash.
inline BOOL IsSep(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Appends a backslash unless the path already ends in a separator.
BOOL AppendBackSlash(wchar_t* path, size_t size = MAX_PATH);
// Removes one trailing separator, if any ("C:\" becomes "C:").
void StripBackSlash(wchar_t* path);
inline void RemoveBackSlash(wchar_t* path)
{
    StripBackSlash(path);
}
// Cuts a file path to its folder, keeping the separator: "C:\a\b.txt" becomes "C:\a\"; a bare
// name becomes empty.
void StripFileName(wchar_t* path);
// Removes the extension of the last component: "C:\x.y\f.QX" becomes "C:\x.y\f".
void StripFileExt(wchar_t* path);
// The last component (after the last separator); the text itself when it has none.
const wchar_t* FindFileName(const wchar_t* path);

// The extension of the last component, from its dot ("C:\x.y\f.QX" gives ".QX"); null when the
// last component has none.
const wchar_t* LocateFileExt(const wchar_t* path);

// Makes a name usable as a file name in place: characters that file names may not hold become
// "_", trailing blanks and dots are dropped, a reserved device name (CON, NUL, COM1, ...) gets a
// "_" for its first letter, and an empty result becomes "_" (when size leaves room for it).
// flags: reserved, 0.
void FixFileName(wchar_t* name, int flags = 0, size_t size = MAX_PATH);

// Joins folder, name and an optional extension (with or without its dot) into out with exactly
// one separator between folder and name. out may be the folder's own buffer. FALSE, and out
// emptied, when the result would not fit.
BOOL MakePath(wchar_t* out, const wchar_t* folder, const wchar_t* name, const wchar_t* ext = nullptr,
              size_t size = MAX_PATH);

// "C:" or "C:\" and nothing more.
BOOL IsDrivePath(const wchar_t* path);
// The drive number of a drive letter (A = 0 ... Z = 25), or -1 for any other character.
int GetDrive(wchar_t letter);
// The upper-case letter of a drive number, or 0 outside 0 to 25.
wchar_t GetDriveLetter(int drive);
// The system's drive type (DRIVE_FIXED, DRIVE_REMOTE, ...) of a drive number; DRIVE_NO_ROOT_DIR
// for a number outside 0 to 25.
UINT GetDriveTypeW(int drive);
// A drive root ("C:" or "C:\"); with flag 1 also a network share root ("\\server\share").
BOOL IsRootFolder(const wchar_t* path, int flags = 0);
// A path of the network form: it begins with two separators.
BOOL IsNetworkPath(const wchar_t* path);
// Exactly a share: "\\server\share", with or without a trailing separator.
BOOL IsNetworkShare(const wchar_t* path);
// An absolute path: a drive letter, a colon and a separator, or a network path.
BOOL IsFullPathName(const wchar_t* path);
// TRUE when sub lies below folder (or, with flags 0, is folder itself), comparing without regard
// to case; flag 1 asks for a strict sub-folder.
BOOL IsSubFolderOf(const wchar_t* sub, const wchar_t* folder, int flags = 0);

// Replaces a path in place by its short (8.3) form; it stays as it is when the file system gives
// no short form or the path does not exist.
void ConvertToShortPath(wchar_t* path, size_t size = MAX_PATH);
