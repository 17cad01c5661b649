// The settings file "Qvex.CFG": while the console does not run, the product's per-user settings
// subtree (HKCU\Software\Tavelor\<settings subkey>) lives in this file. Start-up moves the file
// into the registry, exit moves the subtree back into the file and out of the registry.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

struct SettingsPlaces {
    HKEY root = HKEY_CURRENT_USER;
    std::wstring parentKey = L"Software\\Tavelor";
    std::wstring subKey;         // the settings subtree under parentKey
    std::wstring installFolder;  // a copy left there by the installer is imported once
    std::wstring defaultFolder;  // where exit writes the file
};

// The places on this computer: the core library's product information and folders.
SettingsPlaces CurrentSettingsPlaces();

constexpr wchar_t kSettingsFileName[] = L"Qvex.CFG";

// Import: the file of the install folder when there is one (it then gets ".old" appended to its
// name), else the one of the default folder, replaces the settings subtree. The new subtree is
// written beside the old one and swapped in only when it is complete, so a file that cannot be
// read or written leaves the registry and the file as they were. The default folder's file is
// not taken while the registry holds newer settings: those of an install-folder copy, or those
// an exit could not write there. TRUE when the subtree now holds the file's settings.
BOOL ImportSettingsFile(const SettingsPlaces& places);

// The file the next start reads: the install folder's copy when there is one, else the default
// folder's.
std::wstring SettingsFileForNextStart(const SettingsPlaces& places);

// Asked when the file cannot be written: may change the path (260 characters); returns IDOK to
// try again ("Retry") and anything else to give up ("Ignore").
using SettingsPathQuestion = std::function<int(wchar_t* path)>;

// Told after the settings went to a file the next start does not read: the file written and
// the one the next start's exit writes them to.
using SettingsCopyNote = std::function<void(const std::wstring& written, const std::wstring& nextStart)>;

// Export: the settings subtree is written to the default folder's file, through a temporary
// file so the old file stays whole until the new one is there, and then removed from the
// registry. When the file cannot be written, ask says why and may give another path; when the
// user gives up, the subtree stays in the registry and the old file stays as it was. A file
// written elsewhere is a copy: the next start does not read it, so the subtree stays too, and
// note says so. TRUE when the subtree was written to the file the next start reads and removed.
BOOL ExportSettingsFile(const SettingsPlaces& places, const SettingsPathQuestion& ask,
                        const SettingsCopyNote& note = {});
