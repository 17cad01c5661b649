#include "views/filters/FilterFieldText.h"

namespace {

bool IsLineBreak(wchar_t c)
{
    return c == L'\r' || c == L'\n';
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

}  // namespace

std::wstring FilterTextOnOneLine(const std::wstring& text, bool prose)
{
    if (text.find_first_of(L"\r\n") == std::wstring::npos)
        return text;
    std::wstring joined;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        size_t last = end;
        while (last > start && IsBlank(text[last - 1]))
            --last;
        size_t first = start;
        while (first < last && IsBlank(text[first]))
            ++first;
        if (first < last)
        {
            if (!joined.empty())
            {
                const wchar_t before = joined.back();
                joined += prose || before == L';' || before == L',' ? L" " : L"; ";
            }
            joined.append(text, first, last - first);
        }
        if (end == text.size())
            break;
        // CR LF is one break.
        start = end + (text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
    }
    return joined;
}

std::wstring FilterTextForEditBox(const std::wstring& text)
{
    std::wstring shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
        {
            shown += L"\r\n";
            ++i;
        }
        else if (c == L'\r' || c == L'\n')
            shown += L"\r\n";
        else
            shown += c;
    }
    return shown;
}
