// CMainFrame: the user list in the user bar's combo box and the user commands.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/frame/FrameStrings.h"
#include "app/frame/UserDialogs.h"
#include "app/frame/UserListEntry.h"
#include "app/frame/UserManagerPlan.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/Menu.h"
#include "platform/core/Messages.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

#include <cwchar>

namespace {

UserListEntry* EntryAt(CComboBox* combo, int row)
{
    return reinterpret_cast<UserListEntry*>(combo->GetItemData(row));
}

// The views recompute what the current user sees, and the locked and restricted lists follow.
void ShowLevelsOf(WORD user)
{
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->ComputeEffectiveLevels(user);
    if (FilterViewPart* filters = GetFilterViewPart())
        filters->ComputeEffectiveLevels(user);
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->RefreshItemLists();
}

} // namespace

CComboBox* CMainFrame::GetUserCombo() const
{
    return userBar.GetCombo();
}

void CMainFrame::DeleteAllUsers()
{
    CComboBox* combo = GetUserCombo();
    if (!combo)
        return;
    for (int row = 0; row < combo->GetCount(); ++row)
        delete EntryAt(combo, row);
    combo->ResetContent();
}

void CMainFrame::ResetUserList()
{
    DeleteAllUsers();
    currentUser = 0;
    CComboBox* combo = GetUserCombo();
    if (!combo)
        return;
    combo->SetExtendedUI(TRUE);
    const int row = combo->AddString(GetLangString(kStrDefaultEntry));
    combo->SetItemDataPtr(row, new UserListEntry(0, kDefaultEntryName));
    combo->SetCurSel(0);
}

void CMainFrame::ResetUserAndTrustedLists()
{
    ResetUserList();
    if (TrustedViewPart* trusted = GetTrustedViewPart())
        trusted->SetDefaultLists();
}

int CMainFrame::GetUserCount() const
{
    CComboBox* combo = GetUserCombo();
    return combo ? combo->GetCount() : 0;
}

UserListEntry* CMainFrame::FindUser(WORD id) const
{
    CComboBox* combo = GetUserCombo();
    if (!combo)
        return nullptr;
    // Users are listed in the order of their ids as a rule, so the row of the id is tried first:
    // the compile looks every user up, and a scan for each grows as the square of the users.
    const int count = combo->GetCount();
    if (id < count)
        if (UserListEntry* entry = EntryAt(combo, id); entry && entry->id == id)
            return entry;
    for (int row = 0; row < count; ++row)
        if (UserListEntry* entry = EntryAt(combo, row); entry && entry->id == id)
            return entry;
    return nullptr;
}

BOOL CMainFrame::GetUserDisplayName(WORD id, wchar_t* buffer, int size) const
{
    if (!buffer || size <= 0)
        return FALSE;
    const wchar_t* name = nullptr;
    if (id == 0) {
        name = GetLangString(kStrDefaultEntry);
    } else if (id < GetUserCount()) {
        if (UserListEntry* entry = FindUser(id))
            name = entry->name;
    }
    if (!name)
        return FALSE;
    std::wcsncpy(buffer, name, size - 1);
    buffer[size - 1] = L'\0';
    return TRUE;
}

CString CMainFrame::GetCurrentUserName() const
{
    if (currentUser == 0)
        return CString();
    UserListEntry* entry = FindUser(currentUser);
    return entry ? entry->name : CString();
}

BOOL CMainFrame::IsTrustedUser(const wchar_t* name) const
{
    if (!name || !*name || ::lstrcmpiW(name, GetLangString(kStrDefaultEntry)) == 0)
        return FALSE;
    for (POSITION pos = trustedUsers.GetHeadPosition(); pos;)
        if (trustedUsers.GetNext(pos).CompareNoCase(name) == 0)
            return TRUE;
    return FALSE;
}

void CMainFrame::UpdateTrustedUserMark()
{
    userBar.ShowTrustedMark(IsTrustedUser(GetCurrentUserName()));
}

void CMainFrame::SelectUser(WORD id)
{
    if (CComboBox* combo = GetUserCombo()) {
        for (int row = 0; row < combo->GetCount(); ++row) {
            if (UserListEntry* entry = EntryAt(combo, row); entry && entry->id == id) {
                combo->SetCurSel(row);
                break;
            }
        }
    }
    currentUser = id;
    UpdateTrustedUserMark();
    ShowLevelsOf(id);
}

