#include "views/folders/AdminViewFolders.h"

#include <cwchar>
#include <iterator>
#include <memory>
#include <vector>
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "kit/helpers/ImageLists.h"
#include "kit/helpers/MessagePump.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/core/Folders.h"
#include "platform/core/PathServices.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "platform/util/PostCommand.h"
#include "res/resource.h"
#include "views/folders/DiskListing.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderExportTree.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeIds.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/FolderTreeSnapshot.h"
#include "views/folders/PasswordTexts.h"

IMPLEMENT_DYNCREATE(CAdminViewFolders, CTreeView)

CAdminViewFolders* g_pViewFolders = nullptr;

namespace {

constexpr int kIconSize = 16;

// The normal image list, by image index.
constexpr WORD kNormalIcons[] = {
    IDI_TREE_FOLDER,      IDI_TREE_FOLDER_EMPTY, IDI_TREE_FOLDER_HIDDEN,  IDI_TREE_FILE,
    IDI_TREE_FILE_HIDDEN, IDI_TREE_LOCK_MARK,    IDI_TREE_DRIVE,          IDI_TREE_CDROM,
    IDI_TREE_LOCKED_FOLDER, IDI_TREE_COMPUTER,   IDI_TREE_REMOVABLE,      IDI_TREE_NETWORK,
    IDI_TREE_DRIVE_HIDDEN, IDI_TREE_CDROM_HIDDEN, IDI_TREE_REMOVABLE_HIDDEN, IDI_TREE_NETWORK_HIDDEN,
};
// The state image list: index 0 is never shown, 1-3 the access levels, 4-6 the same on a folder
// with passwords.
constexpr WORD kStateIcons[] = {
    IDI_TREE_STATE_DEFAULT,       IDI_TREE_STATE_FULL,           IDI_TREE_STATE_READONLY,
    IDI_TREE_STATE_NOACCESS,      IDI_TREE_STATE_LOCKED_FULL,    IDI_TREE_STATE_LOCKED_READONLY,
    IDI_TREE_STATE_LOCKED_NOACCESS, IDI_TREE_COMPUTER,
};

bool g_imageListsMade = false;


// Every item of the branch, children after their parent.
template <class Visit> void ForEachInBranch(CTreeCtrl& tree, HTREEITEM item, Visit visit)
{
    visit(item);
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        ForEachInBranch(tree, child, visit);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAdminViewFolders, CTreeView)
    ON_WM_DROPFILES()
    ON_NOTIFY_REFLECT(TVN_GETDISPINFOW, &CAdminViewFolders::OnGetDispInfo)
    ON_NOTIFY_REFLECT(TVN_DELETEITEMW, &CAdminViewFolders::OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &CAdminViewFolders::OnItemExpanding)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CAdminViewFolders::OnCustomDraw)
    ON_WM_KEYDOWN()
    ON_COMMAND_RANGE(kFirstLevelCommand, kLastLevelCommand, &CAdminViewFolders::OnLevelCommandId)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstLevelCommand, kLastLevelCommand, &CAdminViewFolders::OnUpdateLevelCommandId)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, &CAdminViewFolders::OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITW, &CAdminViewFolders::OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDITW, &CAdminViewFolders::OnEndLabelEdit)
    ON_NOTIFY_REFLECT(NM_RCLICK, &CAdminViewFolders::OnRightClick)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_ADD_NETWORK_LOCATION, &CAdminViewFolders::OnAddNetworkLocation)
    ON_UPDATE_COMMAND_UI(ID_ADD_NETWORK_LOCATION, &CAdminViewFolders::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_REMOVE_NETWORK_LOCATION, &CAdminViewFolders::OnRemoveNetworkLocation)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_NETWORK_LOCATION, &CAdminViewFolders::OnUpdateRemoveNetworkLocation)
    ON_COMMAND(ID_TREE_ADD_FILE, &CAdminViewFolders::OnAddFiles)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_FILE, &CAdminViewFolders::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_TREE_REMOVE_ITEM, &CAdminViewFolders::OnRemoveItem)
    ON_UPDATE_COMMAND_UI(ID_TREE_REMOVE_ITEM, &CAdminViewFolders::OnUpdateRemoveItem)
    ON_COMMAND(ID_RESTRICT_SELECTED, &CAdminViewFolders::OnRestrictSelected)
    ON_UPDATE_COMMAND_UI(ID_RESTRICT_SELECTED, &CAdminViewFolders::OnUpdateRestrictSelected)
    ON_COMMAND(ID_EXPAND_COMPACT, &CAdminViewFolders::OnExpandCompact)
    ON_COMMAND(ID_GOTO_SPECIAL_FOLDER, &CAdminViewFolders::OnGoToSpecialFolder)
    ON_COMMAND(ID_TREE_SHOW_IN_EXPLORER, &CAdminViewFolders::OnShowInExplorer)
    ON_COMMAND(ID_TREE_RENAME, &CAdminViewFolders::OnRename)
    ON_COMMAND(ID_TREE_REFRESH_BRANCH, &CAdminViewFolders::OnRefreshBranch)
