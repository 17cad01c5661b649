#pragma once
#include <string>

#include "app/records/AttrItemData.h"

// The record of one row of the filters list.
class FilterItemData : public AttrItemData
{
public:
    FilterItemData();
    ~FilterItemData() override;

    // The base record, then the filter's own reserved block.
    void Serialize(CArchive& ar) override;

    Reserved reserved2;
    // The row's seven texts as they are stored, in column order 1 to 7 (apply to files to
    // comments): the list shows each of them on one line.
    static constexpr int kTextCount = 7;
    std::wstring texts[kTextCount];
};
