// The id ranges of the four language tables, and every text of the loaded language's tables, for
// checks that tell a translated word from one left in English.
#pragma once

#include "platform/util/Lang.h"

#include <set>
#include <string>

namespace qx::test {

struct LanguageTableRange {
    UINT first, count;
};

// The console's own strings, the maker libraries' two tables and the console's further texts.
inline constexpr LanguageTableRange kLanguageTableRanges[] = {{42000, 322}, {40100, 129}, {50000, 166}, {43000, 21}};

inline std::set<std::wstring> LoadedLanguageTexts()
{
    std::set<std::wstring> texts;
    for (const auto& range : kLanguageTableRanges)
        for (UINT id = range.first; id < range.first + range.count; ++id)
            texts.insert(GetLangString(id));
    return texts;
}

} // namespace qx::test
