// Legacy archives of a given number of rows of one kind, in the archive's byte form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qxbench {

// That many folder records side by side below folder (which exists), none of them on the disk.
std::vector<BYTE> LegacyFolderArchive(int rows, const std::wstring& folder);
// That many filters, each with its seven texts and levels for two users.
std::vector<BYTE> LegacyFilterArchive(int rows);
// That many trusted programs, each named by its full path.
std::vector<BYTE> LegacyTrustedArchive(int rows);

} // namespace qxbench
