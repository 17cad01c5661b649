// CAdminViewFilters: the item commands, their update rules and the access popup. Every command
// that works on a row checks that row itself: a command can arrive by the accelerators, a posted
// message or the menu bar, whatever the update rules showed.
#include "views/filters/AdminViewFilters.h"

#include <iterator>
#include <memory>
#include "app/frame/MainFrame.h"
#include "app/records/FilterItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/IconMenu.h"
#include "platform/core/Messages.h"
#include "platform/util/PostCommand.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"
#include "views/filters/DlgFilterProp.h"
#include "views/filters/FilterLevels.h"

namespace {

constexpr int kDeleteQuestion = 42311;
constexpr int kResetQuestion = 42310;
constexpr int kUnrestrictQuestion = 40130;

WORD CurrentUser()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0;
}

// The level and toggle flag of an access command; FALSE for any other command.
BOOL AccessCommandLevel(UINT id, BYTE* level, BOOL* toggle)
{
    for (BYTE l = 0; l < std::size(kAccessPopupCommands); ++l)
        if (kAccessPopupCommands[l] == id)
        {
            *level = l;
            *toggle = FALSE;
            return TRUE;
        }
    for (BYTE l = 0; l < std::size(kAccessToggleCommands); ++l)
        if (kAccessToggleCommands[l] == id)
        {
            *level = static_cast<BYTE>(l + 1);
            *toggle = TRUE;
            return TRUE;
        }
    return FALSE;
}

BOOL IsVisibilityToggle(UINT id)
{
    for (UINT command : kVisibilityToggleCommands)
        if (command == id)
            return TRUE;
    return FALSE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdminViewFilters, CListView)
    ON_COMMAND(ID_FILTER_NEW, &CAdminViewFilters::OnNewFilter)
    ON_COMMAND(ID_FILTER_PROPERTIES, &CAdminViewFilters::OnFilterProperties)
    ON_UPDATE_COMMAND_UI(ID_FILTER_PROPERTIES, &CAdminViewFilters::OnUpdateOneSelected)
    ON_COMMAND(ID_FILTER_DELETE, &CAdminViewFilters::OnDeleteFilter)
    ON_UPDATE_COMMAND_UI(ID_FILTER_DELETE, &CAdminViewFilters::OnUpdateAnySelected)
    ON_COMMAND(ID_FILTER_RENAME, &CAdminViewFilters::OnRenameFilter)
    ON_UPDATE_COMMAND_UI(ID_FILTER_RENAME, &CAdminViewFilters::OnUpdateOneSelected)
    ON_COMMAND(ID_FILTER_MOVE_UP, &CAdminViewFilters::OnMoveUp)
    ON_UPDATE_COMMAND_UI(ID_FILTER_MOVE_UP, &CAdminViewFilters::OnUpdateMoveUp)
    ON_COMMAND(ID_FILTER_MOVE_DOWN, &CAdminViewFilters::OnMoveDown)
    ON_UPDATE_COMMAND_UI(ID_FILTER_MOVE_DOWN, &CAdminViewFilters::OnUpdateMoveDown)
    ON_COMMAND(ID_FILTER_RESET, &CAdminViewFilters::OnResetFilters)
    ON_COMMAND_RANGE(ID_ACCESS_DEFAULT, ID_TOGGLE_NO_ACCESS, &CAdminViewFilters::OnAccessCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ACCESS_DEFAULT, ID_ACCESS_NONE, &CAdminViewFilters::OnUpdateAccessCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOGGLE_VISIBLE, ID_TOGGLE_HIDDEN, &CAdminViewFilters::OnUpdateVisibilityCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOGGLE_FULL_ACCESS, ID_TOGGLE_NO_ACCESS, &CAdminViewFilters::OnUpdateAccessCommand)
    ON_COMMAND(ID_UNRESTRICT_SELECTED, &CAdminViewFilters::OnUnrestrictSelected)
    ON_UPDATE_COMMAND_UI(ID_UNRESTRICT_SELECTED, &CAdminViewFilters::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_RESTRICT_SELECTED, &CAdminViewFilters::OnRestrictSelected)
    ON_UPDATE_COMMAND_UI(ID_RESTRICT_SELECTED, &CAdminViewFilters::OnUpdateAnySelected)
    ON_WM_CONTEXTMENU()
    ON_WM_DROPFILES()
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, &CAdminViewFilters::OnDeleteItem)
    ON_NOTIFY_REFLECT(LVN_BEGINLABELEDITW, &CAdminViewFilters::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, &CAdminViewFilters::OnEndLabelEdit)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, &CAdminViewFilters::OnItemChanged)
    ON_NOTIFY_REFLECT(NM_RCLICK, &CAdminViewFilters::OnRightClick)
    ON_NOTIFY_REFLECT(NM_DBLCLK, &CAdminViewFilters::OnDoubleClick)
END_MESSAGE_MAP()

void CAdminViewFilters::OnNewFilter()
{
    EditFilterProperties(TRUE);
}

void CAdminViewFilters::OnFilterProperties()
{
    EditFilterProperties(FALSE);
}

void CAdminViewFilters::OnDeleteFilter()
{
    DeleteSelectedFilter();
}

void CAdminViewFilters::OnRenameFilter()
{
    const int row = GetSelectedFilter();
    if (row < 0)
        return;
    SetFocus();
    GetListCtrl().EditLabel(row);
}

void CAdminViewFilters::OnMoveUp()
{
    MoveSelectedFilter(FALSE);
}

void CAdminViewFilters::OnMoveDown()
{
    MoveSelectedFilter(TRUE);
}

void CAdminViewFilters::OnResetFilters()
{
    ResetFilterList();
}

