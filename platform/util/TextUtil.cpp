#include "platform/util/TextUtil.h"

#include <cwchar>

BOOL IsAlphaChar(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

BOOL IsNumChar(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

void StrRemoveAmpAndDots(wchar_t* text)
{
    if (!text)
        return;
    wchar_t* to = text;
    for (const wchar_t* from = text; *from; ++from)
    {
        if (*from == L'&')
        {
            if (from[1] != L'&')
                continue;
            ++from;   // "&&": keep one
        }
        *to++ = *from;
    }
    while (to > text && to[-1] == L'.')
        --to;
    *to = L'\0';
}

BOOL CopyText(wchar_t* out, size_t size, const wchar_t* text)
{
    if (!out || size == 0)
        return FALSE;
    if (!text)
        text = L"";
    size_t length = wcslen(text);
    size_t n = length < size ? length : size - 1;
    wmemcpy(out, text, n);
    out[n] = L'\0';
    return n == length;
}
