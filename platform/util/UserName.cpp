#include "platform/util/UserName.h"

#include "platform/util/TextUtil.h"

#include <cwchar>
#include <string>
#include <vector>

BOOL GetCurrentUser(wchar_t* out, int size, int option)
{
    if (!out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    wchar_t name[257];
    DWORD nameSize = ARRAYSIZE(name);
    if (!::GetUserNameW(name, &nameSize))
        return FALSE;
    std::wstring full = name;
    if (option == 1)
    {
        // The account's domain, from the account database.
        std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
        DWORD sidSize = static_cast<DWORD>(sid.size());
        wchar_t domain[256];
        DWORD domainSize = ARRAYSIZE(domain);
        SID_NAME_USE use;
        if (::LookupAccountNameW(nullptr, name, sid.data(), &sidSize, domain, &domainSize, &use) && domain[0])
            full = std::wstring(domain) + L"\\" + name;
    }
    if (!CopyText(out, static_cast<size_t>(size), full.c_str()))
    {
        out[0] = L'\0';
        return FALSE;
    }
    return TRUE;
}

int ConvertUserName(wchar_t* out, int size, int option, const wchar_t* userName)
{
    if (!out || size <= 0)
        return 0;
    std::wstring name = userName ? userName : L"";
    if (option == 1)
    {
        size_t first = name.find_first_not_of(L" \t");
        size_t last = name.find_last_not_of(L" \t");
        name = first == std::wstring::npos ? std::wstring() : name.substr(first, last - first + 1);
        for (wchar_t& c : name)
            if (c == L'\\' || c == L'/')
                c = L'.';
    }
    CopyText(out, static_cast<size_t>(size), name.c_str());
    return static_cast<int>(wcslen(out));
}
