#include "platform/core/TextFormat.h"

#include <cstdio>

namespace qx::core {

std::wstring FormatTextV(const wchar_t* format, va_list args) {
    if (!format)
        return {};
    // The runtime's own wide formatter: the C++ library's swprintf would take %s as narrow.
    va_list count;
    va_copy(count, args);
    int length = _vscwprintf(format, count);
    va_end(count);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int written = _vsnwprintf(text.data(), text.size(), format, args);
    text.resize(written < 0 ? 0 : static_cast<size_t>(written));
    return text;
}

std::wstring FormatText(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = FormatTextV(format, args);
    va_end(args);
    return text;
}

} // namespace qx::core
