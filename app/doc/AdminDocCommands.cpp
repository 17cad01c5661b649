// CAdminDoc: Apply, Export, Refresh all and the update handlers of the title parts and
// the user-name pane.
#include "app/doc/AdminDoc.h"

#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/ReadingOrder.h"
#include "platform/core/ResStr.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The export's Save As: its title.
constexpr UINT kTextExportTitle = 40179;

} // namespace

BEGIN_MESSAGE_MAP(CAdminDoc, CDocument)
    ON_COMMAND(ID_FILE_SAVE, &CAdminDoc::OnApply)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, &CAdminDoc::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_FILE_OPEN, &CAdminDoc::OnImport)
    ON_COMMAND(ID_FILE_SAVE_AS, &CAdminDoc::OnExport)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, &CAdminDoc::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_REFRESH_ALL, &CAdminDoc::OnRefreshAll)
    ON_UPDATE_COMMAND_UI(ID_TITLE_MODIFIED, &CAdminDoc::OnUpdateModifiedMark)
    ON_UPDATE_COMMAND_UI(ID_TITLE_GPO, &CAdminDoc::OnUpdateGpoName)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_USER, &CAdminDoc::OnUpdateUserName)
END_MESSAGE_MAP()

void CAdminDoc::OnApply()
{
    FolderViewPart* folders = GetFolderViewPart();
    if (folders && !folders->CanSave())
        return;
    DoFileSave();
    if (GetAdminApp()->protEnabled) {
        for (int round = 0; round < 5; ++round) {
            ::Sleep(100);
            ProcessAllMessages();
        }
    }
}

void CAdminDoc::OnExport()
{
    FolderViewPart* folders = GetFolderViewPart();
    if (folders && !folders->CanSave())
        return;
    CAdminApp* app = GetAdminApp();
    std::wstring inUse = app->currentPath[0] ? std::wstring(app->currentPath) : app->GetDefaultFilePath();

    // Offered: a name of the day that is not the file in use.
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    wchar_t name[64] = {};
    std::swprintf(name, 64, L"Quorvex %04u-%02u-%02u.QX", today.wYear, today.wMonth, today.wDay);
    wchar_t path[260] = {};
    if (!BrowseConfigurationFile(1, path, name, GetLangString(kTextExportTitle, L"Export configuration")))
        return;

    // The export writes another file; the protection file in use stays the one in use, and
    // changes not yet applied to it stay pending.
    const BOOL wasModified = IsModified();
    DoSave(path, TRUE);
    app->SetCurrentPath(inUse.c_str());
    SetPathName(inUse.c_str(), FALSE);
    SetModifiedFlag(wasModified);
}

void CAdminDoc::OnRefreshAll()
{
    CMainFrame* frame = g_pMainFrame;
    if (!frame)
        return;
    FolderViewPart* folders = GetFolderViewPart();
    // Reading the sections back resets the user list to the default entry: the user chosen in
    // the user bar stays the current one, as the selected folder stays selected.
    const WORD user = frame->currentUser;
    frame->skipCompile = 1;
    try {
        if (frame->currentView <= kPaneFolders && !frame->refreshPath[0] && folders) {
            std::wstring selected = folders->GetSelectedPath();
            std::wcsncpy(frame->refreshPath, selected.c_str(), 259);
        }
        {
            QXTree tree;
            SaveSections(&tree);
            if (folders) {
                // What the administrator asks to refresh is the disk as it is now.
                folders->ForgetDiskListing();
                folders->ResetFolderTree(frame->IsGpoMode());
            }
            LoadSections(&tree);
        }
        // Choosing the user shows its levels, the item lists included.
        const bool listsShown = user != 0 && frame->FindUser(user) != nullptr;
        if (listsShown)
            frame->SelectUser(user);
        if (frame->refreshPath[0]) {
            if (folders)
                folders->SelectPath(frame->refreshPath);
            frame->refreshPath[0] = L'\0';
        }
        if (folders && !listsShown)
            folders->RefreshItemLists();
    } catch (...) {
        frame->skipCompile = 0;
        throw;
    }
    frame->skipCompile = 0;
    if (GetAdminApp()->GetMarkModifiedAfterLoad())
        SetModifiedFlag(TRUE);
}

void CAdminDoc::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CAdminDoc::OnUpdateModifiedMark(CCmdUI* pCmdUI)
{
    pCmdUI->SetText(IsModified() ? L" *" : L"");
    pCmdUI->ContinueRouting();
}

void CAdminDoc::OnUpdateGpoName(CCmdUI* pCmdUI)
{
    if (g_pMainFrame && g_pMainFrame->IsGpoMode())
        pCmdUI->SetText(CString(L" - ") + g_pMainFrame->GetGpoCaption());
    else
        pCmdUI->SetText(L"");
    pCmdUI->ContinueRouting();
}

void CAdminDoc::OnUpdateUserName(CCmdUI* pCmdUI)
{
    const wchar_t* user = GetAdminApp()->windowsUserName;
    if (user[0]) {
        // The account name reads left to right in a right-to-left status bar.
        HWND bar = pCmdUI->m_pOther ? pCmdUI->m_pOther->GetSafeHwnd() : nullptr;
        pCmdUI->SetText(ResStrFmt(IDS_USER_NAME_FORMAT, qx::core::LeftToRightShown(bar, user).c_str()));
    }
    pCmdUI->ContinueRouting();
}
