// A record's text form (the one the protection file keeps), whatever its length.
#pragma once

#include <string>
#include <vector>

#include "app/records/AttrItemData.h"

inline std::wstring RecordText(const AttrItemData& record)
{
    std::vector<wchar_t> text(record.ToText(nullptr, 0));
    record.ToText(text.data(), text.size());
    return text.data();
}