END_MESSAGE_MAP()

CAdminViewFolders::CAdminViewFolders() : clipboardFormat_(L"AttrData")
{
    g_pViewFolders = this;
    SetFolderViewPart(this);
}

CAdminViewFolders::~CAdminViewFolders()
{
    // The lists go with the view that made them, so a view made later makes its own.
    if (stateImages_ != nullptr || normalImages_ != nullptr)
        g_imageListsMade = false;
    delete stateImages_;
    delete normalImages_;
    if (g_pViewFolders == this)
    {
        g_pViewFolders = nullptr;
        SetFolderViewPart(nullptr);
    }
}

BOOL CAdminViewFolders::PreCreateWindow(CREATESTRUCT& cs)
{
    return CTreeView::PreCreateWindow(cs);
}

void CAdminViewFolders::OnDraw(CDC* /*pDC*/)
{
}

void CAdminViewFolders::OnInitialUpdate()
{
    DragAcceptFiles(TRUE);
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS);
    CreateImageLists();
    CTreeView::OnInitialUpdate();
    ShowWindow(SW_HIDE);
    if (CFont* font = GetCustomViewFont())
        SetViewFont(font, FALSE);
    if (g_pMainFrame != nullptr)
        g_pMainFrame->CreateOtherViews();
    PostCommand(m_hWnd, ID_EXPAND_COMPACT);
}

BOOL CAdminViewFolders::TranslateAccel(MSG* msg)
{
    HACCEL& table = renaming ? editAccel_ : treeAccel_;
    if (table == nullptr)
        table = ::LoadAcceleratorsW(AfxGetResourceHandle(),
                                    MAKEINTRESOURCEW(renaming ? IDR_LABEL_EDIT_ACCEL : IDR_TREE_ACCEL));
    CWnd* main = AfxGetMainWnd();
    if (table == nullptr || main == nullptr)
        return FALSE;
    return ::TranslateAcceleratorW(main->GetSafeHwnd(), table, msg) != 0;
}

void CAdminViewFolders::SetModified(BOOL modified)
{
    if (g_pDocument != nullptr)
        g_pDocument->SetModifiedFlag(modified);
}

void CAdminViewFolders::SetViewFont(CFont* font, BOOL redraw)
{
    GetTreeCtrl().SetFont(font, redraw);
}

void CAdminViewFolders::OnDropFiles(HDROP drop)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->HandleDroppedFiles(drop);
}

BOOL CAdminViewFolders::CreateImageLists()
{
    if (g_imageListsMade)
        return TRUE;
    CTreeCtrl& tree = GetTreeCtrl();
    delete stateImages_;
    stateImages_ = new CImageList;
    const BOOL stateLoaded = FillStateImageList(stateImages_);
    tree.SetImageList(stateImages_, TVSIL_STATE);
    delete normalImages_;
    normalImages_ = new CImageList;
    const BOOL normalLoaded = LoadImageListFromIcons(normalImages_, kNormalIcons,
                                                     static_cast<int>(std::size(kNormalIcons)), kIconSize, kIconSize);
    tree.SetImageList(normalImages_, TVSIL_NORMAL);
    g_imageListsMade = true;
    return stateLoaded && normalLoaded;
}

