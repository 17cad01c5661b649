// CAdminViewFilters: the list's notifications, the shortcut menu and dropped files.
#include "views/filters/AdminViewFilters.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FilterItemData.h"
#include "platform/core/IconMenu.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "res/resource.h"
#include "views/filters/FilterLevels.h"

namespace {

constexpr UINT kNewText = 42032;
constexpr UINT kPropertiesText = 42214;
constexpr UINT kMoveUpText = 42215;
constexpr UINT kMoveDownText = 42216;
constexpr UINT kRenameText = 42034;
constexpr UINT kDeleteText = 42036;
constexpr UINT kRemoveRestrictionsText = 42209;
constexpr int kHitLabel = LVHT_ONITEMLABEL;

}  // namespace

void CAdminViewFilters::BuildContextMenu(int row, IconMenu* menu)
{
    menu->CreatePopup();
    menu->AppendItem(ID_FILTER_PROPERTIES, GetLangString(kPropertiesText));
    menu->SetDefaultByID(ID_FILTER_PROPERTIES);
    FilterItemData* data = GetFilterData(row);
    IconMenu access;
    if (BuildAccessMenu(data, &access))
        menu->AppendPopup(access, GetAccessMenuCaption().c_str());
    menu->AppendSeparator();
    menu->AppendItem(ID_FILTER_MOVE_UP, GetLangString(kMoveUpText), 0,
                     CanMoveSelected(FALSE) ? 0 : MF_GRAYED | MF_DISABLED);
    menu->AppendItem(ID_FILTER_MOVE_DOWN, GetLangString(kMoveDownText), 0,
                     CanMoveSelected(TRUE) ? 0 : MF_GRAYED | MF_DISABLED);
    menu->AppendSeparator();
    menu->AppendItem(ID_FILTER_NEW, GetLangString(kNewText));
    menu->AppendItem(ID_FILTER_RENAME, GetLangString(kRenameText));
    menu->AppendItem(ID_FILTER_DELETE, GetLangString(kDeleteText));
    if (data != nullptr && !data->IsUnrestricted())
        menu->AppendItem(ID_UNRESTRICT_SELECTED, GetLangString(kRemoveRestrictionsText));
}

void CAdminViewFilters::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    const int row = GetSelectedFilter();
    GetAdminApp()->PumpIdle();
    SetFocus();

    IconMenu menu;
    const POINT screen = {point.x, point.y};
    const bool fromKeyboard = ::WindowFromPoint(screen) != m_hWnd;
    const int hitFlags = g_pMainFrame != nullptr ? g_pMainFrame->lastHitFlags : 0;
    POINT at = screen;
    if (row < 0)
    {
        menu.CreatePopup();
        menu.AppendItem(ID_FILTER_NEW, GetLangString(kNewText));
    }
    else if (fromKeyboard || (hitFlags & kHitLabel) != 0)
    {
        if (fromKeyboard)
        {
            RECT label = {};
            GetListCtrl().GetItemRect(row, &label, LVIR_LABEL);
            at = {label.left, label.bottom + 1};
            ::ClientToScreen(m_hWnd, &at);
        }
        BuildContextMenu(row, &menu);
    }
    else
    {
        BuildAccessMenu(GetFilterData(row), &menu);
    }
    const UINT chosen = menu.TrackEx(m_hWnd, at, TPM_RETURNCMD | TPM_NONOTIFY);
    if (chosen != 0)
    {
        HWND target = chosen == ID_UNRESTRICT_SELECTED && g_pMainFrame != nullptr ? g_pMainFrame->GetSafeHwnd()
                                                                                   : m_hWnd;
        PostCommand(target, chosen);
    }
    if (g_pMainFrame != nullptr)
        g_pMainFrame->lastHitFlags = 0;
}

void CAdminViewFilters::OnDropFiles(HDROP drop)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->HandleDroppedFiles(drop);
}

void CAdminViewFilters::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLISTVIEW*>(header);
    delete reinterpret_cast<FilterItemData*>(info->lParam);
    *result = 0;
}

void CAdminViewFilters::OnBeginLabelEdit(NMHDR* /*header*/, LRESULT* result)
{
    labelEditing = TRUE;
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SetLabelEditAccel(TRUE);
    *result = 0;
}

void CAdminViewFilters::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    labelEditing = FALSE;
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SetLabelEditAccel(FALSE);
    // A filter without a name would be dropped, with its levels, by the next load.
    if (info->item.pszText == nullptr || info->item.pszText[0] == L'\0')
    {
        *result = FALSE;
        return;
    }
    *result = TRUE;
    SetModified(TRUE);
}

void CAdminViewFilters::OnItemChanged(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLISTVIEW*>(header);
    *result = 0;
    if (info->iItem < 0 || (info->uChanged & LVIF_STATE) == 0 ||
        ((info->uOldState ^ info->uNewState) & LVIS_SELECTED) == 0)
        return;
    if (info->uNewState & LVIS_SELECTED)
        GetAdminApp()->SetStatusText(GetListCtrl().GetItemText(info->iItem, 1 + kFieldComments));
    else
        GetAdminApp()->SetStatusText(nullptr);
}

void CAdminViewFilters::OnRightClick(NMHDR* /*header*/, LRESULT* result)
{
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    POINT client = cursor;
    ::ScreenToClient(m_hWnd, &client);
    UINT flags = 0;
    const int row = GetListCtrl().HitTest(client, &flags);
    if (g_pMainFrame != nullptr)
        g_pMainFrame->lastHitFlags = static_cast<int>(flags);
    // Off the rows the list sends its own context menu message. On a row the menu comes from the
    // message posted here alone: answered as handled, the list sends none, and it opens once.
    *result = 0;
    if (row < 0)
        return;
    *result = 1;
    SelectFilter(row, FALSE);
    PostMsg(m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
            MAKELPARAM(static_cast<short>(cursor.x), static_cast<short>(cursor.y)));
}

void CAdminViewFilters::OnDoubleClick(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    if (!labelEditing)
        PostCommand(m_hWnd, ID_FILTER_PROPERTIES);
}