void CMainFrame::OnUserSelChange()
{
    CComboBox* combo = GetUserCombo();
    if (!combo)
        return;
    const int row = combo->GetCurSel();
    if (UserListEntry* entry = row >= 0 ? EntryAt(combo, row) : nullptr)
        SelectUser(entry->id);
}

void CMainFrame::OnUserMenu()
{
    GetAdminApp()->PumpIdle();
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_USERS_EDIT, GetLangString(kStrEditUsersItem));
    menu.AppendMenu(MF_STRING, ID_USERS_REMOVE_ALL, GetLangString(kStrRemoveAllItem));
    menu.AppendMenu(MF_STRING, ID_USERS_COPY, GetLangString(kStrCopyItem));
    POINT at = {};
    ::GetCursorPos(&at);
    const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this));
    if (chosen)
        PostCommand(m_hWnd, chosen);
}

void CMainFrame::OnEditUsers()
{
    CComboBox* combo = GetUserCombo();
    const UserManagerRunner& runUserManager = GetUserManagerRunner();
    if (!combo || !runUserManager)
        return;

    std::vector<UserBefore> before;
    std::vector<UserAfter> users;
    for (int row = 1; row < combo->GetCount(); ++row) {
        UserListEntry* entry = EntryAt(combo, row);
        CString text;
        combo->GetLBText(row, text);
        before.push_back({reinterpret_cast<std::uintptr_t>(entry), entry->id});
        users.push_back({reinterpret_cast<std::uintptr_t>(entry), text.GetString()});
    }
    std::vector<UserAfter> result;
    if (!runUserManager(m_hWnd, users, result))
        return;

    CSWaitCursor wait;
    const UserManagerPlan plan = PlanUserManagerResult(before, result, currentUser);
    FolderViewPart* folders = GetFolderViewPart();
    FilterViewPart* filters = GetFilterViewPart();
    for (size_t i = 0; i < plan.removed.size(); ++i) {
        if (folders)
            folders->ForgetUser(plan.removed[i]);
        if (filters)
            filters->RemoveUserRestrictions(plan.removed[i], FALSE);
        delete reinterpret_cast<UserListEntry*>(plan.removedEntries[i]);
    }
    while (combo->GetCount() > 1)
        combo->DeleteString(1);

    for (const UserRenumber& step : plan.renumbers) {
        if (folders)
            folders->RenumberUser(step.from, step.to);
        if (filters)
            filters->RenumberUser(step.from, step.to);
    }
    for (const UserFinal& user : plan.users) {
        auto* entry = user.entry ? reinterpret_cast<UserListEntry*>(user.entry) : new UserListEntry();
        entry->id = user.id;
        entry->name = user.name.c_str();
        const int row = combo->AddString(user.name.c_str());
        combo->SetItemDataPtr(row, entry);
    }

    currentUser = plan.currentUser;
    combo->SetCurSel(currentUser);
    ShowLevelsOf(currentUser);
    SetDocModified(TRUE);
}

void CMainFrame::OnRemoveAllRestrictions()
{
    CString name = GetCurrentUserName();
    if (name.IsEmpty())
        name = GetLangString(kStrDefaultEntry);
    if (MsgFmt(m_hWnd, MB_OKCANCEL | MB_ICONEXCLAMATION, kMsgRemoveAllConfirm, name.GetString()) != IDOK)
        return;
    int count = 0;
    if (FolderViewPart* folders = GetFolderViewPart())
        count += folders->RemoveAllUserRestrictions(currentUser);
    if (FilterViewPart* filters = GetFilterViewPart())
        count += filters->RemoveUserRestrictions(currentUser, TRUE);
    SetDocModified(TRUE);
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->RefreshItemLists();
    MsgFmt(m_hWnd, MB_ICONINFORMATION, IDS_REMOVED_RESTRICTIONS, count, name.GetString());
}

void CMainFrame::OnCopyRestrictions()
{
    const CopyUserRunner& runCopyDialog = GetCopyUserRunner();
    if (!runCopyDialog)
        return;
    WORD from = currentUser, to = currentUser;
    if (!runCopyDialog(m_hWnd, GetUserCombo(), from, to))
        return;
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->CopyUserRestrictions(from, to);
    if (FilterViewPart* filters = GetFilterViewPart())
        filters->CopyUserRestrictions(from, to);
    SetDocModified(TRUE);
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->RefreshItemLists();
}
