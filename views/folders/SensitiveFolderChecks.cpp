// CAdminViewFolders: the standard levels of the system's folders, and the checks that keep a
// restriction or a folder password from locking up Windows or the console, or from overlapping
// another folder's passwords.
#include "views/folders/AdminViewFolders.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/core/Advisor.h"
#include "platform/core/Messages.h"
#include "platform/util/PathUtil.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/ProtectionChecks.h"
#include "views/folders/SensitiveFolders.h"

namespace {

constexpr int kAdvisorInformation = 4;
constexpr int kAdvisorQuestion = 5;
constexpr int kAdvisorOffersCheckBox = 1;

constexpr int kMsgRestrictionsWillGo = 40131;
constexpr int kMsgInsideProtectedFolder = 40132;
constexpr int kMsgPasswordsWillGo = 40133;
constexpr int kMsgParentHasPasswords = 40134;
constexpr int kMsgBranchSettingsWillGo = 40135;
constexpr UINT kAskToClear = MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2;

// A drive of this computer, not a network node: what it protects stays behind when it is
// removed, which the note says once in a while.
void NoteWhenDrive(const FolderItemData& record)
{
    const DWORD type = record.GetDriveType();
    if (type == 0 || type == DRIVE_REMOTE)
        return;
    if (CAdminApp* app = GetAdminApp())
        app->MaybeShowRemovableDriveNote(MainFrameWindow());
}

WORD CurrentUser()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0;
}

// What is asked to be cleared is cleared now, or handed to the caller who clears it once the
// change that replaces it has been made.
void Settle(CAdminViewFolders& view, HTREEITEM item, FolderItemData* record, const PendingClear& found,
            PendingClear* pending)
{
    if (pending != nullptr)
    {
        pending->item = pending->item || found.item;
        pending->branch = pending->branch || found.branch;
        return;
    }
    if (found.item)
        view.ClearItemSettings(item, record);
    if (found.branch)
        view.ClearDescendantSettings(item);
}

}  // namespace

void CAdminViewFolders::ApplyStandardLevels(const wchar_t* path)
{
    for (const StandardFolder& folder : StandardFolderTable(SystemFolders::Known(m_hWnd)))
    {
        if (path == nullptr || IsSubFolderOf(folder.path.c_str(), path, 0))
            SetStandardLevels(folder.path.c_str(), folder.access, folder.visibility);
    }
}

BOOL CAdminViewFolders::CheckSensitiveFolders(HTREEITEM item, BYTE value, int isVisibility, SensitiveAnswers* answers)
{
    SensitiveItem checked;
    if (item != nullptr)
    {
        wchar_t path[kTreePathSize];
        GetItemPath(item, path);
        RemoveBackSlash(path);
        checked.path = path;
        const FolderItemData* record = GetItemData(item);
        if (!checked.path.empty() && record != nullptr && record->GetDriveType() == 0)
        {
            const DWORD attributes = ::GetFileAttributesW(path);
            checked.isSystemObject = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
        }
    }
    const SystemFolders folders = SystemFolders::FromSystem(m_hWnd);
    for (const SensitiveRow& row : SensitiveRowsFor(folders, item != nullptr ? &checked : nullptr))
    {
        if (answers != nullptr && answers->WasAllowed(row.number))
            continue;
        // The question names the folder it is about: the item being changed (which may be a
        // folder above the sensitive one), or the sensitive folder itself in a check of them all.
        const std::wstring& about = item != nullptr ? checked.path : row.path;
        if (!CheckOneSensitiveFolder(row.path.c_str(), row.maxAccess, row.maxVisibility, row.adviceId,
                                     row.name.empty() ? nullptr : row.name.c_str(), row.ask, value, isVisibility,
                                     about.c_str()))
            return FALSE;
        // Only a question that came up and was answered is remembered: a later check of the same
        // row with another level must still be able to find it above the limit.
        if (answers != nullptr && row.ask && value != 0
            && value > (isVisibility ? row.maxVisibility : row.maxAccess))
            answers->Allow(row.number);
    }
    return TRUE;
}

BOOL CAdminViewFolders::CheckOneSensitiveFolder(const wchar_t* path, BYTE maxAccess, BYTE maxVisibility,
                                                UINT adviceId, const wchar_t* name, BOOL ask, BYTE value,
                                                int isVisibility, const wchar_t* about)
{
    HTREEITEM found = nullptr;
    bool above = false;
    if (value != 0)
    {
        above = value > (isVisibility ? maxVisibility : maxAccess);
    }
    else
    {
        found = FindTreeItemByPath(GetTreeCtrl(), path, FALSE);
        const FolderItemData* record = GetItemData(found);
        above = record != nullptr && (record->effAccess > maxAccess || record->effVisibility > maxVisibility);
    }
    if (!above)
        return TRUE;
    if (ask && DlgAdvisor::Show(static_cast<int>(adviceId), kAdvisorQuestion, kAdvisorOffersCheckBox, name, about) != 0)
        return TRUE;
    if (!ask)
        DlgAdvisor::Show(static_cast<int>(adviceId), kAdvisorInformation, kAdvisorOffersCheckBox, name, about);
    if (found != nullptr)
        SelectItem(found, TRUE);
    return FALSE;
}

