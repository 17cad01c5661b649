#include "platform/core/DriverState.h"

#include "platform/core/CoreMessages.h"
#include "platform/core/Folders.h"
#include "platform/core/Messages.h"
#include "platform/core/Product.h"
#include "platform/core/ProductKeys.h"
#include "platform/core/ProtectionImage.h"
#include "platform/core/Monitor.h"
#include "platform/util/CoreFile.h"
#include "platform/util/Driver.h"
#include "platform/util/RegKey.h"

#include <vector>

namespace {

constexpr wchar_t kLoaded[] = L"Loaded";
constexpr wchar_t kProtection[] = L"Protection";
constexpr wchar_t kRegistered[] = L"Registered";
constexpr wchar_t kRegistrationMode[] = L"RegistrationMode";
constexpr wchar_t kShellMenu[] = L"ShellMenu";
constexpr wchar_t kUnavailable[] = L"Unavailable";
constexpr wchar_t kAppliedCount[] = L"AppliedCount";
constexpr wchar_t kAppliedSize[] = L"AppliedSize";
constexpr wchar_t kAppliedFolders[] = L"AppliedFolders";
constexpr wchar_t kAppliedUsers[] = L"AppliedUsers";
constexpr wchar_t kAppliedOptions[] = L"AppliedOptions";
constexpr wchar_t kLockAllCount[] = L"LockAllCount";

// The largest image the driver takes.
constexpr LONGLONG kMaxImageSize = 64LL * 1024 * 1024;

DWORD ReadState(const wchar_t* name) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeRead);
    return key.IsReady() ? key.GetDWORD(name, 0) : 0;
}

bool WriteState(const wchar_t* name, DWORD value) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(name, value);
}

std::wstring UnlockKey() {
    return qx::core::DriverStateKey() + L"\\Unlock";
}

std::wstring ImagePath() {
    wchar_t folder[MAX_PATH] = {};
    if (!WorkingFolder(1, folder))
        return {};
    return std::wstring(folder) + L"\\QX";
}

enum class ImageRead { Ok, Missing, Malformed };

ImageRead ReadImage(const std::wstring& path, qx::core::ImageSummary& summary) {
    CoreFile file;
    if (path.empty() || !file.Open(path.c_str(), CoreFile::modeRead))
        return ImageRead::Missing;
    const LONGLONG size = file.GetSize();
    if (size < 0 || size > kMaxImageSize)
        return ImageRead::Malformed;
    std::vector<BYTE> bytes(static_cast<size_t>(size));
    if (size && !file.ReadBin(bytes.data(), static_cast<DWORD>(size)))
        return ImageRead::Malformed;
    return qx::core::CheckProtectionImage(bytes.data(), bytes.size(), &summary) ? ImageRead::Ok
                                                                                 : ImageRead::Malformed;
}

// The options text as the record keeps it: without the temporary-passwords key, which must stay
// secret. The image carries either the positional form (the key is the fifth field) or the
// named one ("TempKey=...").
std::wstring OptionsWithoutTempKey(const std::wstring& options) {
    std::vector<std::wstring> fields;
    for (size_t start = 0;;) {
        const size_t end = options.find(L';', start);
        fields.push_back(options.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    const bool named = options.find(L'=') != std::wstring::npos;
    std::wstring kept;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (named ? fields[i].rfind(L"TempKey=", 0) == 0 : i == 4)
            continue;
        if (!kept.empty())
            kept += L';';
        kept += fields[i];
    }
    return kept;
}

bool RecordApplied(const qx::core::ImageSummary& summary) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(kAppliedCount, key.GetDWORD(kAppliedCount, 0) + 1) &&
           key.PutDWORD(kAppliedSize, static_cast<DWORD>(summary.size)) &&
           key.PutDWORD(kAppliedFolders, summary.folderCount) &&
           key.PutDWORD(kAppliedUsers, summary.userCount) &&
           key.PutString(kAppliedOptions, OptionsWithoutTempKey(summary.options).c_str());
}

// Reads and applies the image; reports a bad one when report is set.
bool ApplyImage(bool report) {
    const std::wstring path = ImagePath();
    qx::core::ImageSummary summary;
    switch (ReadImage(path, summary)) {
    case ImageRead::Ok:
        return RecordApplied(summary);
    case ImageRead::Missing:
        if (report)
            MsgFmt(GetAdminWnd(), MB_OK | MB_ICONSTOP, qx::core::kMsgImageMissing, path.c_str());
        return false;
    case ImageRead::Malformed:
        if (report)
            MsgFmt(GetAdminWnd(), MB_OK | MB_ICONSTOP, qx::core::kMsgImageMalformed, path.c_str());
        return false;
    }
    return false;
}

// The consoles that run learn of a change of the protection state (code 6), as from the driver.
void NotifyConsoles() {
    const UINT message = qx::core::CompanyMessage();
    for (HWND window = ::FindWindowExW(nullptr, nullptr, L"QvexMainWnd32", nullptr); window;
         window = ::FindWindowExW(nullptr, window, L"QvexMainWnd32", nullptr))
        ::PostMessageW(window, message, 6, 0);
}

