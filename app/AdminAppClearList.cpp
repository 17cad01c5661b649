// CAdminApp: the setup key's list of folders whose network passwords the unlock program serves,
// kept in step with the unlock list of the core library after each compile.
#include "app/AdminApp.h"

#include "app/frame/MainFrame.h"
#include "app/startup/ClearList.h"
#include "platform/core/DriverState.h"
#include "platform/util/RegKey.h"

namespace {

constexpr wchar_t kSetupKey[] = L"HKLM\\Software\\Tavelor\\Quorvex\\Setup";
constexpr wchar_t kClearValue[] = L"Clear";
constexpr wchar_t kClearFileValue[] = L"ClearFile";

std::vector<std::wstring> ReadStoredList(RegKey& key)
{
    const DWORD bytes = key.GetBinSize(kClearValue);
    if (bytes <= 2)
        return {};
    std::vector<wchar_t> data(bytes / sizeof(wchar_t));
    const DWORD read = key.GetBin(kClearValue, data.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t)));
    return ParseClearList(data.data(), read / sizeof(wchar_t));
}

} // namespace

void CAdminApp::UpdateClearList(const std::vector<std::wstring>& paths)
{
    RegKey key(kSetupKey, nullptr, RegKey::modeWrite);
    HWND owner = g_pMainFrame ? g_pMainFrame->GetSafeHwnd() : nullptr;
    std::vector<std::wstring> old = key.IsReady() ? ReadStoredList(key) : std::vector<std::wstring>();
    std::vector<std::wstring> fresh;
    for (const std::wstring& path : paths)
        if (path.size() <= kMaxClearPath)
            fresh.push_back(path);
    RemoveRenewedPaths(old, fresh);

    // Entries that the unlock program no longer serves stay until their removal succeeds.
    std::vector<std::wstring> kept;
    for (const std::wstring& path : old)
        if (!DoUnlockExe(owner, path.c_str(), GetUnlockExe(), 0))
            kept.push_back(path);
    std::vector<std::wstring> added;
    for (const std::wstring& path : fresh)
        if (DoUnlockExe(owner, path.c_str(), GetUnlockExe(), 1))
            added.push_back(path);

    if (!key.IsReady())
        return;
    if (added.empty() && kept.empty()) {
        key.DelValue(kClearValue);
        key.DelValue(kClearFileValue);
        return;
    }
    added.insert(added.end(), kept.begin(), kept.end());
    const std::vector<wchar_t> value = BuildClearList(added);
    key.PutBin(kClearValue, value.data(), static_cast<DWORD>(value.size() * sizeof(wchar_t)), REG_BINARY);
    key.PutString(kClearFileValue, GetUnlockExe());
}
