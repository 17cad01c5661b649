// Copying a text into a caller's buffer whole or not at all: a path cut to fit would name
// another file.
#pragma once

#include <cstddef>
#include <cwchar>
#include <string>

namespace qx::core {

// TRUE when the text and its terminator fit in size characters and were copied; otherwise out
// is emptied (when it has room for that) and the result is FALSE.
inline bool CopyWhole(const std::wstring& text, wchar_t* out, size_t size) {
    if (!out || size == 0)
        return false;
    if (text.size() >= size) {
        out[0] = L'\0';
        return false;
    }
    wmemcpy(out, text.c_str(), text.size() + 1);
    return true;
}

// TRUE when the text and its terminator fit in size characters and were copied; otherwise out
// keeps what it held (an edit that cannot be taken leaves the old text).
inline bool CopyIfFits(const std::wstring& text, wchar_t* out, size_t size) {
    if (!out || text.size() >= size)
        return false;
    wmemcpy(out, text.c_str(), text.size() + 1);
    return true;
}

} // namespace qx::core
