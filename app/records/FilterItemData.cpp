#include "app/records/FilterItemData.h"

#include "kit/helpers/ReservedArchive.h"
#include "platform/classlib/Archive.h"

FilterItemData::FilterItemData() = default;

FilterItemData::~FilterItemData()
{
    reserved2.Reset();
}

void FilterItemData::Serialize(CArchive& ar)
{
    AttrItemData::Serialize(ar);
    // Filters exist only in archives recent enough to carry the block.
    if (ar.IsLoading())
        ReadReserved(ar, reserved2);
}
