#include "views/panes/ListPane.h"
#include "views/trusted/AdminViewTrusted.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "kit/helpers/ImageLists.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/ReadingOrder.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"
#include "views/folders/AdminViewFolders.h"
#include "views/trusted/TrustedListRow.h"
#include "views/trusted/TrustedLists.h"
#include "views/trusted/TrustedRowOrder.h"

IMPLEMENT_DYNCREATE(CAdminViewTrusted, CView)

void UseTrustedPane(bool use)
{
    static TrustedListsPart lists;
    SetPaneViewClass(kPaneTrusted, use ? RUNTIME_CLASS(CAdminViewTrusted) : nullptr);
    SetTrustedListsPart(use ? &lists : nullptr);
}

CAdminViewTrusted* g_pViewTrusted = nullptr;

namespace {

constexpr UINT kStrUserMark = 40110;   // the word that marks a user row
constexpr int kImageUser = 1;
constexpr int kImageProgram = 2;
constexpr WORD kRowIcons[] = {IDI_BLANK, IDI_TRUSTED_USER, IDI_TRUSTED_PROGRAM};

int AppendName(HTMLLIST_ITEM* row, void* context)
{
    auto* lists = static_cast<CMainFrame*>(context);
    if (const auto* data = static_cast<const TrustedListRow*>(row->itemData))
        (data->kind == kTrustedKindUser ? lists->trustedUsers : lists->trustedPrograms).AddTail(data->name.c_str());
    return 1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdminViewTrusted, CView)
    ON_WM_SIZE()
    ON_WM_DROPFILES()
    ON_COMMAND(CAdminViewTrusted::kListId, &CAdminViewTrusted::OnRowLink)
    ON_COMMAND(ID_TRUSTED_ADD_LOCAL_USER, &CAdminViewTrusted::OnAddLocalUser)
    ON_COMMAND(ID_TRUSTED_ADD_DOMAIN_USER, &CAdminViewTrusted::OnAddDomainUser)
    ON_COMMAND(ID_TRUSTED_ADD_PROGRAM_FILE, &CAdminViewTrusted::OnAddProgramFile)
    ON_COMMAND(ID_TRUSTED_ADD_PROGRAM_TASK, &CAdminViewTrusted::OnAddProgramTask)
    ON_COMMAND(ID_TRUSTED_OPEN_LOCATION, &CAdminViewTrusted::OnOpenFileLocation)
    ON_COMMAND(ID_TRUSTED_MODIFY, &CAdminViewTrusted::OnModifySelected)
    ON_COMMAND(ID_TRUSTED_REMOVE, &CAdminViewTrusted::OnRemoveSelected)
    ON_COMMAND(ID_TRUSTED_REMOVE_ALL, &CAdminViewTrusted::OnRemoveAll)
    ON_COMMAND(ID_TRUSTED_RESET, &CAdminViewTrusted::OnResetList)
    ON_UPDATE_COMMAND_UI(ID_TRUSTED_MODIFY, &CAdminViewTrusted::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_TRUSTED_REMOVE, &CAdminViewTrusted::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_TRUSTED_REMOVE_ALL, &CAdminViewTrusted::OnUpdateNeedsRows)
    ON_NOTIFY(HTMLLIST_LBUTTONDBLCLICK, CAdminViewTrusted::kListId, &CAdminViewTrusted::OnListDoubleClick)
    ON_NOTIFY(HTMLLIST_RBUTTONUP, CAdminViewTrusted::kListId, &CAdminViewTrusted::OnListRightButtonUp)
    ON_NOTIFY(HTMLLIST_ITEMDELETED, CAdminViewTrusted::kListId, &CAdminViewTrusted::OnListRowDeleted)
END_MESSAGE_MAP()

CAdminViewTrusted::CAdminViewTrusted()
{
    if (g_pViewTrusted == nullptr)
    {
        g_pViewTrusted = this;
        SetTrustedViewPart(this);
    }
}

CAdminViewTrusted::~CAdminViewTrusted()
{
    if (g_pViewTrusted == this)
    {
        g_pViewTrusted = nullptr;
        SetTrustedViewPart(nullptr);
    }
}

void CAdminViewTrusted::OnDraw(CDC* /*pDC*/)
{
}

BOOL CAdminViewTrusted::TranslateAccel(MSG* /*msg*/)
{
    return FALSE;
}

void CAdminViewTrusted::OnInitialUpdate()
{
    DragAcceptFiles(TRUE);
    TakeFolderViewSizeWhenEmpty(*this);
    // Made by its first show: the lists were loaded into the main frame before.
    if (CreateList())
        ShowLists();
    CView::OnInitialUpdate();
}

bool CAdminViewTrusted::CreateList()
{
    if (list_.GetSafeHwnd() != nullptr)
        return false;
    // Made whatever the size of the view: a view made hidden before the frame is laid out has
    // an empty client area, and its list then takes its size from the first WM_SIZE.
    RECT client = {};
    GetClientRect(&client);
    if (!list_.CreateEx(this, client, kListId, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP))
        return false;
    list_.SetListStyle(list_.GetListStyle() | HTMLLIST_STYLE_GRIDLINES | HTMLLIST_STYLE_IMAGES);
    LoadImageListFromIcons(&images_, kRowIcons, static_cast<int>(std::size(kRowIcons)), 16, 16);
    list_.SetImageList(&images_);
    list_.SetMargins(10, 10, 10, 3);
    list_.SetImageMargins(10, 0);
    if (CFont* font = GetCustomViewFont())
        SetViewFont(font, FALSE);
    return true;
}

void CAdminViewTrusted::OnActivateView(BOOL activate, CView* /*activated*/, CView* /*deactivated*/)
{
    FocusListOnActivate(list_, activate);
}

void CAdminViewTrusted::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    FitListToPane(list_, cx, cy);
}

