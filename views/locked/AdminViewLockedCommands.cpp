// CAdminViewLocked: the rows' links, the selection that follows the folder tree, the context
// menu, the level commands of the restricted list and the restrict and unrestrict commands.
#include "views/locked/AdminViewLocked.h"

#include "app/frame/DroppedItems.h"
#include "app/frame/MainFrame.h"
#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/util/PostCommand.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"
#include "views/folders/AdminViewFolders.h"
#include "views/locked/LockedListActions.h"
#include "views/locked/LockedListRow.h"
#include "views/locked/LockedRowText.h"

namespace {

// The links of a row, by the command they send (the list's id plus the link's number).
constexpr UINT kLinkPassword1 = 156;   // also the restricted list's restriction link
constexpr UINT kLinkAllPasswords = 163;
constexpr UINT kLinkAddPassword = 164;

// Wizard flags of the password links: the password page, the properties page, or both.
constexpr UINT kEditPassword = 0x40;
constexpr UINT kEditProperties = 0x80;
constexpr UINT kAddPassword = 0xC0;

// Commands of the item menu that belong to the folder tree view rather than the main window.
constexpr UINT kTreeMenuRename = 1234;
constexpr UINT kTreeMenuRefreshBranch = 34303;

}  // namespace

FolderItemData* CAdminViewLocked::SelectedItemRecord(HTREEITEM* item) const
{
    *item = nullptr;
    const LockedListRow* row = GetSelectedRow();
    if (row == nullptr || !row->IsItemRow() || row->item == nullptr || g_pViewFolders == nullptr)
        return nullptr;
    *item = row->item;
    return g_pViewFolders->GetItemData(row->item);
}

void CAdminViewLocked::OnPathLink()
{
    const LockedListRow* row = GetSelectedRow();
    if (row == nullptr || row->item == nullptr)
        return;
    LockedListActions& actions = GetLockedListActions();
    if (row->IsItemRow())
        actions.SelectItem(row->item, TRUE);
    else
        actions.RunProtectionWizard(MainFrameWindow(),
                                    IsLockedList() ? kWizardPagesFolderPassword : kWizardPagesRestriction);
}

void CAdminViewLocked::OnNumberedLink(UINT id)
{
    LockedListActions& actions = GetLockedListActions();
    if (id == kLinkAllPasswords)
    {
        if (IsLockedList())
            actions.PostFrameCommand(ID_PROTECT_FOLDER, TRUE);
        return;
    }
    HTREEITEM item = nullptr;
    FolderItemData* record = SelectedItemRecord(&item);
    if (record == nullptr)
        return;
    if (!IsLockedList())
    {
        // Every link of a restricted row changes the restrictions.
        if (id >= kLinkPassword1 && id < kLinkPassword1 + 6)
            actions.Restrict(item, g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0);
        return;
    }
    const int passwords = record->passwords != nullptr ? static_cast<int>(record->passwords->GetCount()) : 0;
    if (id == kLinkAddPassword)
    {
        actions.SetPasswords(item, passwords, kAddPassword);
        return;
    }
    if (id < kLinkPassword1 || id >= kLinkPassword1 + 6)
        return;
    // The row's links were made from the list as it was then; a password that is gone since (or
    // a link that named one past the list) is not handed on. A folder without passwords yet is
    // shown with one, whose link edits its first.
    const int index = static_cast<int>(id - kLinkPassword1) / 2;
    if (index >= (passwords > 0 ? passwords : 1))
    {
        if (g_pViewFolders != nullptr)
            g_pViewFolders->RefreshItemLists();
        return;
    }
    actions.SetPasswords(item, index, (id - kLinkPassword1) % 2 == 0 ? kEditPassword : kEditProperties);
}

