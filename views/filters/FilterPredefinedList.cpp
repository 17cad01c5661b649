// CAdminViewFilters: the predefined filters, built once per view from the program's string
// resources, in the user interface's language.
#include "views/filters/AdminViewFilters.h"

#include "platform/classlib/WinApp.h"
#include "platform/core/Product.h"
#include "platform/core/ResStr.h"
#include "platform/util/Lang.h"

void CAdminViewFilters::BuildPredefinedList()
{
    if (!predefined_.IsEmpty())
        return;
    const bool english = GetMyProductInfo()->IsLangEN() != FALSE;
    predefined_.Build(
        [](UINT id) { return std::wstring(ResStr(id, nullptr, 0).GetText()); },
        FolderPlaceholders::Prepared(AfxGetInstanceHandle()),
        [english](UINT id, std::wstring* name, std::wstring* comments) {
            if (english)
                return;
            const UINT k = id - kFirstPredefinedFilter;
            *name = GetLangString(kPredefinedNameString + 2 * k);
            *comments = GetLangString(kPredefinedNameString + 2 * k + 1);
        });
}

void CAdminViewFilters::GetPredefinedFilter(int index, std::wstring* name, std::wstring* fields)
{
    name->clear();
    const PredefinedFilter* filter = predefined_.Get(index);
    if (filter == nullptr)
        return;
    *name = filter->name.substr(0, MAX_PATH - 1);
    for (int field = 0; field < kFilterFieldTotal; ++field)
        fields[field] = filter->fields[field];
}

int CAdminViewFilters::FindPredefinedFilter(const std::wstring& name, const std::wstring* fields)
{
    return predefined_.Find(name, fields);
}
