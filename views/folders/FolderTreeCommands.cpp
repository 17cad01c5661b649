// CAdminViewFolders: the commands on the selected tree item, their command states, and the
// selection's notification.
#include "views/folders/AdminViewFolders.h"

#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/WaitCursor.h"
#include "platform/core/Browse.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/Messages.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"
#include "platform/util/ShellFolders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeCommandRules.h"
#include "views/folders/FolderTreeIds.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/ShellLaunch.h"

namespace {

constexpr int kRemoveQuestion = 40136;
constexpr int kNotNetworkLocation = 40137;
constexpr int kInvalidPath = 50046;
constexpr int kAlreadyInTree = 50164;
constexpr int kObjectNotFound = 50165;
constexpr UINT kFolderMissing = 42285;   // "The following folder does not exist or is unreachable:"

// Selects the item with every folder above it expanded, and scrolls it into view: the control
// itself leaves a collapsed parent shut on some systems.
void RevealTreeItem(CTreeCtrl& tree, HTREEITEM item)
{
    std::vector<HTREEITEM> above;
    for (HTREEITEM parent = tree.GetParentItem(item); parent != nullptr; parent = tree.GetParentItem(parent))
        above.push_back(parent);
    for (auto parent = above.rbegin(); parent != above.rend(); ++parent)
        tree.Expand(*parent, TVE_EXPAND);
    tree.SelectItem(item);
    tree.EnsureVisible(item);
}

}  // namespace

HWND CAdminViewFolders::CommandOwner()
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : m_hWnd;
}

void CAdminViewFolders::MarkDocModified()
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SetDocModified(TRUE);
    else
        SetModified(TRUE);
}

void CAdminViewFolders::OnSelChanged(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<const NMTREEVIEWW*>(header);
    *result = 0;
    CAdminApp* app = GetAdminApp();
    if (change->itemNew.hItem == nullptr)
    {
        if (app != nullptr)
            app->SetStatusText(nullptr);
        return;
    }
    if (g_pMainFrame != nullptr)
        g_pMainFrame->selectionValid = 0;
    if (!resettingTree_)
        ShowSelectedPath(change->itemNew.hItem);
}

void CAdminViewFolders::ShowSelectedPath(HTREEITEM item)
{
    CAdminApp* app = GetAdminApp();
    if (app == nullptr || item == nullptr || item != GetSelectedItem())
        return;
    wchar_t path[kTreePathSize];
    GetItemPath(item, path);
    app->SetStatusPath(path);
}

void CAdminViewFolders::OnUpdateAlwaysEnabled(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
}

void CAdminViewFolders::OnUpdateRemoveNetworkLocation(CCmdUI* cmdUI)
{
    const FolderItemData* record = GetItemData(GetSelectedItem());
    cmdUI->Enable(record != nullptr && record->GetDriveType() == DRIVE_REMOTE);
}

void CAdminViewFolders::OnUpdateRemoveItem(CCmdUI* cmdUI)
{
    const HTREEITEM selected = GetSelectedItem();
    cmdUI->Enable(selected != nullptr && CanRemoveItem(selected));
}

void CAdminViewFolders::OnUpdateRestrictSelected(CCmdUI* cmdUI)
{
    const HTREEITEM selected = GetSelectedItem();
    cmdUI->Enable(selected != nullptr && selected != GetRootItem());
}

void CAdminViewFolders::OnAddNetworkLocation()
{
    const HWND main = CommandOwner();
    wchar_t path[kTreePathSize] = {};
    while (BrowseForNetFolder(main, path))
    {
        if (!IsNetworkPath(path))
        {
            MsgById(main, MB_ICONSTOP, kNotNetworkLocation);
            continue;
        }
        if (FindTreeItemByPath(GetTreeCtrl(), path, TRUE) != nullptr)
            MarkDocModified();
        return;
    }
}

void CAdminViewFolders::OnRemoveNetworkLocation()
{
    const HTREEITEM selected = GetSelectedItem();
    const FolderItemData* record = GetItemData(selected);
    if (record == nullptr)
        return;
    if (record->GetDriveType() != DRIVE_REMOTE && !CanRemoveItem(selected))
        return;
    RemoveSelectedAfterAsking();
}

void CAdminViewFolders::OnRemoveItem()
{
    const HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr || !CanRemoveItem(selected))
        return;
    RemoveSelectedAfterAsking();
}

