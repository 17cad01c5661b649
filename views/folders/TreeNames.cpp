#include "views/folders/TreeNames.h"

namespace {

wchar_t FoldAsciiCase(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

}  // namespace

int CompareTreeNames(const wchar_t* a, const wchar_t* b)
{
    for (;; ++a, ++b)
    {
        const wchar_t x = FoldAsciiCase(*a);
        const wchar_t y = FoldAsciiCase(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == L'\0')
            return 0;
    }
}

std::wstring TreeNameKey(const wchar_t* name)
{
    std::wstring key(name);
    for (wchar_t& c : key)
        c = FoldAsciiCase(c);
    return key;
}
