#include "views/options/AdminViewOptions.h"

#include <iterator>
#include <string>
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/CSMenu.h"
#include "platform/core/Messages.h"
#include "platform/core/Options.h"
#include "platform/core/ShellHelpers.h"
#include "platform/core/TextFormat.h"
#include "platform/core/WindowHelpers.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"
#include "views/folders/AdminViewFolders.h"
#include "views/options/DlgEditHotKey.h"
#include "views/options/DlgEditNum.h"
#include "views/options/OptionRows.h"
#include "views/panes/ListPane.h"

IMPLEMENT_DYNCREATE(CAdminViewOptions, CView)

CAdminViewOptions* g_pViewOptions = nullptr;

namespace {

constexpr UINT kStrNumberCaption = 50032;
constexpr UINT kStrPurgePrompt = 42239;
constexpr UINT kStrTempKeyPrompt = 42252;
constexpr UINT kStrRestoreItem = 42320;
constexpr int kMsgTempKeyWarning = 42253;
constexpr int kMsgRestoreDefaults = 42321;
constexpr int kMaxPurgeHours = 32000;
constexpr int kMaxTempPWKey = 2147483647;

CWnd* MainFrameWnd()
{
    return g_pMainFrame != nullptr ? static_cast<CWnd*>(g_pMainFrame) : AfxGetMainWnd();
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdminViewOptions, CView)
    ON_WM_SIZE()
    ON_WM_DROPFILES()
    ON_COMMAND(CAdminViewOptions::kListId, &CAdminViewOptions::OnRowLink)
    ON_COMMAND(ID_RESTORE_DEFAULT_OPTIONS, &CAdminViewOptions::OnRestoreDefaults)
    ON_NOTIFY(HTMLLIST_ITEMDELETED, CAdminViewOptions::kListId, &CAdminViewOptions::OnListRowDeleted)
    ON_NOTIFY(HTMLLIST_RBUTTONUP, CAdminViewOptions::kListId, &CAdminViewOptions::OnListRightButtonUp)
    ON_NOTIFY(HTMLLIST_ITEMCHECKED, CAdminViewOptions::kListId, &CAdminViewOptions::OnListItemChecked)
    ON_NOTIFY(HTMLLIST_SELECTIONCHANGED, CAdminViewOptions::kListId, &CAdminViewOptions::OnListSelectionChanged)
END_MESSAGE_MAP()

CAdminViewOptions::CAdminViewOptions() : list_(IDB_OPTION_CHECKBOXES)
{
    g_pViewOptions = this;
    SetOptionsViewPart(this);
}

CAdminViewOptions::~CAdminViewOptions()
{
    if (g_pViewOptions == this)
    {
        g_pViewOptions = nullptr;
        SetOptionsViewPart(nullptr);
    }
}

void CAdminViewOptions::OnDraw(CDC* /*pDC*/)
{
}

BOOL CAdminViewOptions::TranslateAccel(MSG* /*msg*/)
{
    return FALSE;
}

void CAdminViewOptions::OnInitialUpdate()
{
    CreateList();
    // Made on its first show, the view shows the options as the application holds them then.
    if (!loaded_)
        LoadOptions();
    CView::OnInitialUpdate();
}

void CAdminViewOptions::CreateList()
{
    DragAcceptFiles(TRUE);
    TakeFolderViewSizeWhenEmpty(*this);
    RECT client = {};
    GetClientRect(&client);
    if (list_.GetSafeHwnd() != nullptr)
        return;
    // Made whatever the size of the view: a view made hidden before the frame is laid out has
    // an empty client area, and its list then takes its size from the first WM_SIZE.
    if (!list_.CreateEx(this, client, kListId, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP))
        return;
    list_.SetListStyle(HTMLLIST_STYLE_CHECKBOX | HTMLLIST_STYLE_GRIDLINES);
    list_.SetMargins(10, 10, 10, 10);
    AddOptionRows();
    if (CFont* font = GetCustomViewFont())
        SetViewFont(font, FALSE);
}

void CAdminViewOptions::AddOptionRows()
{
    for (const OptionRowDef& row : kOptionRows)
        AddOptionRow(row.bit);
}

void CAdminViewOptions::AddOptionRow(DWORD bit)
{
    OptionRowValues values;
    values.purgeHours = purgeHours;
    const int index = list_.InsertItem(OptionRowText(bit, values).c_str(), 0, 0, FALSE, TRUE, -1);
    if (index >= 0)
        list_.SetItemData(index, new DWORD(bit));
}

void CAdminViewOptions::OnActivateView(BOOL activate, CView* /*activated*/, CView* /*deactivated*/)
{
    FocusListOnActivate(list_, activate);
}

void CAdminViewOptions::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    FitListToPane(list_, cx, cy);
}