void CAdminViewLocked::OnListSelection(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (g_pMainFrame != nullptr)
        g_pMainFrame->selectionValid = 0;
    const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(header);
    if (notify->pItem == nullptr || list_.GetSafeHwnd() == nullptr || notify->pItem->index != list_.GetCurSel())
        return;
    const auto* row = static_cast<const LockedListRow*>(notify->pItem->itemData);
    if (row != nullptr)
        GetLockedListActions().SelectItem(row->item, FALSE);
    else if (g_pViewFolders != nullptr)
        g_pViewFolders->SelectFirstDrive();
}

void CAdminViewLocked::OnListRightButtonUp(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(header);
    const auto* row = notify->pItem != nullptr ? static_cast<const LockedListRow*>(notify->pItem->itemData) : nullptr;
    if (row == nullptr || !row->IsItemRow())
        return;
    LockedListActions& actions = GetLockedListActions();
    actions.SelectItem(row->item, FALSE);
    const UINT command = actions.TrackItemMenu(m_hWnd, MousePOINT());
    if (command > 0)
    {
        const BOOL forTree = command == kTreeMenuRename || command == kTreeMenuRefreshBranch;
        HWND target = forTree && g_pViewFolders != nullptr ? g_pViewFolders->GetSafeHwnd() : MainFrameWindow();
        if (target != nullptr)
            PostCommand(target, command);
    }
    if (g_pMainFrame != nullptr)
        g_pMainFrame->lastHitFlags = 0;
}

// ---------------------------------------------------------------------------------------------
// Commands.

void CAdminViewLocked::OnUpdateLevelCommandId(CCmdUI* cmdUI)
{
    LevelCommand command;
    const BOOL active = g_pMainFrame != nullptr && g_pMainFrame->currentView == kPaneRestricted &&
                        IsItemRowSelected() && g_pViewFolders != nullptr;
    if (!active || !GetLevelCommand(cmdUI->m_nID, &command))
    {
        cmdUI->SetCheck(0);
        cmdUI->Enable(FALSE);
        return;
    }
    g_pViewFolders->OnUpdateLevelCommand(cmdUI, command.kind, command.level);
}

void CAdminViewLocked::OnLevelCommandId(UINT id)
{
    LevelCommand command;
    if (g_pMainFrame == nullptr || g_pMainFrame->currentView != kPaneRestricted || !IsItemRowSelected() ||
        g_pViewFolders == nullptr || !GetLevelCommand(id, &command))
        return;
    g_pViewFolders->OnLevelCommand(command.kind, command.level, command.toggle);
}

void CAdminViewLocked::OnRestrictSelected()
{
    HTREEITEM item = nullptr;
    LockedListActions& actions = GetLockedListActions();
    if (IsItemRowSelected())
    {
        SelectedItemRecord(&item);
        actions.Restrict(item, -1);
    }
    else
    {
        actions.RunProtectionWizard(MainFrameWindow(), kWizardPagesRestriction);
    }
}

void CAdminViewLocked::OnUpdateRestrictSelected(CCmdUI* cmdUI)
{
    // With no item row it starts the wizard for a new item.
    cmdUI->Enable(TRUE);
}

UINT CAdminViewLocked::UnrestrictCommand() const
{
    return IsLockedList() ? ID_REMOVE_PASSWORDS : ID_UNRESTRICT_SELECTED;
}

void CAdminViewLocked::OnUnrestrictSelected()
{
    // The main frame's own handlers, past the routing that brought the command here.
    if (IsItemRowSelected() && g_pMainFrame != nullptr)
        g_pMainFrame->CCmdTarget::OnCmdMsg(UnrestrictCommand(), CN_COMMAND, nullptr, nullptr);
}

void CAdminViewLocked::OnUpdateUnrestrictSelected(CCmdUI* cmdUI)
{
    if (!IsItemRowSelected() || g_pMainFrame == nullptr)
    {
        cmdUI->Enable(FALSE);
        return;
    }
    if (!g_pMainFrame->CCmdTarget::OnCmdMsg(UnrestrictCommand(), CN_UPDATE_COMMAND_UI, cmdUI, nullptr))
        cmdUI->Enable(FALSE);
}
