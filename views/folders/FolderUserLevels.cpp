// CAdminViewFolders: the operations of the user list on every item's per-user levels.
#include "views/folders/AdminViewFolders.h"

#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "views/folders/FolderTree.h"

namespace {

bool HasOwnLevels(const FolderItemData& record, WORD user)
{
    BYTE access = 0;
    BYTE visibility = 0;
    record.GetLevels(user, &access, &visibility);
    return access != 0 || visibility != 0;
}

template <class Visit> void ForEachInBranch(CTreeCtrl& tree, HTREEITEM item, Visit visit)
{
    if (item == nullptr)
        return;
    visit(item);
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        ForEachInBranch(tree, child, visit);
}

}  // namespace

int CAdminViewFolders::RemoveUserRestrictions(HTREEITEM item, WORD user, BOOL recursive)
{
    CTreeCtrl& tree = GetTreeCtrl();
    int removed = 0;
    auto removeFrom = [&](HTREEITEM at) {
        FolderItemData* record = GetItemData(at);
        if (record != nullptr && !record->HasPasswords() && HasOwnLevels(*record, user))
        {
            record->ResetUser(user);
            ++removed;
        }
    };
    if (item == nullptr)
        item = GetRootItem();
    if (recursive)
        ForEachInBranch(tree, item, removeFrom);
    else if (item != nullptr)
        removeFrom(item);
    return removed;
}

int CAdminViewFolders::RemoveUserRestrictions(WORD user)
{
    return RemoveUserRestrictions(nullptr, user, TRUE);
}

int CAdminViewFolders::RemoveAllUserRestrictions(WORD user)
{
    const int removed = RemoveUserRestrictions(nullptr, user, TRUE);
    ComputeEffectiveLevels(user);
    return removed;
}

void CAdminViewFolders::ForgetUser(WORD user)
{
    if (user == 0)
        return;
    ForEachInBranch(GetTreeCtrl(), GetRootItem(), [&](HTREEITEM at) {
        if (FolderItemData* record = GetItemData(at))
            record->ResetUser(user);
    });
}

void CAdminViewFolders::RenumberUser(WORD from, WORD to)
{
    ForEachInBranch(GetTreeCtrl(), GetRootItem(), [&](HTREEITEM at) {
        if (FolderItemData* record = GetItemData(at))
            record->RenumberUser(from, to);
    });
}

void CAdminViewFolders::CopyUserRestrictions(HTREEITEM item, WORD from, WORD to)
{
    const bool wholeTree = item == nullptr;
    ForEachInBranch(GetTreeCtrl(), wholeTree ? GetRootItem() : item, [&](HTREEITEM at) {
        FolderItemData* record = GetItemData(at);
        if (record == nullptr)
            return;
        BYTE fromAccess = 0, fromVisibility = 0, toAccess = 0, toVisibility = 0;
        record->GetLevels(from, &fromAccess, &fromVisibility);
        record->GetLevels(to, &toAccess, &toVisibility);
        if (fromAccess != toAccess || fromVisibility != toVisibility)
            record->SetLevels(to, fromAccess, fromVisibility);
    });
    if (wholeTree && g_pMainFrame != nullptr && g_pMainFrame->currentUser == to)
        ComputeEffectiveLevels(to);
}

void CAdminViewFolders::CopyUserRestrictions(WORD from, WORD to)
{
    CopyUserRestrictions(nullptr, from, to);
}
