#include "platform/util/ShellFolders.h"

#include <shlobj.h>

BOOL GetSpecialFolderPath(HWND owner, int csidl, wchar_t* out)
{
    if (!out)
        return FALSE;
    out[0] = L'\0';
    if (FAILED(::SHGetFolderPathW(owner, csidl, nullptr, SHGFP_TYPE_CURRENT, out)) || !out[0])
    {
        out[0] = L'\0';
        return FALSE;
    }
    return TRUE;
}

void FreePIDL(LPITEMIDLIST pidl)
{
    if (pidl)
        ::CoTaskMemFree(pidl);
}