BOOL CAdminViewFolders::FillStateImageList(CImageList* list)
{
    return LoadImageListFromIcons(list, kStateIcons, static_cast<int>(std::size(kStateIcons)), kIconSize, kIconSize);
}

void CAdminViewFolders::GetItemImage(const FolderItemData* record, int* image, int* selected)
{
    int index = 2;
    const DWORD drive = record->GetDriveType();
    const bool shown = record->effVisibility == 1;
    if (record->HasPasswords())
        index = drive == 0                 ? 8
              : drive == DRIVE_REMOVABLE ? 10
              : drive == DRIVE_REMOTE    ? 11
              : drive == DRIVE_CDROM     ? 7
                                         : 6;
    else if (drive == DRIVE_REMOVABLE)
        index = shown ? 10 : 14;
    else if (drive == DRIVE_REMOTE)
        index = shown ? 11 : 15;
    else if (drive == DRIVE_CDROM)
        index = shown ? 7 : 13;
    else if (drive != 0)
        index = shown ? 6 : 12;
    else if (record->GetKind() == AttrItemData::kKindRoot)
        index = 9;
    else if (record->GetKind() == AttrItemData::kKindFile)
        index = shown ? 3 : 4;
    else
        index = record->effVisibility == 1 ? 0 : record->effVisibility == 2 ? 1 : 2;
    *image = index;
    *selected = index;
}

void CAdminViewFolders::ResetFolderTree(BOOL gpoMode)
{
    resettingTree_ = true;
    try
    {
        ::ResetFolderTree(this, gpoMode);
    }
    catch (...)
    {
        resettingTree_ = false;
        throw;
    }
    resettingTree_ = false;
}

void CAdminViewFolders::ForgetDiskListing()
{
    KeepTreeListing(nullptr);
}

void CAdminViewFolders::ReleaseFolderTree()
{
    GetTreeCtrl().DeleteAllItems();
}

void CAdminViewFolders::ApplyStandardLevelsUnlessGpo()
{
    if (!InGroupPolicyMode())
        ApplyStandardLevels(nullptr);
}

void CAdminViewFolders::ComputeEffectiveLevels(WORD user)
{
    // A compile computes every user's levels in turn: only the items its sections read, and
    // the tree shows the last user's when the hold ends.
    if (heldExports_ != nullptr)
    {
        heldExports_->StoreEffectiveLevels(user);
        heldLevelsUser_ = user;
        return;
    }
    ShowSnapshotLevels(GetTreeCtrl(), *ReadTree(), nullptr, user, ItemLevels{});
}

HTREEITEM CAdminViewFolders::GetRootItem()
{
    return treeMirror_.InStep() ? treeMirror_.Root() : GetTreeCtrl().GetRootItem();
}

LRESULT CAdminViewFolders::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    treeMirror_.BeforeMessage(message, lParam);
    const LRESULT result = CTreeView::DefWindowProc(message, wParam, lParam);
    treeMirror_.AfterMessage(m_hWnd, message, wParam, lParam, result);
    return result;
}

std::unique_ptr<FolderTreeSnapshot> CAdminViewFolders::ReadTree(HTREEITEM top, bool withLabels)
{
    if (treeMirror_.InStep())
        return std::make_unique<FolderTreeSnapshot>(treeMirror_, top, withLabels);
    return std::make_unique<FolderTreeSnapshot>(GetTreeCtrl(), top, withLabels);
}

void CAdminViewFolders::GetItemName(HTREEITEM item, wchar_t* out)
{
    if (!treeMirror_.InStep())
    {
        GetTreeItemName(GetTreeCtrl(), item, out);
        return;
    }
    out[0] = L'\0';
    const HTREEITEM root = treeMirror_.Root();
    if (item == nullptr || item == root)
        return;
    const wchar_t* name = treeMirror_.Label(item);
    if (treeMirror_.Parent(item) == root)
    {
        // A drive or network node: its item path is its long name.
        const FolderItemData* record = treeMirror_.Record(item);
        name = record != nullptr ? record->GetName() : L"";
    }
    CopyTreeName(out, name);
    if (treeMirror_.Parent(item) == root)
        StripBackSlash(out);
}

