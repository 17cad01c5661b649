#include "app/compiler/TrustedSections.h"

#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageMessages.h"
#include "app/compiler/ImageSink.h"
#include "app/compiler/ProgramDevicePath.h"
#include "platform/classlib/Collections.h"
#include "platform/core/PathServices.h"
#include "platform/core/Product.h"
#include "platform/util/Driver.h"

#include <cwchar>

namespace {

std::vector<std::wstring> ToVector(const CStringList& list)
{
    std::vector<std::wstring> texts;
    texts.reserve(static_cast<size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.emplace_back(list.GetNext(pos).GetString());
    return texts;
}

bool SatellitePath(const wchar_t* name, std::wstring* path)
{
    wchar_t found[MAX_PATH] = {};
    if (!GetSatellitePath(name, found) || found[0] == L'\0')
        return false;
    *path = found;
    return true;
}

} // namespace

std::vector<std::wstring> TrustedProgramsForImage(const CStringList& programs, int trustedNotListed,
                                                  std::vector<std::wstring>* missing, const OwnProgramPath& ownPath)
{
    std::vector<std::wstring> list = ToVector(programs);
    if (trustedNotListed == 0)
    {
        // The console and the monitor must always be able to reach the protected folders.
        for (const wchar_t* own : {L"QXA64.exe", L"QX64.exe"})
        {
            std::wstring path;
            if (ownPath ? ownPath(own, &path) : SatellitePath(own, &path))
                list.push_back(std::move(path));
            else if (missing != nullptr)
                missing->emplace_back(own);
        }
    }
    return list;
}

std::vector<std::wstring> TrustedUsersForImage(const CStringList& users)
{
    return ToVector(users);
}

bool BuildTrustedProgramsSection(const MyDriverCore& driver, const ProgramDevicePaths& devicePaths,
                                 int trustedNotListed, const std::vector<std::wstring>& programs, WORD* out,
                                 size_t capacity, size_t* words, std::wstring* error)
{
    *words = 0;
    if (programs.empty())
        return true;
    WordSink sink(out, capacity);
    sink.Put(static_cast<WORD>(trustedNotListed & 0xFFFF));
    std::wstring refused;
    for (const std::wstring& program : programs)
    {
        std::wstring device;
        switch (devicePaths.Convert(program, &device))
        {
        case DevicePathFault::None:
            break;
        case DevicePathFault::NoSuchDrive:
            refused += (refused.empty() ? L"" : L"\n\n") +
                       ImageMessage(kMsgImageProgramNoDrive, program.c_str(),
                                    static_cast<int>(ProgramDevicePaths::DriveLetterOf(program)));
            continue;
        case DevicePathFault::TooLong:
            refused += (refused.empty() ? L"" : L"\n\n") +
                       ImageMessage(kMsgImageProgramTooLong, program.c_str(),
                                    static_cast<unsigned>(kMaxImagePathChars));
            continue;
        }
        driver.Uppercase(device.data());
        sink.PutText(device.c_str(), device.size());
    }
    if (!refused.empty())
    {
        *error = refused;
        return false;
    }
    sink.Put(0);
    *words = sink.Pos();
    return true;
}

size_t BuildTrustedUsersSection(const MyDriverCore& driver, const std::vector<std::wstring>& users, WORD* out,
                                size_t capacity)
{
    WordSink sink(out, capacity);
    for (const std::wstring& user : users)
    {
        if (user.empty())
            continue;
        // The driver names a domain account DOMAIN.NAME.
        std::wstring name = user;
        for (wchar_t& c : name)
            if (c == L'\\' || c == L'/')
                c = L'.';
        driver.Uppercase(name.data());
        sink.PutText(name.c_str(), std::wcslen(name.c_str()));
    }
    if (sink.Pos() == 0)
        return 0;
    sink.Put(0);
    return sink.Pos();
}
