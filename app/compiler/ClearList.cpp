#include "app/compiler/ClearList.h"

#include "app/startup/ClearList.h"
#include "platform/core/DriverState.h"
#include "platform/util/RegKey.h"

#include <algorithm>

namespace {

constexpr wchar_t kClearValue[] = L"Clear";
constexpr wchar_t kClearFileValue[] = L"ClearFile";

// The stored list, read only as far as the value's size goes.
std::vector<std::wstring> ReadFrom(const RegKey& key)
{
    const DWORD size = key.IsReady() ? key.GetBinSize(kClearValue) : 0;
    if (size <= 2)
        return {};
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    const DWORD read = key.GetBin(kClearValue, text.data(), size);
    return ParseClearList(text.data(), std::min<size_t>(read, size) / sizeof(wchar_t));
}

} // namespace

std::vector<std::wstring> ReadClearList()
{
    RegKey key(kSetupKey, RegKey::modeRead);
    return ReadFrom(key);
}

void UpdateClearList(HWND owner, std::vector<std::wstring> newPaths)
{
    RegKey key(kSetupKey, RegKey::modeWrite);
    std::vector<std::wstring> oldPaths = ReadFrom(key);
    std::erase_if(newPaths, [](const std::wstring& path) { return path.empty() || path.size() > kMaxClearPath; });
    RemoveRenewedPaths(oldPaths, newPaths);

    const wchar_t* unlockExe = GetUnlockExe();
    std::erase_if(oldPaths, [&](const std::wstring& old) { return DoUnlockExe(owner, old.c_str(), unlockExe, 0); });
    std::erase_if(newPaths, [&](const std::wstring& path) { return !DoUnlockExe(owner, path.c_str(), unlockExe, 1); });

    if (!key.IsReady())
        return;
    if (newPaths.empty() && oldPaths.empty())
    {
        key.DelValue(kClearValue);
        key.DelValue(kClearFileValue);
        return;
    }
    newPaths.insert(newPaths.end(), oldPaths.begin(), oldPaths.end());
    const std::vector<wchar_t> value = BuildClearList(newPaths);
    key.PutBin(kClearValue, value.data(), static_cast<DWORD>(value.size() * sizeof(wchar_t)), REG_BINARY);
    key.PutString(kClearFileValue, unlockExe);
}