BOOL CAdminViewFolders::CanSetPasswords(HTREEITEM item, FolderItemData* record, BOOL quiet, PendingClear* pending,
                                        SensitiveAnswers* answers)
{
    if (item == nullptr || item == GetRootItem())
        return FALSE;
    if (record == nullptr)
        record = GetItemData(item);
    if (record == nullptr)
        return FALSE;
    if (!quiet && !InGroupPolicyMode() && !CheckSensitiveFolders(item, 3, 0, answers))
        return FALSE;

    PendingClear found;
    const HTREEITEM owner = FindPasswordAncestor(item);
    if (owner != nullptr && owner != item)
    {
        if (!quiet)
            MsgById(m_hWnd, MB_ICONEXCLAMATION, kMsgParentHasPasswords);
        return FALSE;
    }
    if (owner == nullptr && HasSettingsBeyondStandard(*record))
    {
        if (quiet || MsgById(MainFrameWindow(), kAskToClear, kMsgRestrictionsWillGo) != IDYES)
            return FALSE;
        found.item = TRUE;
    }
    if (!quiet)
        NoteWhenDrive(*record);
    if (HasSetDescendants(item))
    {
        if (quiet || MsgById(MainFrameWindow(), kAskToClear, kMsgBranchSettingsWillGo) != IDYES)
            return FALSE;
        found.branch = TRUE;
    }
    Settle(*this, item, record, found, pending);
    return TRUE;
}

BOOL CAdminViewFolders::CanRestrict(HTREEITEM item, FolderItemData* record, BOOL quiet, PendingClear* pending,
                                    SensitiveAnswers* answers)
{
    if (item == nullptr || item == GetRootItem())
        return FALSE;
    if (record == nullptr)
        record = GetItemData(item);
    if (record == nullptr)
        return FALSE;
    if (!quiet && !CheckSensitiveFolders(item, 2, 0, answers))
        return FALSE;

    PendingClear found;
    const HTREEITEM owner = FindPasswordAncestor(item);
    if (owner != nullptr && owner != item)
    {
        if (!quiet)
            MsgById(m_hWnd, MB_ICONEXCLAMATION, kMsgInsideProtectedFolder);
        return FALSE;
    }
    if (owner == item)
    {
        if (quiet || MsgById(MainFrameWindow(), kAskToClear, kMsgPasswordsWillGo) != IDYES)
            return FALSE;
        found.item = TRUE;
    }
    if (!quiet)
        NoteWhenDrive(*record);
    Settle(*this, item, record, found, pending);
    return TRUE;
}

HTREEITEM CAdminViewFolders::FindPasswordAncestor(HTREEITEM item)
{
    return ::FindPasswordAncestor(TreeCtrlWalk(GetTreeCtrl()), item);
}

BOOL CAdminViewFolders::HasSetDescendants(HTREEITEM item)
{
    return ::HasSetDescendants(TreeCtrlWalk(GetTreeCtrl()), item);
}

void CAdminViewFolders::ClearDescendantSettings(HTREEITEM item)
{
    // Each item is judged after the items above it were cleared: clearing a folder changes what
    // its contents inherit.
    CTreeCtrl& tree = GetTreeCtrl();
    const TreeCtrlWalk walk(tree);
    if (HoldsReplaceableSettings(walk, item))
        ClearItemSettings(item, GetItemData(item));
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        ClearDescendantSettings(child);
}

BOOL CAdminViewFolders::HasNoVisibleSubitems(HTREEITEM item)
{
    return ::HasNoVisibleSubitems(TreeCtrlWalk(GetTreeCtrl()), item);
}

BOOL CAdminViewFolders::HasNoHiddenAncestor(HTREEITEM item)
{
    return ::HasNoHiddenAncestor(TreeCtrlWalk(GetTreeCtrl()), item);
}

void CAdminViewFolders::ClearItemSettings(HTREEITEM item, FolderItemData* record)
{
    if (record == nullptr)
        record = GetItemData(item);
    if (record == nullptr)
        return;
    record->Reset();
    SetModified(TRUE);
    RecomputeFromParent(*this, item, CurrentUser());
    RefreshItemLists(nullptr, -1, 1, 1);
}