HTREEITEM CAdminViewFolders::GetFirstDriveItem()
{
    return GetTreeCtrl().GetChildItem(GetRootItem());
}

void CAdminViewFolders::SelectFirstDrive()
{
    GetTreeCtrl().SelectItem(GetFirstDriveItem());
}

HTREEITEM CAdminViewFolders::GetSelectedItem()
{
    return GetTreeCtrl().GetSelectedItem();
}

FolderItemData* CAdminViewFolders::GetItemData(HTREEITEM item)
{
    return GetTreeItemRecord(GetTreeCtrl(), item);
}

void CAdminViewFolders::GetNextSibling(HTREEITEM& item)
{
    item = GetTreeCtrl().GetNextSiblingItem(item);
}

void CAdminViewFolders::GetItemPath(HTREEITEM item, wchar_t* out)
{
    GetTreeItemPath(GetTreeCtrl(), item, out);
}

void CAdminViewFolders::GetSelectedPath(wchar_t* out)
{
    out[0] = L'\0';
    if (HTREEITEM selected = GetSelectedItem())
        GetItemPath(selected, out);
}

std::wstring CAdminViewFolders::GetSelectedPath()
{
    wchar_t path[kTreePathSize];
    GetSelectedPath(path);
    return path;
}

void CAdminViewFolders::SelectItem(HTREEITEM item, BOOL switchView)
{
    if (switchView && g_pMainFrame != nullptr)
        g_pMainFrame->SwitchView(kPaneFolders);
    GetTreeCtrl().SelectItem(item);
}

void CAdminViewFolders::SelectPath(const wchar_t* path)
{
    SelectPath(path, FALSE);
}

void CAdminViewFolders::SelectPath(const wchar_t* path, BOOL switchView)
{
    if (switchView && g_pMainFrame != nullptr)
        g_pMainFrame->SwitchView(kPaneFolders);
    wchar_t stripped[kTreePathSize];
    std::wcsncpy(stripped, path, kTreePathSize - 1);
    stripped[kTreePathSize - 1] = L'\0';
    StripBackSlash(stripped);
    if (HTREEITEM item = FindTreeItemByPath(GetTreeCtrl(), stripped, TRUE))
        GetTreeCtrl().SelectItem(item);
}

BOOL CAdminViewFolders::SetStandardLevels(const wchar_t* path, BYTE access, BYTE visibility)
{
    FolderItemData* record = GetItemData(FindTreeItemByPath(GetTreeCtrl(), path, TRUE));
    if (record == nullptr)
        return FALSE;
    record->SetStandardLevels(access, visibility);
    return TRUE;
}

BOOL CAdminViewFolders::CanRenameItem(HTREEITEM item)
{
    const FolderItemData* record = GetItemData(item);
    if (item == nullptr || item == GetRootItem() || record == nullptr || record->GetName()[0] == L'\0')
        return FALSE;
    if (InGroupPolicyMode())
        return TRUE;
    if (IsDrivePath(record->GetName()) && DriveExists(record->GetName()))
        return FALSE;
    return record->GetDriveType() != DRIVE_REMOTE;
}

BOOL CAdminViewFolders::CanRemoveItem(HTREEITEM item)
{
    return CanRenameItem(item);
}

void CAdminViewFolders::ReloadChildren(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    tree.Expand(item, TVE_COLLAPSE | TVE_COLLAPSERESET);
    while (HTREEITEM child = tree.GetChildItem(item))
        tree.DeleteItem(child);
    ForgetLevelFilled(tree, item);
    SetTreeItemHasChildren(tree, item, 1);
    PumpPendingMessages(m_hWnd);
    tree.Expand(item, TVE_EXPAND);
}

