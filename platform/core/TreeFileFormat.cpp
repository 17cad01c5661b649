#include "platform/core/TreeFileFormat.h"

#include <cwchar>

namespace qx::core::treefile {

namespace {

// A letter or '_' first, then letters, digits, '.', '-' and '_'. Letters beyond ASCII are
// taken as letters; surrogates only in pairs (checked by the caller).
bool IsNameChar(wchar_t c, bool first) {
    if ((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_')
        return true;
    if (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFE && c != 0xFFFF)
        return true;
    return !first && ((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == 0xB7);
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

bool IsWritableName(const wchar_t* name) {
    if (!name || !*name || wcsncmp(name, L"xmlns", 5) == 0)
        return false;
    for (const wchar_t* p = name; *p; ++p) {
        if (!IsNameChar(*p, p == name))
            return false;
        if (IsHighSurrogate(*p)) {
            if (!IsLowSurrogate(p[1]))
                return false;
            ++p;
        } else if (IsLowSurrogate(*p)) {
            return false;
        }
    }
    return true;
}

bool IsWritableText(const wchar_t* text) {
    for (const wchar_t* p = text; *p; ++p) {
        const wchar_t c = *p;
        if (c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (IsHighSurrogate(c)) {
            if (!IsLowSurrogate(p[1]))
                return false;
            ++p;
        } else if (IsLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

std::wstring EscapeMarked(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\r': out += L"\\r"; break;
        case L'\n': out += L"\\n"; break;
        case L'\t': out += L"\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::wstring UnescapeMarked(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const wchar_t next = text[++i];
        out += next == L'r' ? L'\r' : next == L'n' ? L'\n' : next == L't' ? L'\t' : next;
    }
    return out;
}

} // namespace qx::core::treefile
