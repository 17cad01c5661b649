#include "app/compiler/ClearList.h"

#include "platform/core/DriverState.h"
#include "platform/util/RegKey.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr wchar_t kClearValue[] = L"Clear";
constexpr wchar_t kClearFileValue[] = L"ClearFile";
constexpr size_t kPathChars = 260;

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_EQUAL;
}

std::vector<std::wstring> ReadFrom(const RegKey& key)
{
    std::vector<std::wstring> paths;
    const DWORD size = key.IsReady() ? key.GetBinSize(kClearValue) : 0;
    if (size <= 2)
        return paths;
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    const DWORD read = key.GetBin(kClearValue, text.data(), size);
    const size_t chars = std::min<size_t>(read, size) / sizeof(wchar_t);
    size_t pos = (chars > 0 && text[0] == L'\0') ? 1 : 0;
    while (pos < chars && text[pos] != L'\0')
    {
        const size_t length = wcsnlen(text.data() + pos, chars - pos);
        paths.emplace_back(text.data() + pos, std::min(length, kPathChars - 1));
        pos += length + 1;
    }
    return paths;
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

    for (const std::wstring& path : newPaths)
    {
        const auto same = std::find_if(oldPaths.begin(), oldPaths.end(),
                                       [&](const std::wstring& old) { return SamePath(old, path); });
        if (same != oldPaths.end())
            oldPaths.erase(same);
    }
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
    std::vector<wchar_t> value(1, L'\0');
    for (const auto* list : {&newPaths, &oldPaths})
        for (const std::wstring& path : *list)
        {
            value.insert(value.end(), path.begin(), path.end());
            value.push_back(L'\0');
        }
    value.push_back(L'\0');
    key.PutBin(kClearValue, value.data(), static_cast<DWORD>(value.size() * sizeof(wchar_t)), REG_BINARY);
    key.PutString(kClearFileValue, unlockExe);
}
