#include "views/trusted/TrustedAccountName.h"

#include <windows.h>

#include <vector>

namespace {

constexpr wchar_t kWinNtPrefix[] = L"WinNT://";

std::vector<std::wstring> SplitAtSlashes(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t slash = text.find(L'/', start);
        parts.push_back(text.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start));
        if (slash == std::wstring::npos)
            return parts;
        start = slash + 1;
    }
}

bool SameComputer(const std::wstring& a, const std::wstring& b)
{
    return !a.empty() && ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool HasSeparator(const std::wstring& part)
{
    return part.find_first_of(L"\\") != std::wstring::npos;
}

}  // namespace

std::optional<std::wstring> AccountNameFromAdsPath(const std::wstring& adsPath, const std::wstring& computerName)
{
    const size_t prefixLength = sizeof kWinNtPrefix / sizeof kWinNtPrefix[0] - 1;
    if (adsPath.compare(0, prefixLength, kWinNtPrefix) != 0)
        return std::nullopt;
    const std::vector<std::wstring> parts = SplitAtSlashes(adsPath.substr(prefixLength));
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    for (const std::wstring& part : parts)
        if (part.empty() || HasSeparator(part))
            return std::nullopt;

    // The authority that holds the account: the domain of a two-part path, the computer of a
    // three-part one (a workgroup's name is no authority at all).
    const std::wstring& authority = parts[parts.size() - 2];
    const std::wstring& name = parts.back();
    if (SameComputer(authority, computerName))
        return name;
    return authority + L"\\" + name;
}

const std::wstring& ThisComputerName()
{
    static const std::wstring name = [] {
        wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
        DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
        return ::GetComputerNameW(buffer, &size) ? std::wstring(buffer, size) : std::wstring();
    }();
    return name;
}
