#include "views/locked/AdminViewLocked.h"

#include <cwchar>
#include <iterator>
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "kit/helpers/ImageLists.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/ReadingOrder.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"
#include "views/folders/AdminViewFolders.h"
#include "views/locked/LockedIds.h"
#include "views/locked/LockedListRow.h"
#include "views/locked/LockedRowText.h"
#include "views/panes/ListPane.h"

IMPLEMENT_DYNCREATE(CAdminViewLocked, CView)

CAdminViewLocked* g_pViewLocked = nullptr;
CAdminViewLocked* g_pViewRestricted = nullptr;

namespace {

// In the order of LockedListImage.
constexpr WORD kRowIcons[] = {
    IDI_BLANK,          IDI_LIST_FOLDER,      IDI_LIST_FOLDER_EMPTY, IDI_LIST_FOLDER_HIDDEN,
    IDI_LIST_FILE,      IDI_LIST_FILE_HIDDEN, IDI_LIST_FULL_ACCESS,  IDI_LIST_READ_ONLY,
    IDI_LIST_NO_ACCESS, IDI_LIST_PADLOCK,     IDI_LIST_LOCKED_FOLDER,
};
constexpr int kIconSize = 32;

}  // namespace

BEGIN_MESSAGE_MAP(CAdminViewLocked, CView)
    ON_WM_SIZE()
    ON_WM_DROPFILES()
    ON_COMMAND(CAdminViewLocked::kListId, &CAdminViewLocked::OnPathLink)
    ON_COMMAND_RANGE(CAdminViewLocked::kListId + 1, CAdminViewLocked::kListId + 9, &CAdminViewLocked::OnNumberedLink)
    ON_NOTIFY(HTMLLIST_SELECTIONCHANGED, CAdminViewLocked::kListId, &CAdminViewLocked::OnListSelection)
    ON_NOTIFY(HTMLLIST_RBUTTONUP, CAdminViewLocked::kListId, &CAdminViewLocked::OnListRightButtonUp)
    ON_NOTIFY(HTMLLIST_ITEMDELETED, CAdminViewLocked::kListId, &CAdminViewLocked::OnListRowDeleted)
    ON_COMMAND_RANGE(kFirstLevelCommand, kLastLevelCommand, &CAdminViewLocked::OnLevelCommandId)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstLevelCommand, kLastLevelCommand, &CAdminViewLocked::OnUpdateLevelCommandId)
    ON_COMMAND(ID_RESTRICT_SELECTED, &CAdminViewLocked::OnRestrictSelected)
    ON_UPDATE_COMMAND_UI(ID_RESTRICT_SELECTED, &CAdminViewLocked::OnUpdateRestrictSelected)
    ON_COMMAND(ID_UNRESTRICT_SELECTED, &CAdminViewLocked::OnUnrestrictSelected)
    ON_UPDATE_COMMAND_UI(ID_UNRESTRICT_SELECTED, &CAdminViewLocked::OnUpdateUnrestrictSelected)
END_MESSAGE_MAP()

CAdminViewLocked::CAdminViewLocked()
{
    // The main frame makes the locked list first and the restricted list second.
    if (g_pViewLocked == nullptr)
        g_pViewLocked = this;
    else if (g_pViewRestricted == nullptr)
        g_pViewRestricted = this;
}

CAdminViewLocked::~CAdminViewLocked()
{
    for (int pane : {kPaneLocked, kPaneRestricted})
        if (GetItemListPart(pane) == this)
            SetItemListPart(pane, nullptr);
    if (g_pViewLocked == this)
        g_pViewLocked = nullptr;
    if (g_pViewRestricted == this)
        g_pViewRestricted = nullptr;
}

BOOL CAdminViewLocked::IsLockedList() const
{
    return this == g_pViewLocked;
}

void CAdminViewLocked::OnDraw(CDC* /*pDC*/)
{
}

BOOL CAdminViewLocked::TranslateAccel(MSG* /*msg*/)
{
    return FALSE;
}

