#include "app/startup/ClearList.h"

#include <windows.h>

#include <algorithm>

std::vector<std::wstring> ParseClearList(const wchar_t* data, size_t chars)
{
    std::vector<std::wstring> paths;
    if (!data || chars <= 1)
        return paths;
    size_t at = data[0] == L'\0' ? 1 : 0;
    while (at < chars && data[at] != L'\0') {
        size_t end = at;
        while (end < chars && data[end] != L'\0')
            ++end;
        // An entry that runs to the end of the value without its 0 was cut short: not a path.
        if (end == chars)
            break;
        if (end - at <= kMaxClearPath)
            paths.emplace_back(data + at, end - at);
        at = end + 1;
    }
    return paths;
}

std::vector<wchar_t> BuildClearList(const std::vector<std::wstring>& paths)
{
    std::vector<wchar_t> value{L'\0'};
    for (const std::wstring& path : paths) {
        value.insert(value.end(), path.begin(), path.end());
        value.push_back(L'\0');
    }
    value.push_back(L'\0');
    return value;
}

void RemoveRenewedPaths(std::vector<std::wstring>& old, const std::vector<std::wstring>& fresh)
{
    for (const std::wstring& path : fresh) {
        auto same = std::find_if(old.begin(), old.end(), [&](const std::wstring& entry) {
            return ::CompareStringOrdinal(entry.c_str(), static_cast<int>(entry.size()), path.c_str(),
                                          static_cast<int>(path.size()), TRUE) == CSTR_EQUAL;
        });
        if (same != old.end())
            old.erase(same);
    }
}
