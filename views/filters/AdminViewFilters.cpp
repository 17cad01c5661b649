#include "views/filters/AdminViewFilters.h"

#include <algorithm>
#include <iterator>
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/legacy/LegacyArchive.h"
#include "app/records/FilterItemData.h"
#include "kit/helpers/ImageLists.h"
#include "kit/helpers/RedrawLock.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/core/ReadingOrder.h"
#include "platform/core/WindowHelpers.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "views/filters/FilterFieldText.h"
#include "views/filters/FiltersIds.h"
#include "views/folders/AdminViewFolders.h"

IMPLEMENT_DYNCREATE(CAdminViewFilters, CListView)

CAdminViewFilters* g_pViewFilters = nullptr;

namespace {

constexpr int kIconSize = 16;
constexpr int kColumnCount = 8;
// Column headings: the name, then the seven texts in column order.
constexpr UINT kColumnHeadings[kColumnCount] = {42255, 42256, 42259, 42257, 42260, 42258, 42261, 42262};
// A width for a column the settings hold none for.
constexpr int kDefaultColumnWidth = 120;
// A header item draws its text three edges in from either end; two more keep it clear of them.
constexpr int kHeadingMargins = 8;
constexpr DWORD kListStyles = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_EDITLABELS;
// Common controls 4.70, the first with full-row selection.
constexpr DWORD kFullRowSelectVersion = 1093;

}  // namespace

CAdminViewFilters::CAdminViewFilters() : clipboardFormat_(L"QX_FiltersData")
{
    g_pViewFilters = this;
    SetFilterViewPart(this);
}

CAdminViewFilters::~CAdminViewFilters()
{
    FreePredefinedList();
    delete stateImages_;
    delete smallImages_;
    if (g_pViewFilters == this)
    {
        g_pViewFilters = nullptr;
        SetFilterViewPart(nullptr);
    }
}

void CAdminViewFilters::OnDraw(CDC* /*pDC*/)
{
}

void CAdminViewFilters::OnInitialUpdate()
{
    DragAcceptFiles(TRUE);
    if (!initialised_)
    {
        RECT client = {};
        GetClientRect(&client);
        if (::IsRectEmpty(&client) && g_pViewFolders != nullptr)
        {
            RECT folders = {};
            g_pViewFolders->GetClientRect(&folders);
            SetWindowPos(nullptr, 0, 0, folders.right - folders.left, folders.bottom - folders.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ModifyStyle(0, kListStyles);
        if (GetVerDll_ComCtl32() > kFullRowSelectVersion)
            GetListCtrl().SetExtendedStyle(GetListCtrl().GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        CreateImageLists();
        ResetToPredefined();
        initialised_ = 1;
        SetModified(FALSE);
    }
    CListView::OnInitialUpdate();
}

BOOL CAdminViewFilters::TranslateAccel(MSG* msg)
{
    if (labelEditing)
        return FALSE;
    // Keys typed elsewhere (the user bar's combo box, another pane) are not the list's.
    if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))
        return FALSE;
    if (accelTable_ == nullptr)
        accelTable_ = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_FILTER_ACCEL));
    CWnd* main = AfxGetMainWnd();
    if (accelTable_ == nullptr || main == nullptr)
        return FALSE;
    return ::TranslateAcceleratorW(main->GetSafeHwnd(), accelTable_, msg) != 0;
}

void CAdminViewFilters::SetModified(BOOL modified)
{
    if (CDocument* document = GetDocument())
        document->SetModifiedFlag(modified);
    else if (g_pDocument != nullptr)
        g_pDocument->SetModifiedFlag(modified);
}

void CAdminViewFilters::DeleteAllFilters()
{
    GetListCtrl().DeleteAllItems();
}

void CAdminViewFilters::SaveColumnWidths()
{
    AppOpts& options = GetAdminApp()->uiOptions;
    for (int column = 0; column < kColumnCount; ++column)
        options.filterColumnWidths[column] = GetListCtrl().GetColumnWidth(column);
}

void CAdminViewFilters::SetViewFont(CFont* font, BOOL redraw)
{
    GetListCtrl().SetFont(font, redraw);
}

BOOL CAdminViewFilters::CreateImageLists()
{
    CListCtrl& list = GetListCtrl();
    delete stateImages_;
    stateImages_ = new CImageList;
    const BOOL stateLoaded = CAdminViewFolders::FillStateImageList(stateImages_);
    list.SetImageList(stateImages_, LVSIL_STATE);
    delete smallImages_;
    smallImages_ = new CImageList;
    const WORD icons[] = {IDI_FILTER};
    const BOOL smallLoaded = LoadImageListFromIcons(smallImages_, icons, 1, kIconSize, kIconSize);
    list.SetImageList(smallImages_, LVSIL_SMALL);
    if (CFont* font = GetCustomViewFont())
        SetViewFont(font, FALSE);
    return stateLoaded && smallLoaded;
}

