#pragma once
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
};