void CAdminViewOptions::OnDropFiles(HDROP drop)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->HandleDroppedFiles(drop);
}

void CAdminViewOptions::SetViewFont(CFont* font, BOOL redraw)
{
    list_.SetListFont(font, redraw);
    list_.RecalcItemHeights();
}

void CAdminViewOptions::ClearView()
{
    if (list_.GetSafeHwnd() != nullptr)
        list_.DeleteAllItems();
}

void CAdminViewOptions::SetModified(BOOL modified)
{
    if (g_pDocument != nullptr)
        g_pDocument->SetModifiedFlag(modified);
}

// ---------------------------------------------------------------------------------------------
// Rows and the option set.

DWORD CAdminViewOptions::RowBit(const HTMLLIST_ITEM* row)
{
    const auto* bit = row != nullptr ? static_cast<const DWORD*>(row->itemData) : nullptr;
    return bit != nullptr ? *bit : 0;
}

BOOL CAdminViewOptions::IsOnFromShown(DWORD bit, BOOL shown)
{
    const BOOL flipped = AppOpts2::ShouldFlipOption(bit);
    return (shown != FALSE) != (flipped != FALSE);
}

int CAdminViewOptions::FindRow(DWORD bit) const
{
    for (int index = 0; index < list_.GetItemCount(); ++index)
        if (RowBit(list_.FindItem(index)) & bit)
            return index;
    return -1;
}

void CAdminViewOptions::UpdateRowText(int index)
{
    const DWORD bit = RowBit(list_.FindItem(index));
    if (bit == 0)
        return;
    OptionRowValues values;
    wchar_t name[260] = {};
    if (GetHotKeyName(name, 260, hotKeyVk, hotKeyModifiers))
        values.hotKeyName = name;
    values.purgeHours = purgeHours;
    list_.SetItemText(index, OptionRowText(bit, values).c_str(), FALSE);
}

void CAdminViewOptions::LoadOptions()
{
    LoadOptions(GetAdminApp()->protOptions);
}

void CAdminViewOptions::SaveOptions()
{
    SaveOptions(GetAdminApp()->protOptions);
}

void CAdminViewOptions::LoadOptions(AppOpts2& options)
{
    loaded_ = TRUE;
    workMask_ = options.GetAll();
    hotKeyVk = options.hotKeyVk;
    hotKeyModifiers = options.hotKeyModifiers;
    purgeHours = options.purgeHours;
    tempPWKey = options.GetTempPWKey();
    for (int index = 0; index < list_.GetItemCount(); ++index)
    {
        const DWORD bit = RowBit(list_.FindItem(index));
        if (bit == 0)
            continue;
        // The stored form is the inverse of the shown one for the bits the set says.
        list_.SetCheck(index, IsOnFromShown(bit, (workMask_ & bit) != 0));
        UpdateRowText(index);
    }
    if (list_.GetSafeHwnd() != nullptr)
        list_.Invalidate(TRUE);
    workMask_ = 0;
}

void CAdminViewOptions::SaveOptions(AppOpts2& options)
{
    // A view that never showed a set has nothing of its own to give back.
    if (!loaded_)
        return;
    DWORD rowMask = 0;
    workMask_ = 0;
    for (int index = 0; index < list_.GetItemCount(); ++index)
    {
        const DWORD bit = RowBit(list_.FindItem(index));
        rowMask |= bit;
        if (bit != 0 && IsOnFromShown(bit, list_.GetCheck(index)))
            workMask_ |= bit;
    }
    // Bits without a row (ones the core library keeps for itself, or ones of a later version)
    // are not the view's to clear.
    options.SetAll(MergeOptionRowBits(options.GetAll(), rowMask, workMask_));
    options.hotKeyVk = hotKeyVk;
    options.hotKeyModifiers = hotKeyModifiers;
    options.purgeHours = purgeHours;
    if (options.GetTempPWKey() != tempPWKey)
        options.SetTempPWKey(tempPWKey);
    workMask_ = 0;
}

void CAdminViewOptions::CheckOption(DWORD bit)
{
    const int index = FindRow(bit);
    if (index < 0)
        return;
    list_.SetCheck(index, IsOnFromShown(RowBit(list_.FindItem(index)), TRUE));
    list_.Invalidate(FALSE);
}

void CAdminViewOptions::UncheckOption(DWORD bit)
{
    const int index = FindRow(bit);
    if (index < 0)
        return;
    list_.SetCheck(index, IsOnFromShown(RowBit(list_.FindItem(index)), FALSE));
    list_.Invalidate(FALSE);
}

BOOL CAdminViewOptions::IsOptionChecked(DWORD bit) const
{
    const int index = FindRow(bit);
    return index >= 0 && IsOnFromShown(RowBit(list_.FindItem(index)), list_.GetCheck(index));
}

// ---------------------------------------------------------------------------------------------
// The list's notifications and the commands.

