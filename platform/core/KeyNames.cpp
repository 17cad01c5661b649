#include "platform/core/KeyNames.h"

#include "platform/util/Lang.h"

namespace qx::core {

namespace {

// The key names of the resources and the language tables' ids of their words.
constexpr struct {
    const wchar_t* english;
    unsigned textId;
} kKeyWords[] = {
    {L"Ctrl", 43006}, {L"Alt", 43007}, {L"Shift", 43008}, {L"Ins", 43009},
    {L"Del", 43010},  {L"Enter", 43011}, {L"Up", 43012},  {L"Dn", 43013},
};

} // namespace

std::wstring KeyNameOf(const std::wstring& englishName)
{
    for (const auto& word : kKeyWords)
        if (englishName == word.english)
            return GetLangString(word.textId, word.english);
    return englishName;
}

std::wstring LocalizeKeys(const std::wstring& englishKeys)
{
    std::wstring out;
    size_t start = 0;
    while (start <= englishKeys.size()) {
        size_t plus = englishKeys.find(L'+', start);
        // A "+" that is itself the key ("Ctrl++") stays a key.
        if (plus == start && plus != std::wstring::npos && plus + 1 == englishKeys.size())
            plus = std::wstring::npos;
        const size_t end = plus == std::wstring::npos ? englishKeys.size() : plus;
        out += KeyNameOf(englishKeys.substr(start, end - start));
        if (plus == std::wstring::npos)
            break;
        out += L'+';
        start = plus + 1;
    }
    return out;
}

} // namespace qx::core
