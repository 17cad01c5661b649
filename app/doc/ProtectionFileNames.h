// The names of the protection file, its "-prev" copy and the legacy archive, worked out from
// paths alone; nothing here looks at the disk.
#pragma once

#include <string>

// The longest path the console keeps for a protection file, in characters.
constexpr size_t kMaxProtectionPath = 259;

inline constexpr const wchar_t* kDefaultProtectionFileName = L"Quorvex.QX";

// The file's path without its extension, + "-prev.gpoqx" in Group Policy mode, else "-prev.QX".
std::wstring PrevFilePathOf(const std::wstring& path, bool gpoMode);

// The default protection file with its extension replaced by ".QXA".
std::wstring LegacyArchivePathOf(const std::wstring& defaultFile);

// The managed Group Policy object's name made file-safe, + ".gpoqx".
std::wstring GpoFileNameOf(const std::wstring& gpoName);

// Folder, one backslash and name, cut to kMaxProtectionPath characters.
std::wstring JoinProtectionPath(const std::wstring& folder, const std::wstring& name);

// The folder of a file path with its trailing backslash ("C:\a\b.QX" gives "C:\a\"); empty for
// a bare name.
std::wstring FolderOfPath(const std::wstring& path);
