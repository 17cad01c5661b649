// CAdminViewFolders: the rows of the locked and the restricted list, built from the tree's
// records while one of the two panes is shown.
#include "views/folders/AdminViewFolders.h"

#include <cwchar>
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Folders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeSnapshot.h"
#include "views/locked/AdminViewLocked.h"

namespace {

struct Levels
{
    BYTE access = 1;
    BYTE visibility = 1;
};

// One rebuild: which list is filled, for whom, and the two folders of the product itself. The
// branch is read once (FolderTreeSnapshot.h): asking the control item by item costs, under Wine,
// as the square of the tree.
class ItemListBuilder
{
public:
    ItemListBuilder(const FolderTreeSnapshot& branch, CAdminViewLocked* list, WORD user)
        : branch_(branch), list_(list), lockedPane_(list == g_pViewLocked), user_(user)
    {
        std::wcsncpy(homeFolder_, GetHomeDir(), kTreePathSize - 1);
        if (!WorkingFolder(0, workingFolder_))
            workingFolder_[0] = L'\0';
    }

    // The item's rows below it, in tree order, with the levels it inherits.
    void AddBranch(int index, Levels inherited)
    {
        const std::vector<FolderTreeSnapshot::Node>& nodes = branch_.Nodes();
        const Levels own = OwnLevels(nodes[index].record, inherited);
        Levels compared = own;
        if (compared.visibility == 2)
            compared.visibility = 3;   // an emptied folder hides what is inside it
        for (int child = nodes[index].firstChild; child >= 0; child = nodes[child].nextSibling)
        {
            if (FolderItemData* record = nodes[child].record)
                AddRowIfShown(nodes[child].item, *record, compared);
            AddBranch(child, own);
        }
    }

private:
    // The item's levels for the user: its own or the default entry's, else the inherited ones,
    // no higher than the item allows.
    Levels OwnLevels(const FolderItemData* record, Levels inherited) const
    {
        if (record == nullptr)
            return inherited;
        Levels levels;
        record->GetLevelsOrDefault(user_, &levels.access, &levels.visibility);
        if (levels.access == 0)
            levels.access = inherited.access;
        if (levels.visibility == 0)
            levels.visibility = inherited.visibility;
        if (record->maxAccess != 0 && levels.access > record->maxAccess)
            levels.access = record->maxAccess;
        if (record->maxVisibility != 0 && levels.visibility > record->maxVisibility)
            levels.visibility = record->maxVisibility;
        return levels;
    }

    void AddRowIfShown(HTREEITEM item, FolderItemData& record, Levels parent)
    {
        const BOOL hasPasswords = record.HasPasswords();
        if (record.IsUnrestricted() && !hasPasswords)
            return;
        const BOOL ownEntries = hasPasswords || record.HasUserEntries();
        const BOOL differs = record.effAccess != parent.access || record.effVisibility != parent.visibility ||
                             record.effAccess > 1 || record.effVisibility > 1;
        if (!differs && !ownEntries)
            return;
        if (hasPasswords != lockedPane_)
            return;
        wchar_t path[kTreePathSize];
        branch_.GetPath(item, path);
        // The product's own folders are read-only by standard; that alone makes no row.
        if (!ownEntries && record.effAccess == 2 && record.effVisibility <= 1 && IsProductFolder(path))
            return;
        list_->AddItemRow(item, path, record.effAccess, record.effVisibility, &record);
    }

    BOOL IsProductFolder(const wchar_t* path) const
    {
        return ::_wcsicmp(path, homeFolder_) == 0 || (workingFolder_[0] != L'\0' && ::_wcsicmp(path, workingFolder_) == 0);
    }

    const FolderTreeSnapshot& branch_;
    CAdminViewLocked* list_;
    const BOOL lockedPane_;
    const WORD user_;
    wchar_t homeFolder_[kTreePathSize] = {};
    wchar_t workingFolder_[kTreePathSize] = {};
};

}  // namespace

void CAdminViewFolders::RefreshItemLists()
{
    RefreshItemLists(nullptr, -1, 1, 1);
}

void CAdminViewFolders::RefreshItemLists(HTREEITEM item, int user, BYTE inheritedAccess, BYTE inheritedVisibility)
{
    if (g_pMainFrame == nullptr)
        return;
    const int pane = g_pMainFrame->currentView;
    if (pane != kPaneLocked && pane != kPaneRestricted)
        return;
    CAdminViewLocked* list = pane == kPaneLocked ? g_pViewLocked : g_pViewRestricted;
    const WORD forUser = user < 0 ? g_pMainFrame->currentUser : static_cast<WORD>(user);
    Levels inherited{inheritedAccess, inheritedVisibility};
    if (item == nullptr)
    {
        for (CAdminViewLocked* each : {g_pViewLocked, g_pViewRestricted})
            if (each != nullptr)
                each->DeleteAllRows();
        item = GetRootItem();
        if (item == nullptr)
            return;
        inherited = Levels{};
    }
    if (list == nullptr)
        return;
    const std::unique_ptr<FolderTreeSnapshot> branch = ReadTree(item);
    if (!branch->Nodes().empty())
        ItemListBuilder(*branch, list, forUser).AddBranch(0, inherited);
    if (item == GetRootItem())
        list->FinishList();
}