void CAdminViewTrusted::OnDropFiles(HDROP drop)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->HandleDroppedFiles(drop);
}

void CAdminViewTrusted::OnRowLink()
{
    // Rows have no links.
}

void CAdminViewTrusted::OnListDoubleClick(NMHDR* /*header*/, LRESULT* result)
{
    *result = 0;
    OnModifySelected();
}

void CAdminViewTrusted::OnListRightButtonUp(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(header);
    ShowContextMenu(notify->pItem != nullptr ? notify->pItem->index : -1);
}

void CAdminViewTrusted::OnListRowDeleted(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<const HTMLLIST_NOTIFY*>(header);
    if (notify->pItem != nullptr)
    {
        delete static_cast<TrustedListRow*>(notify->pItem->itemData);
        notify->pItem->itemData = nullptr;
    }
}

void CAdminViewTrusted::OnUpdateNeedsSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetRow(list_.GetCurSel()) != nullptr);
}

void CAdminViewTrusted::OnUpdateNeedsRows(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(list_.GetItemCount() > 0);
}

// ---------------------------------------------------------------------------------------------
// Rows.

const TrustedListRow* CAdminViewTrusted::GetRow(int index) const
{
    return index >= 0 && index < list_.GetItemCount() ? static_cast<const TrustedListRow*>(list_.GetItemData(index))
                                                       : nullptr;
}

CString CAdminViewTrusted::RowText(HWND list, const wchar_t* name, BOOL isUser)
{
    const std::wstring shown = qx::core::LeftToRightShown(list, name);
    if (!isUser)
        return CString(shown.c_str());
    std::wstring text = qx::core::FormatText(L"%s %s", GetLangString(kStrUserMark, L""), shown.c_str());
    if (text.size() > kTrustedNameMax)
        text.resize(kTrustedNameMax);
    return CString(text.c_str());
}

int CAdminViewTrusted::FindEntry(const wchar_t* name, BOOL isUser) const
{
    return FindTrustedEntry(*this, name, isUser);
}

