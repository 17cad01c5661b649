// Program paths in the driver's device form, as the image's trusted programs and the program
// lists of its filter records hold them. The core library converts a path with the module path
// map of the build. A path on a drive letter this computer does not have has no device form, and
// a device form longer than the image takes cannot be written; neither is ever left out of its
// list, since a list without it matches other programs than the administrator set.
#pragma once
#include <windows.h>

#include <array>
#include <functional>
#include <string>

struct ModulePathMap;

enum class DevicePathFault
{
    None,
    NoSuchDrive,  // the path names a drive letter this computer does not have
    TooLong,      // its device form is longer than kMaxImagePathChars
};

// Whether a drive letter stands for a drive of this computer.
using DrivePresence = std::function<bool(wchar_t letter)>;

class ProgramDevicePaths
{
public:
    // map: the build's module path map (null: the conversion asks the system for each drive);
    // hasDrive: null asks the system for the letter's device.
    explicit ProgramDevicePaths(const ModulePathMap* map, DrivePresence hasDrive = {});

    // The device form of a program path (environment variables expanded; a text that names no
    // drive, a bare name or a mask, as it stands) into *device, not upper-cased.
    DevicePathFault Convert(const std::wstring& path, std::wstring* device) const;
    // The drive letter the path names once expanded; 0 when it names none.
    static wchar_t DriveLetterOf(const std::wstring& path);

private:
    bool HasDrive(wchar_t letter) const;

    const ModulePathMap* map_;
    DrivePresence hasDrive_;
    // Each letter is asked about once per build: every program token of every user passes here.
    mutable std::array<signed char, 26> drives_ = {};  // 0 not asked yet, 1 there, -1 absent
};
