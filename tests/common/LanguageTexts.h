// Every text of the loaded language's tables, for checks that tell a translated word from one
// left in English.
#pragma once

#include "platform/util/Lang.h"

#include <set>
#include <string>

namespace qx::test {

inline std::set<std::wstring> LoadedLanguageTexts()
{
    const struct {
        UINT first, count;
    } ranges[] = {{42000, 322}, {40100, 129}, {50000, 166}, {43000, 15}};
    std::set<std::wstring> texts;
    for (const auto& range : ranges)
        for (UINT id = range.first; id < range.first + range.count; ++id)
            texts.insert(GetLangString(id));
    return texts;
}

} // namespace qx::test
