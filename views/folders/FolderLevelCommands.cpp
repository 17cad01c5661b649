// CAdminViewFolders: the level commands on the selected item, and the tree's side of every level
// change that the main frame makes.
#include "views/folders/AdminViewFolders.h"

#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/util/PathUtil.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"

void CAdminViewFolders::OnLevelCommandId(UINT id)
{
    LevelCommand command;
    if (GetLevelCommand(id, &command))
        OnLevelCommand(command.kind, command.level, command.toggle);
}

void CAdminViewFolders::OnUpdateLevelCommandId(CCmdUI* cmdUI)
{
    LevelCommand command;
    if (GetLevelCommand(cmdUI->m_nID, &command))
        OnUpdateLevelCommand(cmdUI, command.kind, command.level);
}

// The frame's selection; in the tree pane the computer too, so that a level asked for it is
// refused with its message instead of doing nothing.
static FolderItemData* LevelSelection(CAdminViewFolders& view, HTREEITEM* item)
{
    *item = nullptr;
    if (g_pMainFrame == nullptr)
        return nullptr;
    if (FolderItemData* record = g_pMainFrame->GetSelectedItemData(item))
        return record;
    if (g_pMainFrame->currentView != kPaneFolders)
        return nullptr;
    const HTREEITEM selected = view.GetSelectedItem();
    if (selected == nullptr || selected != view.GetRootItem())
        return nullptr;
    *item = selected;
    return view.GetItemData(selected);
}

void CAdminViewFolders::OnUpdateLevelCommand(CCmdUI* cmdUI, int kind, BYTE level)
{
    HTREEITEM item = nullptr;
    FolderItemData* record = LevelSelection(*this, &item);
    if (record == nullptr)
        return;
    if (item == GetRootItem())
    {
        cmdUI->SetCheck(0);
        cmdUI->Enable(TRUE);
        return;
    }
    if (kind == kLevelVisibility && level == 2 && record->IsFile())
    {
        cmdUI->Enable(FALSE);
        return;
    }
    g_pMainFrame->UpdateLevelCommand(cmdUI, record, kind, level);
}

void CAdminViewFolders::OnLevelCommand(int kind, BYTE level, int toggle)
{
    HTREEITEM item = nullptr;
    FolderItemData* record = LevelSelection(*this, &item);
    if (record == nullptr)
        return;
    // A change that is made refreshes the branch and the item lists itself (RefreshAfterChange).
    g_pMainFrame->ChangeLevel(item, g_pMainFrame->currentUser, record, kind, level, toggle);
}

FolderItemData* CAdminViewFolders::GetSelectedTreeItem(HTREEITEM* item)
{
    const HTREEITEM selected = GetSelectedItem();
    if (item != nullptr)
        *item = selected;
    return GetItemData(selected);
}

BOOL CAdminViewFolders::IsRootItem(HTREEITEM item)
{
    return item != nullptr && item == GetRootItem();
}

BOOL CAdminViewFolders::CanRestrictItem(HTREEITEM item, PendingClear* pending, SensitiveAnswers* answers)
{
    return CanRestrict(item, GetItemData(item), FALSE, pending, answers);
}

void CAdminViewFolders::ClearPending(HTREEITEM item, const PendingClear& pending)
{
    if (pending.item)
        ClearItemSettings(item, GetItemData(item));
    if (pending.branch)
        ClearDescendantSettings(item);
}

std::wstring CAdminViewFolders::PathOfItem(HTREEITEM item)
{
    if (item == nullptr)
        return {};
    wchar_t path[kTreePathSize] = {};
    GetItemPath(item, path);
    RemoveBackSlash(path);
    return path;
}

void CAdminViewFolders::RefreshAfterChange(HTREEITEM item, WORD user)
{
    RecomputeFromParent(*this, item, user);
    RefreshItemLists(nullptr, user, 1, 1);
}
