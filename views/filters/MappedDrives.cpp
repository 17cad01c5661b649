#include "views/filters/MappedDrives.h"

#include "platform/util/PathUtil.h"
#include "views/filters/FilterRecords.h"

namespace {

constexpr size_t kMaxListChars = 259;

}  // namespace

std::wstring ListMappedDrives(const wchar_t* text, const DriveTypeOf& driveType)
{
    std::wstring list;
    for (const std::wstring& token : SplitFilterTokens(text))
    {
        const int drive = GetDrive(token[0]);
        if (drive < 0 || driveType(drive) != DRIVE_REMOTE)
            continue;
        const std::wstring entry = (list.empty() ? L"" : L",") + token.substr(0, 2);
        if (list.size() + entry.size() > kMaxListChars)
            break;
        list += entry;
    }
    return list;
}