int CAdminViewTrusted::FindInsertPos(const wchar_t* name, BOOL isUser) const
{
    return FindTrustedInsertPos(*this, name, isUser);
}

int CAdminViewTrusted::InsertEntry(const wchar_t* name, BOOL isUser)
{
    if (list_.GetSafeHwnd() == nullptr || name == nullptr || *name == L'\0')
        return -1;
    TrustedListRow* row = NewTrustedListRow(isUser ? kTrustedKindUser : kTrustedKindProgram, name);
    if (const int existing = FindEntry(row->name.c_str(), isUser); existing >= 0)
    {
        delete row;
        return existing;
    }
    const int index = list_.InsertItem(RowText(list_.GetSafeHwnd(), row->name.c_str(), isUser), isUser ? kImageUser : kImageProgram, 0,
                                       FALSE, TRUE, FindInsertPos(row->name.c_str(), isUser));
    if (index < 0)
    {
        delete row;
        return -1;
    }
    list_.SetItemData(index, row);
    return index;
}

void CAdminViewTrusted::AddEntries(const CStringList& names, BOOL isUser)
{
    if (list_.GetSafeHwnd() == nullptr)
        return;
    // In the list's own order, so that each row that goes after every other is appended: an
    // insertion before the end numbers every row after it again. Of equal names the first
    // given stays, as it would one by one.
    std::vector<CString> sorted;
    sorted.reserve(static_cast<size_t>(names.GetCount()));
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        sorted.push_back(names.GetNext(pos));
    std::stable_sort(sorted.begin(), sorted.end(), [](const CString& a, const CString& b) {
        return CompareTrustedNames(a, b) < 0;
    });
    for (const CString& name : sorted)
        InsertEntry(name, isUser);
}

int CAdminViewTrusted::AddEntry(const wchar_t* name, BOOL isUser)
{
    const int index = InsertEntry(name, isUser);
    if (index >= 0)
    {
        list_.SetCurSel(index);
        SetModified(TRUE);
        StoreLists();
    }
    return index;
}

void CAdminViewTrusted::StoreLists()
{
    CMainFrame* frame = g_pMainFrame;
    if (frame == nullptr)
        return;
    frame->trustedUsers.RemoveAll();
    frame->trustedPrograms.RemoveAll();
    list_.EnumItems(AppendName, frame);
    frame->UpdateTrustedUserMark();
}

void CAdminViewTrusted::ClearView()
{
    if (list_.GetSafeHwnd() != nullptr)
        list_.DeleteAllItems();
}

void CAdminViewTrusted::SetModified(BOOL modified)
{
    if (g_pDocument != nullptr)
        g_pDocument->SetModifiedFlag(modified);
}

void CAdminViewTrusted::SetViewFont(CFont* font, BOOL redraw)
{
    list_.SetListFont(font, redraw);
    list_.RecalcItemHeights();
}

// ---------------------------------------------------------------------------------------------
// The document's side.

void CAdminViewTrusted::LoadFromTree(XmlTree* tree)
{
    CMainFrame* frame = g_pMainFrame;
    ClearView();
    if (frame == nullptr)
        return;
    ReadTrustedSections(tree, *frame);
    AddEntries(frame->trustedUsers, TRUE);
    AddEntries(frame->trustedPrograms, FALSE);
    frame->UpdateTrustedUserMark();
}

void CAdminViewTrusted::SaveToTree(XmlTree* tree)
{
    if (g_pMainFrame != nullptr)
        WriteTrustedSections(tree, *g_pMainFrame);
}

void CAdminViewTrusted::SetDefaultLists()
{
    if (g_pMainFrame != nullptr)
        SetDefaultTrustedLists(*g_pMainFrame);
}

void CAdminViewTrusted::ShowLists()
{
    ClearView();
    if (g_pMainFrame == nullptr)
        return;
    AddEntries(g_pMainFrame->trustedUsers, TRUE);
    AddEntries(g_pMainFrame->trustedPrograms, FALSE);
    g_pMainFrame->UpdateTrustedUserMark();
}
