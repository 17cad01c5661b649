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
#include "platform/core/Browse.h"
#include "platform/core/ResStr.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"

#include <cwchar>
#include <string>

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
    wchar_t path[260] = {};
    if (!BrowseForFile(MainFrameWindow(), 1, path) || !path[0])
        return;

    // The export writes another file; the protection file in use stays the one in use, and
    // changes not yet applied to it stay pending.
    CAdminApp* app = GetAdminApp();
    std::wstring inUse = app->currentPath[0] ? std::wstring(app->currentPath) : app->GetDefaultFilePath();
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
    frame->skipCompile = 1;
    try {
        if (frame->currentView <= kPaneFolders && !frame->refreshPath[0] && folders) {
            std::wstring selected = folders->GetSelectedPath();
            std::wcsncpy(frame->refreshPath, selected.c_str(), 259);
        }
        {
            QXTree tree;
            SaveSections(&tree);
            if (folders)
                folders->ResetFolderTree(frame->IsGpoMode());
            LoadSections(&tree);
        }
        if (frame->refreshPath[0]) {
            if (folders)
                folders->SelectPath(frame->refreshPath);
            frame->refreshPath[0] = L'\0';
        }
        if (folders)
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
    if (user[0])
        pCmdUI->SetText(ResStrFmt(IDS_USER_NAME_FORMAT, user));
    pCmdUI->ContinueRouting();
}
