// The main frame's commands on the selected folder or file: passwords, unrestricting and the
// temporary passwords, with their update rules.
#include "app/frame/MainFrame.h"

#include "app/doc/ViewParts.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/TempPasswordWizard.h"
#include "platform/classlib/CmdUI.h"
#include "platform/core/Messages.h"
#include "res/resource.h"

namespace {

constexpr int kPasswordPages = kWizardPagePassword | kWizardPageProperties;
constexpr int kLockPages = kWizardPagePath | kPasswordPages;

constexpr int kMsgRemovePasswordsConfirm = 40129;
constexpr int kMsgUnrestrictConfirm = 40130;
constexpr int kMsgUnrestrictLockedConfirm = 40133;

bool HoldsPasswords(const FolderItemData* record)
{
    return record != nullptr && record->HasPasswords();
}

} // namespace

void CMainFrame::OnProtectFolder()
{
    if (currentView != kPaneLocked && currentView != kPaneRestricted && currentView != kPaneFolders)
        return;
    HTREEITEM item = nullptr;
    FolderItemData* record = GetSelectedItemData(&item);
    FolderViewPart* folders = GetFolderViewPart();
    if (!record) {
        ProtectionWizardHost* host = folders ? folders->GetWizardHost() : nullptr;
        if (currentView == kPaneLocked && host)
            RunProtectionWizard(m_hWnd, kLockPages, host->GetRootItem(), nullptr, -1);
        return;
    }
    if (record->IsFile() || !folders)
        return;
    folders->SetItemPasswords(item, record, -1, kPasswordPages);
}

void CMainFrame::OnUpdateProtectFolder(CCmdUI* pCmdUI)
{
    if (currentView != kPaneLocked && currentView != kPaneRestricted && currentView != kPaneFolders) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const FolderItemData* record = GetSelectedItemData(nullptr);
    pCmdUI->Enable(record ? !record->IsFile() : currentView == kPaneLocked);
}

void CMainFrame::OnRemovePasswords()
{
    if (currentView != kPaneLocked && currentView != kPaneFolders)
        return;
    HTREEITEM item = nullptr;
    FolderItemData* record = GetSelectedItemData(&item);
    if (!HoldsPasswords(record))
        return;
    if (Msg(m_hWnd, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, kMsgRemovePasswordsConfirm) != IDOK)
        return;
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->ClearItemSettings(item, record);
}

void CMainFrame::OnUpdateRemovePasswords(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((currentView == kPaneLocked || currentView == kPaneFolders) &&
                   HoldsPasswords(GetSelectedItemData(nullptr)));
}

void CMainFrame::OnUnrestrict()
{
    HTREEITEM item = nullptr;
    FolderItemData* record = GetSelectedRestrictable(&item);
    if (!record)
        return;
    const int question = HoldsPasswords(record) ? kMsgUnrestrictLockedConfirm : kMsgUnrestrictConfirm;
    if (Msg(m_hWnd, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2, question) != IDOK)
        return;
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->ClearItemSettings(item, record);
}

void CMainFrame::OnUpdateUnrestrict(CCmdUI* pCmdUI)
{
    const FolderItemData* record = GetSelectedRestrictable(nullptr);
    pCmdUI->Enable(record && !record->HasPasswords() && !record->IsUnrestricted());
}

void CMainFrame::OnTempPasswordForSelection(UINT id)
{
    FolderViewPart* folders = GetFolderViewPart();
    HTREEITEM item = nullptr;
    if (folders)
        folders->GetSelectedTreeItem(&item);
    ProtectionWizardHost* host = folders ? folders->GetWizardHost() : nullptr;
    std::wstring path;
    if (item && host)
        path = host->GetItemPath(item);
    RunTempPasswordWizard(m_hWnd, id == ID_TOOLBAR_TEMP_PW_VERIFY ? 1 : 0, path.c_str());
}

void CMainFrame::OnTempPasswordGenerate()
{
    RunTempPasswordWizard(m_hWnd, 0, L"");
}

void CMainFrame::OnTempPasswordVerify()
{
    RunTempPasswordWizard(m_hWnd, 1, L"");
}

void CMainFrame::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