void CAdminViewLocked::OnInitialUpdate()
{
    DragAcceptFiles(TRUE);
    TakeFolderViewSizeWhenEmpty(*this);
    CreateList();
    CView::OnInitialUpdate();
}

void CAdminViewLocked::CreateList()
{
    if (list_.GetSafeHwnd() != nullptr)
        return;
    RECT client = {};
    GetClientRect(&client);
    if (::IsRectEmpty(&client))
        return;
    if (!list_.CreateEx(this, client, kListId, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP))
        return;
    list_.SetListStyle(list_.GetListStyle() | HTMLLIST_STYLE_GRIDLINES | HTMLLIST_STYLE_IMAGES);
    LoadImageListFromIcons(&images_, kRowIcons, static_cast<int>(std::size(kRowIcons)), kIconSize, kIconSize);
    list_.SetImageList(&images_);
    list_.SetMargins(10, 10, 10, 3);
    list_.SetImageMargins(10, 0);
    if (CFont* font = GetCustomViewFont())
        SetViewFont(font, FALSE);
    SetItemListPart(IsLockedList() ? kPaneLocked : kPaneRestricted, this);
}

void CAdminViewLocked::OnActivateView(BOOL activate, CView* /*activated*/, CView* /*deactivated*/)
{
    FocusListOnActivate(list_, activate);
}

void CAdminViewLocked::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    FitListToPane(list_, cx, cy);
}

void CAdminViewLocked::OnDropFiles(HDROP drop)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->HandleDroppedFiles(drop);
}

void CAdminViewLocked::OnListRowDeleted(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(header);
    if (notify->pItem != nullptr)
    {
        delete static_cast<LockedListRow*>(notify->pItem->itemData);
        notify->pItem->itemData = nullptr;
    }
}

void CAdminViewLocked::SetViewFont(CFont* font, BOOL redraw)
{
    if (list_.GetSafeHwnd() == nullptr)
        return;
    list_.SetListFont(font, redraw);
    list_.RecalcItemHeights();
}

void CAdminViewLocked::SetModified(BOOL modified)
{
    if (g_pDocument != nullptr)
        g_pDocument->SetModifiedFlag(modified);
}

// ---------------------------------------------------------------------------------------------
// Rows.

std::wstring CAdminViewLocked::ShownPath(const wchar_t* path) const
{
    return qx::core::LeftToRightShown(list_.GetSafeHwnd(), path);
}

int CAdminViewLocked::AppendRow(const wchar_t* text, int image, int overlay, HTREEITEM item, const wchar_t* path)
{
    const int index = list_.InsertItem(text, image, 0, FALSE, TRUE);
    if (index < 0)
        return index;
    list_.SetItemOverlays(index, overlay, -1);
    auto* row = new LockedListRow;
    row->item = item;
    std::wcsncpy(row->path, path, LockedListRow::kPathSize - 1);
    list_.SetItemData(index, row);
    return index;
}

void CAdminViewLocked::AddItemRow(HTREEITEM item, const wchar_t* path, BYTE access, BYTE visibility,
                                  FolderItemData* record)
{
    if (list_.GetSafeHwnd() == nullptr || record == nullptr || path == nullptr)
        return;
    if (IsLockedList())
    {
        AppendRow(ItemRowText(ShownPath(path).c_str(), LockedRowDescription(*record)).c_str(),
                  kLockedImageLockedFolder, -1, item, path);
        return;
    }
    HWND list = list_.GetSafeHwnd();
    const UserNameSource names = [list](WORD user, std::wstring* name) {
        wchar_t buffer[258] = {};
        if (g_pMainFrame == nullptr || !g_pMainFrame->GetUserDisplayName(user, buffer, 258))
            return false;
        // An account name reads left to right; the default entry's words are the language's.
        *name = user == 0 ? std::wstring(buffer) : qx::core::LeftToRightShown(list, buffer);
        return true;
    };
    const int userCount = g_pMainFrame != nullptr ? g_pMainFrame->GetUserCount() : 0;
    const std::wstring description = RestrictedRowDescription(*record, access, visibility, userCount, names);
    const BOOL isFile = record->GetKind() == AttrItemData::kKindFile;
    AppendRow(ItemRowText(ShownPath(path).c_str(), description).c_str(), RestrictedRowImage(isFile, visibility),
              RestrictedRowOverlay(access), item, path);
}

