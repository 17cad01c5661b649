// Path services of the core library: program paths in the driver's device form, network paths,
// long names, and the rules for file names.
#pragma once

#include <windows.h>

// The running system's drive letters and the devices they stand for, taken once for one build.
struct ModulePathMap;
ModulePathMap* CreateModulePathMap();
void DeleteModulePathMap(ModulePathMap* map);

// The device form of a program path ("C:\A\b.exe" -> "\Device\HarddiskVolume1\A\b.exe",
// "\\server\share\b.exe" -> "\Device\Mup\server\share\b.exe"), environment variables expanded
// first; a text that names no drive (a bare program name, a pattern) is kept as it is. out holds
// 264 characters; the result is always terminated, empty when it would not fit.
BOOL ModuleDosToDevicePath(wchar_t* out, const wchar_t* path, const ModulePathMap* map);

// A path on a mapped network drive in its UNC form, in place (260 characters); FALSE, with the
// path unchanged, when it is not on a mapped drive.
BOOL ResolveNetDrivePath(wchar_t* path);
// A UNC path with its server's name resolved to the server's address; FALSE when the path is no
// UNC path, already names an address, or the name cannot be resolved. The same path always gets
// the same answer while the program runs.
BOOL ResolveUncPath(const wchar_t* path, wchar_t* out, int size);

// A path in its long-name form, in place (260 characters); unchanged when it does not exist.
BOOL ShortToLFN(wchar_t* path);

// The last component of a path (after the last backslash or slash); the path itself when it has
// none.
const wchar_t* FindNameExt(const wchar_t* path);

// The characters a file name may not hold.
const wchar_t* GetInvalidFileNameChars();
// A name Windows accepts for a file: not empty, at most 255 characters, none of the invalid
// characters or control characters, not ending in a space or a full stop, not "." or "..".
BOOL IsValidFileName(const wchar_t* name);
BOOL IsValidFolderName(const wchar_t* name);
// A short (8.3) name: empty, or at most 8 characters, a full stop and at most 3 more, of the
// characters a short name may hold.
BOOL IsValidAltFileName(const wchar_t* name);
