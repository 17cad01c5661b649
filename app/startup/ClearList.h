// The list of folders kept in the setup key's value "Clear" (REG_BINARY): one 0 character, then
// zero-terminated paths, then one final 0 character. The value is outside input: it is read
// only as far as its size goes, and a path that does not fit the 259 characters of a path is
// refused, never cut.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The longest path of the list, in characters.
constexpr size_t kMaxClearPath = 259;

// The paths of a value of chars characters; a value of one character or less holds none.
std::vector<std::wstring> ParseClearList(const wchar_t* data, size_t chars);

// The value's characters for the paths, in this order: 0, each path and its 0, a final 0.
std::vector<wchar_t> BuildClearList(const std::vector<std::wstring>& paths);

// Removes from old the first entry equal to each new path, compared without regard to case.
void RemoveRenewedPaths(std::vector<std::wstring>& old, const std::vector<std::wstring>& fresh);
