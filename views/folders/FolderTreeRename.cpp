// CAdminViewFolders: renaming the selected item, in place on the disk's own objects, else (in
// Group Policy mode, or for an object the disk does not have) through the core library's dialog.
#include "views/folders/AdminViewFolders.h"

#include <cwchar>
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "kit/helpers/StringCopy.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/Folders.h"
#include "platform/core/Messages.h"
#include "platform/core/PathServices.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeCommandRules.h"
#include "views/folders/FolderTreeIds.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/SensitiveFolders.h"

namespace {

constexpr int kRenameFailed = 40128;
constexpr int kInvalidName = 50045;
constexpr int kAlreadyInTree = 50164;
constexpr int kRenameModeFolder = 0;
constexpr int kRenameModeDrive = 1;
constexpr int kRenameModeNetwork = 2;
// The core library's rename keeps the object's attributes and short name settings.
constexpr int kRenameKeepAttributes = 1;

void CopyRecordName(wchar_t* field, const wchar_t* text)
{
    CopyStringN(field, FolderItemData::kNameSize, text, FolderItemData::kMaxNameLength);
}

}  // namespace

void CAdminViewFolders::OnRename()
{
    const HTREEITEM item = GetSelectedItem();
    if (item == nullptr || !CanRenameItem(item))
        return;
    wchar_t path[kTreePathSize];
    GetItemPath(item, path);
    if (path[0] == L'\0')
        return;
    FolderItemData* record = GetItemData(item);
    if (!InGroupPolicyMode() && FileOrFolderExists(path))
    {
        renaming = 1;
        if (GetTreeCtrl().EditLabel(item) == nullptr)
            renaming = 0;
        return;
    }
    RenameInDialog(item, record);
}

void CAdminViewFolders::OnBeginLabelEdit(NMHDR* /*header*/, LRESULT* result)
{
    // Labels are edited only through the rename command.
    if (!renaming)
    {
        *result = 1;
        return;
    }
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SetLabelEditAccel(TRUE);
    *result = 0;
}

void CAdminViewFolders::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(header);
    // A message box of the end takes the focus from the edit, which ends the edit a second time.
    if (!renaming)
    {
        *result = FALSE;
        return;
    }
    renaming = 0;
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SetLabelEditAccel(FALSE);
    *result = FinishInPlaceRename(info->item.hItem, info->item.pszText);
    // The control takes the edited text as the label once this says yes.
    if (*result)
    {
        treeMirror_.LabelEdited(info->item.hItem, info->item.pszText);
        ShowSelectedPath(info->item.hItem);
    }
}

BOOL CAdminViewFolders::FinishInPlaceRename(HTREEITEM item, const wchar_t* text)
{
    FolderItemData* record = GetItemData(item);
    if (record == nullptr)
        return FALSE;
    const HWND main = CommandOwner();
    wchar_t path[kTreePathSize];
    GetItemPath(item, path);
    switch (DecideInPlaceRename(FindFileName(path), text))
    {
    case InPlaceRename::Cancelled:
    case InPlaceRename::Unchanged:
        // The same text renames nothing: the record and its short name stay as they are.
        return FALSE;
    case InPlaceRename::InvalidName:
        MsgFmt(main, MB_ICONSTOP, kInvalidName, text, GetInvalidFileNameChars());
        return FALSE;
    case InPlaceRename::Rename:
        break;
    }

    // A folder that Windows or the product needs is never renamed from here, and any other object
    // is renamed on the disk only when the administrator says so.
    const DWORD attributes = ::GetFileAttributesW(path);
    const BOOL isSystemObject = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    if (IsRenameOnDiskRefused(SystemFolders::FromSystem(m_hWnd), path, isSystemObject))
    {
        MsgFmt(main, MB_ICONSTOP, IDS_RENAME_ON_DISK_REFUSED, path);
        return FALSE;
    }
    if (MsgFmt(main, MB_YESNO | MB_ICONQUESTION, IDS_RENAME_ON_DISK_QUESTION, path, text) != IDYES)
        return FALSE;

    wchar_t newPath[kTreePathSize];
    CopyStringN(newPath, kTreePathSize, path, kTreePathSize - 1);
    StripFileName(newPath);
    if (!MakePath(newPath, newPath, text, nullptr, kTreePathSize))
    {
        MsgFmt(main, MB_ICONSTOP, kRenameFailed, text);
        return FALSE;
    }
    const BOOL renamed = FolderExists(path) ? RenameFolder(path, newPath, kRenameKeepAttributes)
                                            : RenameFile(path, newPath, kRenameKeepAttributes);
    if (!renamed)
    {
        MsgFmt(main, MB_ICONSTOP, kRenameFailed, text);
        return FALSE;
    }
    MarkDocModified();
    record->SetName(text);
    record->UpdateAltName(newPath);
    return TRUE;
}

void CAdminViewFolders::RenameInDialog(HTREEITEM item, FolderItemData* record)
{
    CTreeCtrl& tree = GetTreeCtrl();
    const HWND main = CommandOwner();
    const int mode = IsDrivePath(record->GetName())     ? kRenameModeDrive
                     : IsNetworkPath(record->GetName()) ? kRenameModeNetwork
                                                        : kRenameModeFolder;
    wchar_t name[FolderItemData::kNameSize];
    wchar_t altName[FolderItemData::kNameSize];
    CopyRecordName(name, record->GetName());
    CopyRecordName(altName, record->GetAltName());
    for (;;)
    {
        if (!DoRename(main, mode, name, altName))
            return;
        if (std::wcscmp(name, record->GetName()) == 0 && std::wcscmp(altName, record->GetAltName()) == 0)
            return;
        const HTREEITEM other = FindChildByName(tree, tree.GetParentItem(item), name);
        if (other != nullptr && other != item)
        {
            MsgFmt(main, MB_ICONEXCLAMATION, kAlreadyInTree, name);
            continue;
        }
        break;
    }
    record->SetName(name);
    record->SetAltName(altName);
    // The label is the record's name by callback.
    tree.SetItemText(item, LPSTR_TEXTCALLBACKW);
    MarkDocModified();
    ShowSelectedPath(item);
    Invalidate();
}
