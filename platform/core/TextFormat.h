// printf-style formatting of wide texts with the system runtime's rules (%s is a wide string).
#pragma once

#include <cstdarg>
#include <string>

namespace qx::core {

std::wstring FormatTextV(const wchar_t* format, va_list args);
std::wstring FormatText(const wchar_t* format, ...);

} // namespace qx::core
