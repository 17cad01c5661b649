// A protection file that exists but cannot be read is kept under a name that says so, beside
// its "-prev" copy, before an empty configuration is saved in its place.
#pragma once

#include <string>

// The file's path without its extension + "-damaged" (+ a number from 2 when taken) + the
// extension: "C:\a\Quorvex.QX" gives "C:\a\Quorvex-damaged.QX".
std::wstring DamagedFilePathOf(const std::wstring& path, int number = 1);

// Moves an existing file at path to the first free damaged name; the new name, or empty when
// there was no file or it could not be moved.
std::wstring SetAsideDamagedFile(const std::wstring& path);