void CAdminViewOptions::OnListRowDeleted(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(header);
    if (notify->pItem != nullptr)
    {
        delete static_cast<DWORD*>(notify->pItem->itemData);
        notify->pItem->itemData = nullptr;
    }
}

void CAdminViewOptions::OnListItemChecked(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // The row whose box flipped comes with the notification.
    const HTMLLIST_ITEM* row = reinterpret_cast<const HTMLLIST_NOTIFY*>(header)->pItem;
    const DWORD bit = RowBit(row);
    if (bit == 0)
        return;
    GetAdminApp()->protOptions.Set(bit, IsOnFromShown(bit, row->checked));
    SetModified(TRUE);
}

void CAdminViewOptions::OnListSelectionChanged(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    // Every click in the list and every selection moved with the keys counts as a change.
    SetModified(TRUE);
}

void CAdminViewOptions::OnListRightButtonUp(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    CSMenu menu;
    if (!menu.CreatePopup())
        return;
    menu.AppendItem(ID_RESTORE_DEFAULT_OPTIONS, GetLangString(kStrRestoreItem, L""));
    const POINT point = MousePOINT();
    if (const UINT command = menu.Track(m_hWnd, point.x, point.y, TPM_RETURNCMD | TPM_RIGHTBUTTON))
        PostCommand(m_hWnd, command);
}

void CAdminViewOptions::OnRowLink()
{
    const int index = list_.GetCurSel();
    switch (RowBit(list_.FindItem(index)))
    {
    case kProtOptHotKey:
        EditHotKey(index);
        break;
    case kProtOptPurgeSessions:
        EditPurgeInterval(index);
        break;
    case kProtOptTempPasswords:
        EditTempPasswordKey(index);
        break;
    case kProtOptSafeMode:
        CSHtmlHelp(MainFrameWindow(), L"users-guide_safe-mode.htm", 0, 0);
        break;
    default:
        break;
    }
}

void CAdminViewOptions::EditHotKey(int index)
{
    DlgEditHotKey dialog(MainFrameWnd());
    dialog.key = hotKeyVk;
    dialog.modifiers = hotKeyModifiers;
    if (dialog.DoModal() != IDOK || (dialog.key == hotKeyVk && dialog.modifiers == hotKeyModifiers))
        return;
    SetModified(TRUE);
    hotKeyVk = dialog.key;
    hotKeyModifiers = dialog.modifiers;
    UpdateRowText(index);
}

void CAdminViewOptions::EditPurgeInterval(int index)
{
    const std::wstring caption = LabelWithoutAmpersand(kStrNumberCaption);
    // The range follows the label, as the key's prompt shows its own.
    const std::wstring prompt =
        qx::core::FormatText(L"%s (%d ... %d)", LabelWithoutAmpersand(kStrPurgePrompt).c_str(), 0, kMaxPurgeHours);
    DlgEditNum dialog(caption.c_str(), prompt.c_str(), MainFrameWnd());
    dialog.value = purgeHours;
    dialog.minValue = 0;
    dialog.maxValue = kMaxPurgeHours;
    if (dialog.DoModal() != IDOK || dialog.value == purgeHours)
        return;
    SetModified(TRUE);
    purgeHours = dialog.value;
    UpdateRowText(index);
}

void CAdminViewOptions::EditTempPasswordKey(int index)
{
    if (MsgExFmtLink(L"qx-temp-pw-key", MainFrameWindow(), MB_YESNO | MB_ICONQUESTION | MB_QX_LINKTEXT, nullptr,
                     kMsgTempKeyWarning) != IDYES)
        return;
    const std::wstring caption = LabelWithoutAmpersand(kStrNumberCaption);
    const std::wstring prompt = qx::core::FormatText(GetLangString(kStrTempKeyPrompt, L"%d ... %d"), 1, kMaxTempPWKey);
    DlgEditNum dialog(caption.c_str(), prompt.c_str(), MainFrameWnd());
    dialog.value = static_cast<int>(tempPWKey);
    dialog.minValue = 1;
    dialog.maxValue = kMaxTempPWKey;
    if (dialog.DoModal() != IDOK || static_cast<UINT>(dialog.value) == tempPWKey)
        return;
    SetModified(TRUE);
    tempPWKey = static_cast<UINT>(dialog.value);
    UpdateRowText(index);
}

void CAdminViewOptions::OnRestoreDefaults()
{
    if (Msg(MainFrameWindow(), MB_YESNO | MB_ICONQUESTION, kMsgRestoreDefaults) != IDYES)
        return;
    AppOpts2 defaults;
    // The key stays: a new key would make every temporary password handed out so far useless,
    // and the defaults have none of their own to give.
    defaults.SetTempPWKey(tempPWKey);
    LoadOptions(defaults);
    SetModified(TRUE);
}
