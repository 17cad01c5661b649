// CAdminApp: the names of the protection files and the default protection file.
#include "app/AdminApp.h"

#include "app/doc/AdminDoc.h"
#include "app/doc/ProtectionFileNames.h"
#include "platform/classlib/Document.h"
#include "kit/helpers/SystemErrorText.h"
#include "platform/core/CSFile.h"
#include "platform/core/FolderAccess.h"
#include "platform/core/Folders.h"
#include "platform/core/Messages.h"
#include "platform/util/CoreFile.h"
#include "platform/util/FileUtil.h"
#include "platform/util/SysProgress.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

namespace {

std::wstring ProgramFolder()
{
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, module, MAX_PATH);
    return FolderOfPath(module);
}

} // namespace

std::wstring CAdminApp::GetDefaultFolder(HWND owner)
{
    wchar_t folder[MAX_PATH] = {};
    if (GetDefaultFolderForQXA(owner, folder, MAX_PATH) && folder[0]) {
        if (!FolderExists(folder))
            CreateFolder(folder);
        return folder;
    }
    return ProgramFolder();
}

std::wstring CAdminApp::GetDefaultFilePath()
{
    return JoinProtectionPath(GetDefaultFolder(), kDefaultProtectionFileName);
}

std::wstring CAdminApp::GetGpoFileName() const
{
    return GpoFileNameOf(uiOptions.GetGPOName());
}

std::wstring CAdminApp::GetPrevFilePath(const std::wstring& path) const
{
    return PrevFilePathOf(path, gpoMode != 0);
}

std::wstring CAdminApp::GetLegacyArchivePath(BOOL* exists)
{
    std::wstring path = LegacyArchivePathOf(GetDefaultFilePath());
    if (exists)
        *exists = FileExists(path.c_str());
    return path;
}

BOOL CAdminApp::OpenDefaultProtectionFile(HWND owner)
{
    if (check_bytes_zero(masterPW.kpwd.data, sizeof masterPW.kpwd.data))
        ChangeAdminPW(owner, &masterPW);

    const std::wstring name = gpoMode ? GetGpoFileName() : std::wstring(kDefaultProtectionFileName);
    std::wstring folder = currentPath[0] ? FolderOfPath(currentPath) : std::wstring();
    if (folder.empty()) {
        wchar_t found[MAX_PATH] = {};
        if (GetDefaultFolderForQXA(owner, found, MAX_PATH) && found[0])
            folder = found;
        else
            folder = ProgramFolder();
    }
    if (!FolderExists(folder.c_str()))
        CreateFolder(folder.c_str());
    const std::wstring path = JoinProtectionPath(folder, name);
    SetCurrentPath(path.c_str());

    {
        CSWaitCursor wait;
        BOOL legacyExists = FALSE;
        GetLegacyArchivePath(&legacyExists);
        if (!FileExists(path.c_str()) && !FileExists(GetPrevFilePath(path).c_str()) && !legacyExists) {
            {
                CSFile probe(path.c_str(), 1);
                if (!probe.IsReady()) {
                    MsgFmt(owner, MB_ICONSTOP, IDS_CANNOT_WRITE_FILE, path.c_str());
                    return FALSE;
                }
            }
            CoreFile::Delete(path.c_str());
            OnFileNew();
            if (CAdminDoc* doc = GetAdminDoc())
                doc->DoSave(path.c_str(), TRUE);
        }
    }
    PumpIdle();
    return TRUE;
}

BOOL CAdminApp::ProtectDataFolders(HWND owner)
{
    // A folder that is a junction or a link to another place, rights that could not be set, and
    // rights that the system keeps wider than they were set.
    constexpr int kFolderIsALink = 43016;
    constexpr int kFolderRightsWider = 43017;
    const qx::core::ProductFoldersOutcome outcome = qx::core::ProtectProductFolders();
    if (outcome.stoppedAt.empty() && outcome.wider.empty())
        return TRUE;
    SysProgress* progress = GetProgressWindow();
    if (progress)
        progress->HideWindow();
    for (const std::wstring& folder : outcome.wider)
        MsgFmt(owner, MB_ICONEXCLAMATION, kFolderRightsWider, folder.c_str());
    if (outcome.stop.outcome == qx::core::FolderProtection::Link)
        MsgFmt(owner, MB_ICONEXCLAMATION, kFolderIsALink, outcome.stoppedAt.c_str());
    else if (!outcome.stoppedAt.empty())
        MsgFmt(owner, MB_ICONEXCLAMATION, IDS_DATA_FOLDER_NOT_PROTECTED, outcome.stoppedAt.c_str(),
               SystemErrorText(outcome.stop.error).c_str());
    if (progress)
        progress->ShowWindow();
    return FALSE;
}