BOOL CAdminViewFolders::AddFiles(const wchar_t* pathList)
{
    CTreeCtrl& tree = GetTreeCtrl();
    wchar_t folder[kTreePathSize];
    std::wcsncpy(folder, pathList, kTreePathSize - 1);
    folder[kTreePathSize - 1] = L'\0';
    std::vector<std::wstring> names;
    if (FolderExists(pathList))
    {
        for (const wchar_t* name = pathList + std::wcslen(pathList) + 1; *name != L'\0'; name += std::wcslen(name) + 1)
            names.push_back(name);
    }
    else
    {
        names.push_back(FindNameExt(pathList));
        StripFileName(folder);
    }
    StripBackSlash(folder);

    const HTREEITEM folderItem = FindTreeItemByPath(tree, folder, TRUE);
    if (folderItem == nullptr)
        return FALSE;
    ExpandTreeItemOnce(tree, folderItem);
    for (HTREEITEM at = folderItem; at != nullptr; at = tree.GetParentItem(at))
        tree.Expand(at, TVE_EXPAND);

    HTREEITEM lastInserted = nullptr;
    for (const std::wstring& name : names)
    {
        const HTREEITEM position = FindChildInsertPos(tree, folderItem, name.c_str(), FALSE);
        if (position == nullptr)
            continue;
        wchar_t altName[14] = {};
        if (!GetAltFileName(altName, 14, folder, name.c_str()))
            altName[0] = L'\0';
        if (HTREEITEM inserted = InsertFileItem(tree, folderItem, position, name.c_str(), altName))
        {
            // A new file shows its folder's levels at once, not only after the next whole-tree
            // computation.
            RecomputeFromParent(*this, inserted, g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0);
            lastInserted = inserted;
        }
    }
    if (lastInserted != nullptr)
    {
        SetTreeItemHasChildren(tree, folderItem, 1);
        tree.SelectItem(lastInserted);
        tree.EnsureVisible(lastInserted);
        SetModified(TRUE);
    }
    return TRUE;
}

void CAdminViewFolders::ClearTemporaryFlags(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    ForEachInBranch(tree, item != nullptr ? item : GetRootItem(), [&](HTREEITEM at) {
        if (FolderItemData* record = GetItemData(at))
            record->SetTemporary(FALSE);
    });
}

void CAdminViewFolders::DeleteTemporaryItems(HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    if (item == nullptr)
        item = GetRootItem();
    if (item == nullptr)
        return;
    HTREEITEM child = tree.GetChildItem(item);
    while (child != nullptr)
    {
        const HTREEITEM next = tree.GetNextSiblingItem(child);
        DeleteTemporaryItems(child);
        child = next;
    }
    const FolderItemData* record = GetItemData(item);
    if (record != nullptr && record->IsTemporary() && item != GetRootItem())
        tree.DeleteItem(item);
}

void CAdminViewFolders::UpgradeLegacyLocks(HTREEITEM item)
{
    // One reading of the branch: asked at each item, the control would look every one up among
    // all its items.
    const std::unique_ptr<FolderTreeSnapshot> branch = ReadTree(item);
    for (const FolderTreeSnapshot::Node& node : branch->Nodes()) {
        FolderItemData* record = node.record;
        if (record == nullptr || record->legacyLock == 0)
            continue;
        if (record->passwords == nullptr)
            record->passwords = std::make_unique<FolderPasswordList>();
        if (record->passwords->GetCount() == 0)
            record->passwords->InitFirstEntry();
    }
}

void CAdminViewFolders::EndLabelEdit()
{
    if (renaming)
        GetTreeCtrl().EndEditLabelNow(FALSE);
}

DWORD CAdminViewFolders::SelectedItemHasKind(DWORD bits)
{
    const FolderItemData* record = GetItemData(GetSelectedItem());
    return record != nullptr ? (record->GetKind() & bits) : 0;
}

int CAdminViewFolders::GetUserCount()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->GetUserCount() : 0;
}

UserListEntry* CAdminViewFolders::FindUser(WORD id)
{
    return g_pMainFrame != nullptr ? g_pMainFrame->FindUser(id) : nullptr;
}

CComboBox* CAdminViewFolders::GetUserCombo()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->GetUserCombo() : nullptr;
}

CString CAdminViewFolders::GetCurrentUserName()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->GetCurrentUserName() : CString();
}

const BYTE* CAdminViewFolders::PasswordTextKey()
{
    static const BYTE kNoKey[kPasswordTextKeySize] = {};
    return g_pMainFrame != nullptr ? g_pMainFrame->keyBlock.data + kPasswordTextKeySize : kNoKey;
}