int CAdminViewFilters::DefaultColumnWidth(const wchar_t* heading)
{
    // Wide enough for the heading in any language, with the header's margins on either side.
    const int textWidth = static_cast<int>(GetListCtrl().SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(heading)));
    return std::max(kDefaultColumnWidth, textWidth + kHeadingMargins * ::GetSystemMetrics(SM_CXEDGE));
}

void CAdminViewFilters::SetupColumns()
{
    ModifyStyle(0, LVS_REPORT);
    HWND header = GetListCtrl().GetHeaderCtrl();
    if (header != nullptr && ::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0) > 0)
        return;
    const AppOpts& options = GetAdminApp()->uiOptions;
    for (int column = 0; column < kColumnCount; ++column)
    {
        const wchar_t* heading = GetLangString(kColumnHeadings[column]);
        const int width = options.filterColumnWidths[column] > 0 ? options.filterColumnWidths[column]
                                                                 : DefaultColumnWidth(heading);
        GetListCtrl().InsertColumn(column, heading, LVCFMT_LEFT, width, column);
    }
}

int CAdminViewFilters::GetSelectedFilter()
{
    return GetListCtrl().GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
}

void CAdminViewFilters::SelectFilter(int row, BOOL switchView)
{
    if (switchView && g_pMainFrame != nullptr)
        g_pMainFrame->SwitchView(kPaneFilters);
    CListCtrl& list = GetListCtrl();
    if (list.GetSelectedCount() == 1)
    {
        const int selected = GetSelectedFilter();
        if (selected >= 0)
            list.SetItemState(selected, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (row < 0 || row >= list.GetItemCount())
        return;
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
}

static_assert(FilterItemData::kTextCount == kFilterFieldTotal, "a record keeps every text of its row");

// The masks and paths read left to right in a right-to-left list; the comments read as the
// language does.
std::wstring CAdminViewFilters::ShownFieldText(int field, const std::wstring& text)
{
    return field == kFieldComments ? text : qx::core::LeftToRightShown(GetListCtrl().GetSafeHwnd(), text);
}

std::wstring CAdminViewFilters::StoredFieldText(int field, const std::wstring& shown)
{
    return field == kFieldComments ? shown : qx::core::LeftToRightStored(GetListCtrl().GetSafeHwnd(), shown);
}

int CAdminViewFilters::SetFilterRow(BOOL insert, int row, FilterItemData* data, const std::wstring& name,
                                    const std::wstring* fields)
{
    CListCtrl& list = GetListCtrl();
    if (row == -1)
        row = list.GetItemCount();
    if (insert)
    {
        row = list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, row, name.c_str(), 0, 0, 0,
                              reinterpret_cast<LPARAM>(data));
        if (row < 0)
        {
            delete data;
            return -1;
        }
    }
    else
    {
        if (row < 0 || row >= list.GetItemCount())
        {
            delete data;
            return -1;
        }
        FilterItemData* old = GetFilterData(row);
        list.SetItemText(row, 0, name.c_str());
        if (data != nullptr && data != old)
        {
            list.SetItemData(row, reinterpret_cast<DWORD_PTR>(data));
            delete old;
        }
    }
    // The row's record keeps the texts; the list shows them on one line each. A row without a
    // record keeps them in the list.
    FilterItemData* record = GetFilterData(row);
    for (int field = 0; field < kFilterFieldTotal; ++field)
    {
        if (record == nullptr)
        {
            list.SetItemText(row, field + 1, ShownFieldText(field, fields[field]).c_str());
            continue;
        }
        record->texts[field] = fields[field];
        const bool prose = field == kFieldComments;
        list.SetItemText(row, field + 1, ShownFieldText(field, FilterTextOnOneLine(fields[field], prose)).c_str());
    }
    return row;
}

BOOL CAdminViewFilters::GetFilterRow(int row, FilterItemData** data, std::wstring* name, std::wstring* fields)
{
    CListCtrl& list = GetListCtrl();
    if (row < 0 || row >= list.GetItemCount())
        return FALSE;
    if (data != nullptr)
        *data = GetFilterData(row);
    if (name != nullptr)
        *name = list.GetItemText(row, 0).GetString();
    if (fields != nullptr)
    {
        const FilterItemData* record = GetFilterData(row);
        for (int field = 0; field < kFilterFieldTotal; ++field)
            fields[field] = record != nullptr ? record->texts[field] : StoredFieldText(field, list.GetItemText(row, field + 1).GetString());
    }
    return TRUE;
}

FilterItemData* CAdminViewFilters::GetFilterData(int row)
{
    CListCtrl& list = GetListCtrl();
    if (row < 0 || row >= list.GetItemCount())
        return nullptr;
    return reinterpret_cast<FilterItemData*>(list.GetItemData(row));
}

int CAdminViewFilters::GetFilterCount()
{
    return GetListCtrl().GetItemCount();
}

std::wstring CAdminViewFilters::GetFilterName(int row)
{
    if (row < 0 || row >= GetFilterCount())
        return {};
    return GetListCtrl().GetItemText(row, 0).GetString();
}

BOOL CAdminViewFilters::CanMoveSelected(BOOL down)
{
    const int row = GetSelectedFilter();
    if (row < 0)
        return FALSE;
    return down ? row < GetFilterCount() - 1 : row > 0;
}

void CAdminViewFilters::SetRowLevelImage(int row, BYTE access)
{
    CListCtrl& list = GetListCtrl();
    if (row == -1)
        row = list.GetItemCount();
    list.SetItem(row, 0, LVIF_STATE | LVIF_IMAGE, nullptr, 0, INDEXTOSTATEIMAGEMASK(access + 1),
                 LVIS_STATEIMAGEMASK, 0);
}

BYTE CAdminViewFilters::EffectiveAccess(const FilterItemData& data, WORD user)
{
    BYTE access = 0;
    BYTE visibility = 0;
    data.GetLevelsOrDefault(user, &access, &visibility);
    if (data.maxAccess != 0 && data.maxAccess < access)
        access = data.maxAccess;
    return access;
}

void CAdminViewFilters::RefreshRowLevels(int row, WORD user)
{
    FilterItemData* data = GetFilterData(row);
    if (data == nullptr)
        return;
    BYTE access = 0;
    BYTE visibility = 0;
    data->GetLevelsOrDefault(user, &access, &visibility);
    access = EffectiveAccess(*data, user);
    data->SetEffectiveLevels(access, visibility);
    SetRowLevelImage(row, access);
}

void CAdminViewFilters::ComputeEffectiveLevels(WORD user)
{
    const int count = GetFilterCount();
    for (int row = 0; row < count; ++row)
        RefreshRowLevels(row, user);
}

void CAdminViewFilters::RenumberUser(WORD from, WORD to)
{
    const int count = GetFilterCount();
    for (int row = 0; row < count; ++row)
        if (FilterItemData* data = GetFilterData(row))
            data->RenumberUser(from, to);
}

int CAdminViewFilters::RemoveUserRestrictions(WORD user, BOOL refresh)
{
    int changed = 0;
    const int count = GetFilterCount();
    for (int row = 0; row < count; ++row)
    {
        FilterItemData* data = GetFilterData(row);
        if (data == nullptr)
            continue;
        BYTE access = 0;
        BYTE visibility = 0;
        data->GetLevels(user, &access, &visibility);
        if (access == 0 && visibility == 0)
            continue;
        data->ResetUser(user);
        ++changed;
    }
    if (refresh)
        ComputeEffectiveLevels(user);
    return changed;
}

void CAdminViewFilters::CopyUserRestrictions(WORD from, WORD to)
{
    const int count = GetFilterCount();
    for (int row = 0; row < count; ++row)
    {
        FilterItemData* data = GetFilterData(row);
        if (data == nullptr)
            continue;
        BYTE fromAccess = 0, fromVisibility = 0, toAccess = 0, toVisibility = 0;
        data->GetLevels(from, &fromAccess, &fromVisibility);
        data->GetLevels(to, &toAccess, &toVisibility);
        if (fromAccess != toAccess || fromVisibility != toVisibility)
            data->SetLevels(to, fromAccess, fromVisibility);
    }
    if (g_pMainFrame != nullptr && g_pMainFrame->currentUser == to)
        ComputeEffectiveLevels(to);
}

void CAdminViewFilters::CollectRestrictedUsers(std::vector<bool>& restricted)
{
    const int count = GetFilterCount();
    for (int row = 0; row < count; ++row)
    {
        const FilterItemData* data = GetFilterData(row);
        if (data == nullptr)
            continue;
        for (const UserAttrEntry& entry : data->GetUserEntries())
            if (entry.user != 0 && entry.user < restricted.size())
                restricted[entry.user] = true;
    }
}

void CAdminViewFilters::ResetToPredefined()
{
    RedrawLock lock(this);
    DeleteAllFilters();
    SetupColumns();
    BuildPredefinedList();
    for (int index = 0; index < predefined_.GetCount(); ++index)
    {
        const PredefinedFilter* filter = predefined_.Get(index);
        if (filter == nullptr)
            continue;
        const int row = SetFilterRow(TRUE, filter->index, new FilterItemData, filter->name, filter->fields);
        SetRowLevelImage(row, 0);
    }
    SetModified(TRUE);
}

void CAdminViewFilters::ReplaceWithLegacyFilters(std::vector<LegacyFilter>& filters)
{
    // Every row drawn as it is added and again as its levels are set would cost a repaint each.
    RedrawLock lock(this);
    DeleteAllFilters();
    for (LegacyFilter& filter : filters)
    {
        FilterItemData* data = filter.record != nullptr ? filter.record.release() : new FilterItemData;
        SetFilterRow(TRUE, -1, data, filter.name, filter.fields);
    }
    ComputeEffectiveLevels(0);
    SelectFilter(0, FALSE);
}
