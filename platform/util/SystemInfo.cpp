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
