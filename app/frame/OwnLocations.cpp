// CMainFrame: the product's own locations, which stealth mode hides and shows again.
#include "app/frame/MainFrame.h"

#include "app/frame/OwnLocationList.h"
#include "platform/core/Folders.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "platform/util/ShellFolders.h"
#include "platform/util/SystemInfo.h"

#include <shlobj.h>

#include <cwchar>

namespace {

constexpr wchar_t kProductName[] = L"Quorvex";
constexpr wchar_t kShortcutExt[] = L".lnk";

} // namespace

DWORD CMainFrame::GetOwnLocations(wchar_t* buffer)
{
    wchar_t* cursor = buffer;
    DWORD total = 0;
    AddOwnLocation(&cursor, &total, kOwnHomeFolder, FALSE);
    AddOwnLocation(&cursor, &total, kOwnConfigFolder, FALSE);
    AddOwnLocation(&cursor, &total, kOwnWorkingFolder, FALSE);
    AddOwnLocation(&cursor, &total, CSIDL_DESKTOPDIRECTORY, TRUE);
    AddOwnLocation(&cursor, &total, CSIDL_STARTMENU, TRUE);
    AddOwnLocation(&cursor, &total, CSIDL_PROGRAMS, FALSE);
    if (WinNT()) {
        AddOwnLocation(&cursor, &total, CSIDL_COMMON_DESKTOPDIRECTORY, TRUE);
        AddOwnLocation(&cursor, &total, CSIDL_COMMON_STARTMENU, TRUE);
        AddOwnLocation(&cursor, &total, CSIDL_COMMON_PROGRAMS, FALSE);
    }
    EndLocationList(&cursor, &total);
    return total;
}

void CMainFrame::AddOwnLocation(wchar_t** cursor, DWORD* total, int which, BOOL isShortcut)
{
    wchar_t path[MAX_PATH] = {};
    switch (which) {
    case kOwnHomeFolder:
        if (const wchar_t* home = GetHomeDir())
            std::wcsncpy(path, home, MAX_PATH - 1);
        break;
    case kOwnConfigFolder:
        GetDefaultFolderForQXA(m_hWnd, path, MAX_PATH);
        break;
    case kOwnWorkingFolder:
        WorkingFolder(0, path);
        break;
    default: {
        wchar_t folder[MAX_PATH] = {};
        if (!GetSpecialFolderPath(m_hWnd, which, folder))
            return;
        if (!MakePath(path, folder, kProductName, isShortcut ? kShortcutExt : nullptr))
            return;
        if (isShortcut ? !FileExists(path) : !FolderExists(path))
            return;
        break;
    }
    }
    AppendLocationPath(cursor, total, path);
}
