// Whole files read and written by the tests, beside whatever else holds them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx::test {

// The whole of a file, read without standing in the way of a program that may replace or delete
// it meanwhile; nothing when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Writes a whole file anew; false when it could not be written in full.
bool WriteFileBytes(const std::wstring& path, std::string_view bytes);

}  // namespace qx::test