bool SetProtection(DWORD on) {
    const bool changed = ReadState(kProtection) != on;
    if (!WriteState(kProtection, on))
        return false;
    if (changed)
        NotifyConsoles();
    return true;
}

} // namespace

namespace qx::core {

std::wstring DriverStateKey() {
    return std::wstring(kMachineKey) + L"\\Driver";
}

AppliedImage GetAppliedImage() {
    AppliedImage applied;
    RegKey key(HKEY_LOCAL_MACHINE, DriverStateKey().c_str(), RegKey::modeRead);
    if (!key.IsReady())
        return applied;
    applied.count = key.GetDWORD(kAppliedCount, 0);
    applied.size = key.GetDWORD(kAppliedSize, 0);
    applied.folders = key.GetDWORD(kAppliedFolders, 0);
    applied.users = key.GetDWORD(kAppliedUsers, 0);
    applied.options = key.GetString(kAppliedOptions);
    return applied;
}

void ResetDriverState() {
    RegKey key(HKEY_LOCAL_MACHINE, kMachineKey, RegKey::modeWrite);
    if (key.IsReady())
        key.DelSubKey(L"Driver");
}

DWORD GetDriverRegistrationMode() {
    return ReadState(kRegistrationMode);
}

BOOL IsShellMenuOn() {
    return ReadState(kShellMenu) != 0;
}

void SetDriverUnavailable(BOOL unavailable) {
    WriteState(kUnavailable, unavailable ? 1 : 0);
}

} // namespace qx::core

BOOL LoadMyDriver(HWND owner, int* imageReady) {
    if (imageReady)
        *imageReady = 0;
    if (ReadState(kUnavailable)) {
        Msg(owner, MB_OK | MB_ICONSTOP, qx::core::kMsgDriverNotLoaded);
        return FALSE;
    }
    if (!WriteState(kLoaded, 1))
        return FALSE;
    RunMonitor(owner);
    if (imageReady) {
        const std::wstring path = ImagePath();
        *imageReady = !path.empty() && ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    return TRUE;
}

BOOL IsDriverLoaded(int /*scope*/) {
    return ReadState(kLoaded) != 0;
}

int IsEnabledProtection(void* /*reserved*/) {
    return ReadState(kLoaded) && ReadState(kProtection) ? 1 : 0;
}

BOOL DoEnableProtection(int state, void* /*reserved*/) {
    if (!state)
        return SetProtection(0);
    if (!IsDriverLoaded(1))
        return FALSE;
    // Protection without an image guards nothing yet but is on; a damaged image is refused.
    qx::core::ImageSummary summary;
    switch (ReadImage(ImagePath(), summary)) {
    case ImageRead::Malformed:
        return FALSE;
    case ImageRead::Ok:
        if (!RecordApplied(summary))
            return FALSE;
        break;
    case ImageRead::Missing:
        break;
    }
    return SetProtection(1);
}

BOOL DoApplyProtection() {
    if (!IsEnabledProtection(nullptr))
        return FALSE;
    return ApplyImage(true) ? TRUE : FALSE;
}

BOOL DoUnload(HWND /*frame*/, int mode) {
    if (!SetProtection(0) || !WriteState(kLoaded, 0))
        return FALSE;
    if (mode)
        StopMonitor();
    return TRUE;
}

BOOL IsRegisteredDriverAndMonitor(int /*scope*/) {
    return ReadState(kRegistered) != 0;
}

BOOL ProcessCtxMenu(int /*scope*/, int on) {
    return WriteState(kShellMenu, on ? 1 : 0);
}

BOOL DoLockAll() {
    if (!IsEnabledProtection(nullptr))
        return FALSE;
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(kLockAllCount, key.GetDWORD(kLockAllCount, 0) + 1);
}

BOOL DoUnlockExe(HWND /*owner*/, const wchar_t* path, const wchar_t* /*unlockExe*/, int operation) {
    if (!path || !*path)
        return FALSE;
    RegKey key(HKEY_LOCAL_MACHINE, UnlockKey().c_str(), RegKey::modeWrite);
    if (!key.IsReady())
        return FALSE;
    if (operation == 1)
        return key.PutDWORD(path, 1);
    return key.HasValue(path) && key.DelValue(path);
}

BOOL ClearAllUnlockExe(HWND /*owner*/) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.DelSubKey(L"Unlock");
}

const wchar_t* GetUnlockExe() {
    static wchar_t path[MAX_PATH] = {};
    if (!path[0])
        GetSatellitePath(L"QX64.exe", path);
    return path;
}

namespace qx::core {

std::vector<std::wstring> GetUnlockList() {
    std::vector<std::wstring> paths;
    RegKey key(HKEY_LOCAL_MACHINE, UnlockKey().c_str(), RegKey::modeRead);
    if (!key.IsReady())
        return paths;
    for (DWORD i = 0;; ++i) {
        wchar_t name[MAX_PATH + 1];
        DWORD chars = MAX_PATH + 1;
        if (::RegEnumValueW(key.GetHandle(), i, name, &chars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        paths.emplace_back(name);
    }
    return paths;
}

} // namespace qx::core

BOOL MyDriver::Register(int mode) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::DriverStateKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(kRegistered, 1) &&
           key.PutDWORD(kRegistrationMode, static_cast<DWORD>(mode));
}