void CAdminViewFilters::OnAccessCommand(UINT id)
{
    BYTE level = 0;
    BOOL toggle = FALSE;
    if (AccessCommandLevel(id, &level, &toggle))
        SetSelectedAccess(level, toggle);
}

void CAdminViewFilters::OnUnrestrictSelected()
{
    RemoveSelectedRestrictions();
}

void CAdminViewFilters::OnRestrictSelected()
{
    RestrictSelected();
}

// Without a rule of its own here, the frame's rule for the folder panes would disable the command.
void CAdminViewFilters::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CAdminViewFilters::OnUpdateOneSelected(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetListCtrl().GetSelectedCount() == 1);
}

void CAdminViewFilters::OnUpdateAnySelected(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetListCtrl().GetSelectedCount() > 0);
}

void CAdminViewFilters::OnUpdateMoveUp(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanMoveSelected(FALSE));
}

void CAdminViewFilters::OnUpdateMoveDown(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanMoveSelected(TRUE));
}

void CAdminViewFilters::OnUpdateAccessCommand(CCmdUI* pCmdUI)
{
    BYTE level = 0;
    BOOL toggle = FALSE;
    if (!AccessCommandLevel(pCmdUI->m_nID, &level, &toggle))
        return;
    if (FilterItemData* data = GetFilterData(GetSelectedFilter()))
        UpdateFilterAccessCommand(pCmdUI, *data, level);
}

void CAdminViewFilters::OnUpdateVisibilityCommand(CCmdUI* pCmdUI)
{
    if (!IsVisibilityToggle(pCmdUI->m_nID))
        return;
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(FALSE);
}

void CAdminViewFilters::EditFilterProperties(BOOL isNew)
{
    DlgFilterProp dialog(nullptr);
    int row = GetSelectedFilter();
    if (!isNew && row < 0)
        return;   // properties need a row of their own
    if (isNew && row < 0)
        row = GetFilterCount();
    std::wstring fields[kFilterFieldTotal];
    if (!isNew)
    {
        std::wstring name;
        GetFilterRow(row, nullptr, &name, fields);
        dialog.name = name.c_str();
        dialog.SetFields(fields);
    }
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetFields(fields);
    FilterItemData* data = nullptr;
    if (isNew)
    {
        data = new FilterItemData;
        data->SetLevels(0, 0, 0);
    }
    row = SetFilterRow(isNew, row, data, dialog.name.GetString(), fields);
    if (row < 0)
        return;
    RefreshRowLevels(row, CurrentUser());
    if (isNew)
    {
        SelectFilter(row, FALSE);
        PostCommand(m_hWnd, ID_FILTER_RENAME);
    }
    SetModified(TRUE);
}

void CAdminViewFilters::DeleteSelectedFilter()
{
    const int row = GetSelectedFilter();
    if (row < 0)
        return;
    if (Msg(m_hWnd, MB_YESNO | MB_ICONQUESTION, kDeleteQuestion) != IDYES)
        return;
    GetListCtrl().DeleteItem(row);
    const int count = GetFilterCount();
    if (count > 0)
        SelectFilter(row < count ? row : row - 1, FALSE);
    SetModified(TRUE);
}

void CAdminViewFilters::MoveSelectedFilter(BOOL down)
{
    if (!CanMoveSelected(down))
        return;
    const int row = GetSelectedFilter();
    FilterItemData* data = nullptr;
    std::wstring name;
    std::wstring fields[kFilterFieldTotal];
    if (!GetFilterRow(row, &data, &name, fields) || data == nullptr)
        return;
    SetRedraw(FALSE);
    auto copy = std::make_unique<FilterItemData>();
    copy->CopyLevelsFrom(*data);
    GetListCtrl().DeleteItem(row);
    const int target = down ? row + 1 : row - 1;
    const int placed = SetFilterRow(TRUE, target, copy.release(), name, fields);
    RefreshRowLevels(placed, CurrentUser());
    SelectFilter(placed, FALSE);
    SetModified(TRUE);
    SetRedraw(TRUE);
    Invalidate();
}

void CAdminViewFilters::SetSelectedAccess(BYTE level, BOOL toggle)
{
    const int row = GetSelectedFilter();
    FilterItemData* data = GetFilterData(row);
    if (data == nullptr)
        return;
    ChangeFilterAccess(data, CurrentUser(), level, toggle);
    RefreshRowLevels(row, CurrentUser());
}

void CAdminViewFilters::ResetFilterList()
{
    if (Msg(m_hWnd, MB_YESNO | MB_ICONEXCLAMATION, kResetQuestion) != IDYES)
        return;
    CSWaitCursor wait;
    ResetToPredefined();
}

void CAdminViewFilters::RemoveSelectedRestrictions()
{
    HWND owner = g_pMainFrame != nullptr ? g_pMainFrame->GetSafeHwnd() : m_hWnd;
    if (MsgById(owner, MB_OKCANCEL | MB_ICONEXCLAMATION, kUnrestrictQuestion) != IDOK)
        return;
    const int row = GetSelectedFilter();
    FilterItemData* data = GetFilterData(row);
    if (data == nullptr)
        return;
    data->Reset();
    SetModified(TRUE);
    RefreshRowLevels(row, CurrentUser());
}

void CAdminViewFilters::RestrictSelected()
{
    FilterItemData* data = GetFilterData(GetSelectedFilter());
    if (data == nullptr)
        return;
    IconMenu menu;
    if (!BuildAccessMenu(data, &menu))
        return;
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    if (const UINT chosen = menu.TrackEx(m_hWnd, cursor, TPM_RETURNCMD | TPM_NONOTIFY))
        PostCommand(m_hWnd, chosen);
}

BOOL CAdminViewFilters::BuildAccessMenu(FilterItemData* data, IconMenu* menu)
{
    return data != nullptr && BuildFilterAccessMenu(*data, menu);
}
