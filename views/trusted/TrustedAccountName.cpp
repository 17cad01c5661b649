#include "views/trusted/TrustedAccountName.h"

#include <windows.h>
#define SECURITY_WIN32
#include <security.h>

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

// The distinguished name of a directory path: "LDAP://CN=Ann,DC=corp" or, with the server
// that was asked, "LDAP://dc1.corp/CN=Ann,DC=corp".
std::optional<std::wstring> DistinguishedNameOf(const std::wstring& adsPath)
{
    constexpr wchar_t kLdapPrefix[] = L"LDAP://";
    const size_t prefixLength = sizeof kLdapPrefix / sizeof kLdapPrefix[0] - 1;
    if (adsPath.compare(0, prefixLength, kLdapPrefix) != 0)
        return std::nullopt;
    std::wstring rest = adsPath.substr(prefixLength);
    const size_t slash = rest.find(L'/');
    if (slash != std::wstring::npos && slash < rest.find(L'='))
        rest.erase(0, slash + 1);
    if (rest.find(L'=') == std::wstring::npos)
        return std::nullopt;
    return rest;
}

bool SystemAccountBySid(const std::vector<BYTE>& sid, std::wstring& authority, std::wstring& name)
{
    if (sid.empty() || !::IsValidSid(const_cast<BYTE*>(sid.data())))
        return false;
    wchar_t nameBuffer[256] = {};
    wchar_t authorityBuffer[256] = {};
    DWORD nameSize = 256;
    DWORD authoritySize = 256;
    SID_NAME_USE use = SidTypeUnknown;
    if (!::LookupAccountSidW(nullptr, const_cast<BYTE*>(sid.data()), nameBuffer, &nameSize, authorityBuffer,
                             &authoritySize, &use))
        return false;
    name = nameBuffer;
    authority = authorityBuffer;
    return true;
}

std::optional<std::wstring> SystemAccountByDistinguishedName(const std::wstring& distinguishedName)
{
    wchar_t translated[512] = {};
    ULONG size = 512;
    if (!::TranslateNameW(distinguishedName.c_str(), NameFullyQualifiedDN, NameSamCompatible, translated, &size))
        return std::nullopt;
    return std::wstring(translated);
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

const AccountLookups& SystemAccountLookups()
{
    static const AccountLookups lookups{SystemAccountBySid, SystemAccountByDistinguishedName};
    return lookups;
}

std::optional<std::wstring> ResolvePickedAccount(const std::wstring& adsPath, const std::vector<BYTE>& sid,
                                                 const std::wstring& computerName, const AccountLookups& lookups)
{
    if (std::optional<std::wstring> name = AccountNameFromAdsPath(adsPath, computerName))
        return name;
    // As the trusted list keeps an account: bare for this computer's own.
    auto listed = [&](const std::wstring& authority, const std::wstring& name) -> std::optional<std::wstring> {
        if (name.empty() || HasSeparator(name) || HasSeparator(authority))
            return std::nullopt;
        if (authority.empty() || SameComputer(authority, computerName))
            return name;
        return authority + L"\\" + name;
    };
    std::wstring authority;
    std::wstring name;
    if (!sid.empty() && lookups.bySid && lookups.bySid(sid, authority, name))
        return listed(authority, name);
    const std::optional<std::wstring> distinguished = DistinguishedNameOf(adsPath);
    if (!distinguished || !lookups.byDistinguishedName)
        return std::nullopt;
    const std::optional<std::wstring> translated = lookups.byDistinguishedName(*distinguished);
    const size_t separator = translated ? translated->find(L'\\') : std::wstring::npos;
    if (separator == std::wstring::npos)
        return std::nullopt;
    return listed(translated->substr(0, separator), translated->substr(separator + 1));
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
