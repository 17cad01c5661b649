// CAdminViewFilters: the filter records of one user's part of the protection image
// (FilterRecords.h has the layout).
#include "views/filters/AdminViewFilters.h"

#include "app/records/FilterItemData.h"
#include "platform/core/PathServices.h"
#include "platform/core/ResStr.h"
#include "platform/util/Driver.h"
#include "views/filters/FiltersIds.h"

#include <algorithm>
#include <optional>

namespace {

// The path map lives for one build of the records.
class ModulePathMapHolder
{
public:
    ModulePathMapHolder() : map_(CreateModulePathMap()) {}
    ~ModulePathMapHolder() { DeleteModulePathMap(map_); }
    ModulePathMapHolder(const ModulePathMapHolder&) = delete;
    ModulePathMapHolder& operator=(const ModulePathMapHolder&) = delete;
    const ModulePathMap* Get() const { return map_; }

private:
    ModulePathMap* map_;
};

bool NeedsDevicePaths(const FilterRow& row)
{
    return row.access != 0 && (!row.fields[kFieldApplyPrograms].empty() || !row.fields[kFieldExceptPrograms].empty());
}

// The refusal for the administrator: the row, and the token when one could not be written.
std::wstring FilterFaultText(const FilterRecordWriter& writer)
{
    const wchar_t* row = writer.FaultRow().c_str();
    const wchar_t* token = writer.FaultToken().c_str();
    const unsigned limit = static_cast<unsigned>(kMaxFilterTokenChars);
    switch (writer.Fault())
    {
    case FilterRecordFault::NameTooLong:
        return ResStrFmt(IDS_FILTER_NAME_TOO_LONG, row, token, limit).GetText();
    case FilterRecordFault::DevicePathTooLong:
        return ResStrFmt(IDS_FILTER_DEVICE_PATH_TOO_LONG, row, token, limit).GetText();
    case FilterRecordFault::NothingLeft:
        return ResStrFmt(IDS_FILTER_NOTHING_LEFT, row, token).GetText();
    case FilterRecordFault::NoSuchDrive:
        return ResStrFmt(IDS_FILTER_NO_SUCH_DRIVE, row, token,
                         static_cast<int>(ProgramDevicePaths::DriveLetterOf(writer.FaultToken())))
            .GetText();
    default:
        return ResStrFmt(IDS_FILTER_TOO_LONG, row).GetText();
    }
}

}  // namespace

bool CAdminViewFilters::BuildFilterRecords(WORD user, WORD* buffer, size_t* words, std::wstring* error)
{
    std::vector<FilterRow> rows;
    FilterItemData* data = nullptr;
    FilterRow row;
    for (int index = 0; GetFilterRow(index, &data, &row.name, row.fields); ++index)
    {
        row.access = data != nullptr ? EffectiveAccess(*data, user) : 0;
        rows.push_back(row);
    }
    const MyDriverCore driver;
    // Only program tokens of a row that applies are converted; making the map asks for every
    // drive's device, and every user of a compile builds its records twice.
    std::optional<ModulePathMapHolder> map;
    if (std::any_of(rows.begin(), rows.end(), NeedsDevicePaths))
        map.emplace();
    const ProgramDevicePaths devicePaths(map ? map->Get() : nullptr);
    FilterRecordWriter writer(driver, devicePaths);
    *words = writer.WriteBlock(rows, buffer);
    if (writer.Fault() == FilterRecordFault::None)
        return true;
    *words = 0;
    if (error != nullptr)
        *error = FilterFaultText(writer);
    return false;
}
