#include "platform/util/SystemInfo.h"

// The real version, which GetVersionEx hides from programs without a compatibility manifest.
static bool VersionAtLeast(DWORD major, DWORD minor)
{
    OSVERSIONINFOEXW want{};
    want.dwOSVersionInfoSize = sizeof want;
    want.dwMajorVersion = major;
    want.dwMinorVersion = minor;
    DWORDLONG mask = 0;
    mask = ::VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = ::VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    return ::VerifyVersionInfoW(&want, VER_MAJORVERSION | VER_MINORVERSION, mask) != FALSE;
}

BOOL WinNT()
{
    return TRUE;
}

BOOL WinXP()
{
    return VersionAtLeast(5, 1);
}

BOOL WinVista()
{
    return VersionAtLeast(6, 0);
}

BOOL IsWow64()
{
    BOOL wow64 = FALSE;
    if (!::IsWow64Process(::GetCurrentProcess(), &wow64))
        return FALSE;
    return wow64;
}

BOOL IsPowerUser()
{
    SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!::AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0,
                                    0, 0, &administrators))
        return FALSE;
    // The group counts only when it is enabled in the token: a filtered (not elevated) token
    // holds it for denying access only.
    BOOL member = FALSE;
    if (!::CheckTokenMembership(nullptr, administrators, &member))
        member = FALSE;
    ::FreeSid(administrators);
    return member;
}

bool RunsUnderWine()
{
    // Wine's ntdll exports its version; Windows' has no such export.
    static const bool wine = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}
