#include "app/compiler/TrustedSections.h"

#include "app/compiler/ImageSink.h"
#include "platform/classlib/Collections.h"
#include "platform/core/PathServices.h"
#include "platform/core/Product.h"
#include "platform/util/Driver.h"

#include <cwchar>

namespace {

// What ModulePathMap's conversion writes at most, the terminating zero included.
constexpr size_t kDevicePathSize = 264;

std::vector<std::wstring> ToVector(const CStringList& list)
{
    std::vector<std::wstring> texts;
    texts.reserve(static_cast<size_t>(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.emplace_back(list.GetNext(pos).GetString());
    return texts;
}

} // namespace

std::vector<std::wstring> TrustedProgramsForImage(const CStringList& programs, int trustedNotListed)
{
    std::vector<std::wstring> list = ToVector(programs);
    if (trustedNotListed == 0)
    {
        // The console and the monitor must always be able to reach the protected folders.
        for (const wchar_t* own : {L"QXA64.exe", L"QX64.exe"})
        {
            wchar_t path[MAX_PATH] = {};
            if (GetSatellitePath(own, path) && path[0])
                list.emplace_back(path);
        }
    }
    return list;
}

std::vector<std::wstring> TrustedUsersForImage(const CStringList& users)
{
    return ToVector(users);
}

size_t BuildTrustedProgramsSection(const MyDriverCore& driver, const ModulePathMap* map, int trustedNotListed,
                                   const std::vector<std::wstring>& programs, WORD* out, size_t capacity)
{
    if (programs.empty())
        return 0;
    WordSink sink(out, capacity);
    sink.Put(static_cast<WORD>(trustedNotListed & 0xFFFF));
    for (const std::wstring& program : programs)
    {
        wchar_t device[kDevicePathSize] = {};
        ModuleDosToDevicePath(device, program.c_str(), map);
        device[kDevicePathSize - 1] = L'\0';
        if (device[0] == L'\0')
            continue;
        driver.Uppercase(device);
        sink.PutText(device, std::wcslen(device));
    }
    sink.Put(0);
    return sink.Pos();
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
