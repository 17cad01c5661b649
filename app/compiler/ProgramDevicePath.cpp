#include "app/compiler/ProgramDevicePath.h"

#include "app/compiler/ImageLayout.h"
#include "platform/core/PathServices.h"

#include <utility>


namespace {

// What the core library's conversion writes at most, the terminating zero included.
constexpr size_t kDevicePathBuffer = 264;

std::wstring Expanded(const std::wstring& path)
{
    const DWORD needed = ::ExpandEnvironmentStringsW(path.c_str(), nullptr, 0);
    if (needed == 0)
        return path;
    std::wstring out(needed, L'\0');
    const DWORD written = ::ExpandEnvironmentStringsW(path.c_str(), out.data(), needed);
    if (written == 0 || written > needed)
        return path;
    out.resize(written - 1);
    return out;
}

bool SystemHasDrive(wchar_t letter)
{
    const wchar_t name[3] = {letter, L':', 0};
    wchar_t device[MAX_PATH] = {};
    return ::QueryDosDeviceW(name, device, MAX_PATH) != 0;
}

} // namespace

ProgramDevicePaths::ProgramDevicePaths(const ModulePathMap* map, DrivePresence hasDrive)
    : map_(map), hasDrive_(hasDrive ? std::move(hasDrive) : DrivePresence(SystemHasDrive))
{
}

wchar_t ProgramDevicePaths::DriveLetterOf(const std::wstring& path)
{
    const std::wstring full = Expanded(path);
    if (full.size() < 2 || full[1] != L':')
        return 0;
    if (full[0] >= L'a' && full[0] <= L'z')
        return static_cast<wchar_t>(full[0] - L'a' + L'A');
    return full[0] >= L'A' && full[0] <= L'Z' ? full[0] : 0;
}

bool ProgramDevicePaths::HasDrive(wchar_t letter) const
{
    signed char& known = drives_[static_cast<size_t>(letter - L'A')];
    if (known == 0)
        known = hasDrive_(letter) ? 1 : -1;
    return known > 0;
}

DevicePathFault ProgramDevicePaths::Convert(const std::wstring& path, std::wstring* device) const
{
    device->clear();
    const wchar_t letter = DriveLetterOf(path);
    if (letter != 0 && !HasDrive(letter))
        return DevicePathFault::NoSuchDrive;
    wchar_t buffer[kDevicePathBuffer] = {};
    ModuleDosToDevicePath(buffer, path.c_str(), map_);
    buffer[kDevicePathBuffer - 1] = L'\0';
    // The drive is there, and a text without one is kept as it stands: nothing comes back only
    // when the device form does not fit the conversion's buffer.
    const std::wstring converted = buffer;
    if (converted.empty() && !path.empty())
        return DevicePathFault::TooLong;
    if (converted.size() > kMaxImagePathChars)
        return DevicePathFault::TooLong;
    *device = converted;
    return DevicePathFault::None;
}