void CAdminViewFolders::RemoveSelectedAfterAsking()
{
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM selected = GetSelectedItem();
    const CString label = tree.GetItemText(selected);
    if (MsgFmt(m_hWnd, MB_YESNO | MB_ICONEXCLAMATION, kRemoveQuestion, label.GetString()) != IDYES)
        return;
    RemoveTreeItem(tree, selected);
    MarkDocModified();
}

void CAdminViewFolders::OnAddFiles()
{
    if (InGroupPolicyMode())
        AddPathsInGpoMode();
    else
        AddFilesFromPicker();
}

void CAdminViewFolders::AddFilesFromPicker()
{
    wchar_t start[kTreePathSize];
    GetSelectedPath(start);
    if (start[0] != L'\0' && FileExists(start))
        StripFileName(start);
    if (start[0] == L'\0' || !FolderExists(start))
    {
        if (!GetSpecialFolderPath(m_hWnd, CSIDL_DESKTOPDIRECTORY, start))
            start[0] = L'\0';
    }
    wchar_t* list = BrowseForFilesMulti(m_hWnd, start, nullptr, nullptr, nullptr);
    if (list == nullptr)
        return;
    if (list[0] != L'\0' && !AddFiles(list))
        MsgById(m_hWnd, MB_ICONSTOP, IDS_CANNOT_ADD_FILE);
    FreeBrowseForFilesMultiBuffer(list);
}

void CAdminViewFolders::AddPathsInGpoMode()
{
    CTreeCtrl& tree = GetTreeCtrl();
    wchar_t path[kTreePathSize] = {};
    wchar_t altPath[kTreePathSize] = {};
    int isFolder = 1;
    while (DoAddPath(m_hWnd, path, 0, 0, &isFolder))
    {
        CWaitCursor wait;
        wchar_t selected[kTreePathSize];
        GetSelectedPath(selected);
        const FolderItemData* selectedRecord = GetItemData(GetSelectedItem());
        const BOOL selectedIsFile = selectedRecord != nullptr && selectedRecord->IsFile();
        wchar_t full[kTreePathSize];
        if (!MakeGpoTreePath(path, selected, selectedIsFile, full))
        {
            MsgById(m_hWnd, MB_ICONSTOP, kInvalidPath);
            continue;
        }
        if (FindTreeItemByPath(tree, full, FALSE) != nullptr)
        {
            MsgFmt(m_hWnd, MB_ICONSTOP, kAlreadyInTree, full);
            continue;
        }
        if (HTREEITEM item = InsertPathIntoTree(tree, full, altPath, isFolder))
        {
            MarkDocModified();
            tree.SelectItem(item);
            return;
        }
        MsgById(m_hWnd, MB_ICONSTOP, kInvalidPath);
    }
}

void CAdminViewFolders::OnRestrictSelected()
{
    const HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr || selected == GetRootItem())
        return;
    Restrict(selected, nullptr, -1);
}

void CAdminViewFolders::OnExpandCompact()
{
    CWaitCursor wait;
    CompactBranch(GetRootItem());
    if (HTREEITEM selected = GetSelectedItem())
        GetTreeCtrl().EnsureVisible(selected);
}

void CAdminViewFolders::OnGoToSpecialFolder()
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SwitchView(kPaneFolders);
    CAdminApp* app = GetAdminApp();
    int index = app != nullptr ? app->uiOptions.specialFolderIndex : 0;
    wchar_t path[kTreePathSize] = {};
    if (!DlgSpecFolder(CommandOwner(), &index, path) || path[0] == L'\0')
        return;
    if (app != nullptr)
        app->uiOptions.specialFolderIndex = index;
    // A folder the disk lacks, or one the tree does not show (a link), is named rather than
    // leaving the selection where it was without a word.
    const HTREEITEM item = FindTreeItemByPath(GetTreeCtrl(), path, TRUE);
    if (item == nullptr)
    {
        const std::wstring text = std::wstring(GetLangString(kFolderMissing, L"")) + L"\n\n" + path;
        Msg(CommandOwner(), MB_ICONINFORMATION, text.c_str());
        return;
    }
    RevealTreeItem(GetTreeCtrl(), item);
}

void CAdminViewFolders::OnShowInExplorer()
{
    wchar_t path[kTreePathSize];
    GetSelectedPath(path);
    if (path[0] == L'\0')
        return;
    const HWND main = CommandOwner();
    if (FolderExists(path))
        LaunchShell(main, {L"open", path, L""});
    else if (FileExists(path))
        LaunchShell(main, {L"", L"explorer.exe", ExplorerSelectParameters(path)});
    else
        MsgFmt(main, MB_ICONINFORMATION, kObjectNotFound, path);
}