void CAdminViewLocked::FinishList()
{
    if (list_.GetSafeHwnd() == nullptr)
        return;
    const HTREEITEM root = g_pViewFolders != nullptr ? g_pViewFolders->GetRootItem() : nullptr;
    const int closing = AppendRow(ClosingRowText(IsLockedList(), list_.GetItemCount() > 0).c_str(),
                                  kLockedImageBlank, -1, root, L"");
    const HTREEITEM selected = g_pViewFolders != nullptr ? g_pViewFolders->GetSelectedItem() : nullptr;
    const int row = selected != nullptr ? FindRowByItem(selected) : -1;
    list_.SetCurSel(row >= 0 ? row : closing);
}

void CAdminViewLocked::DeleteAllRows()
{
    if (list_.GetSafeHwnd() != nullptr)
        list_.DeleteAllItems();
}

const LockedListRow* CAdminViewLocked::GetRow(int index) const
{
    if (list_.GetSafeHwnd() == nullptr || index < 0 || index >= list_.GetItemCount())
        return nullptr;
    return static_cast<const LockedListRow*>(list_.GetItemData(index));
}

LockedListRow* CAdminViewLocked::GetSelectedRow() const
{
    return const_cast<LockedListRow*>(GetRow(list_.GetSafeHwnd() != nullptr ? list_.GetCurSel() : -1));
}

BOOL CAdminViewLocked::IsItemRowSelected(int* isFile) const
{
    if (isFile != nullptr)
        *isFile = 0;
    const LockedListRow* row = GetSelectedRow();
    if (row == nullptr || !row->IsItemRow())
        return FALSE;
    if (isFile != nullptr && g_pViewFolders != nullptr)
    {
        const FolderItemData* record = g_pViewFolders->GetItemData(row->item);
        *isFile = record != nullptr && record->GetKind() == AttrItemData::kKindFile;
    }
    return TRUE;
}

int CAdminViewLocked::FindRowByItem(HTREEITEM item) const
{
    for (int index = 0; index < GetRowCount(); ++index)
        if (const LockedListRow* row = GetRow(index); row != nullptr && row->item == item)
            return index;
    return -1;
}

int CAdminViewLocked::FindRowByPath(const wchar_t* path) const
{
    for (int index = 0; index < GetRowCount(); ++index)
        if (const LockedListRow* row = GetRow(index); row != nullptr && ::_wcsicmp(row->path, path) == 0)
            return index;
    return -1;
}

int CAdminViewLocked::GetRowCount() const
{
    return list_.GetSafeHwnd() != nullptr ? list_.GetItemCount() : 0;
}

const wchar_t* CAdminViewLocked::GetRowPath(int index) const
{
    const LockedListRow* row = GetRow(index);
    return row != nullptr ? row->path : nullptr;
}

FolderItemData* CAdminViewLocked::GetSelectedRowItem(HTREEITEM* item)
{
    if (item != nullptr)
        *item = nullptr;
    const LockedListRow* row = GetSelectedRow();
    if (row == nullptr || row->item == nullptr || g_pViewFolders == nullptr)
        return nullptr;
    if (item != nullptr)
        *item = row->item;
    return g_pViewFolders->GetItemData(row->item);
}

int CAdminViewLocked::RemoveUserRestrictions(WORD user)
{
    if (list_.GetSafeHwnd() == nullptr || g_pViewFolders == nullptr)
        return 0;
    int removed = 0;
    for (int index = 0; index < GetRowCount(); ++index)
        if (const LockedListRow* row = GetRow(index); row != nullptr && row->item != nullptr)
            removed += g_pViewFolders->RemoveUserRestrictions(row->item, user, FALSE);
    if (removed != 0)
        g_pViewFolders->ComputeEffectiveLevels(user);
    return removed;
}
