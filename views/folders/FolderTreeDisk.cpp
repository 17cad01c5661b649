// Filling the folder tree from the disk and the shell's drive list, and the network nodes.
#include "views/folders/FolderTree.h"

#include <shlobj.h>
#include <algorithm>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "app/records/FolderItemData.h"
#include "kit/helpers/MessagePump.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/ShellHelpers.h"
#include "platform/util/FileEnum.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "platform/util/ShellFolders.h"
#include "platform/util/TextUtil.h"
#include "platform/util/WaitCursor.h"
#include "views/folders/DiskListing.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/TreeNames.h"

namespace {


// Whether the folder has sub-folders is asked of the disk when the control first needs it (to
// draw the item's button, or to expand it): a level holds many folders of which few are ever
// shown, and each question opens a folder.
HTREEITEM InsertDiskFolder(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM position, const DiskFolder& entry)
{
    auto* record = new FolderItemData(entry.name.c_str(), entry.altName.c_str());
    if (entry.system)
        record->SetStandardLevels(1, 1);
    return InsertRecordItem(tree, parent, position, record->GetName(), I_CHILDRENCALLBACK, record);
}

// The type of a drive, kept for the DOS device its letter maps to: the type belongs to the
// device, and asking the system for it goes through the mount manager each time. A letter mapped
// to another device is asked again.
UINT DriveTypeOf(const wchar_t* drive, const wchar_t* device)
{
    static std::map<std::wstring, UINT> known;
    const std::wstring key = std::wstring(drive) + L"|" + device;
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    const UINT type = GetDriveTypeW(GetDrive(drive[0]));
    // Only a device name identifies the device, and only a type the tree takes is kept: a drive
    // that answered nothing useful is asked again.
    const bool taken = type == DRIVE_FIXED || type == DRIVE_REMOVABLE || type == DRIVE_CDROM || type == DRIVE_RAMDISK;
    if (device[0] != L'\0' && taken)
        known.emplace(key, type);
    return type;
}

HWND MainWindowOr(CTreeCtrl& tree)
{
    CWnd* main = AfxGetMainWnd();
    return main != nullptr && main->GetSafeHwnd() != nullptr ? main->GetSafeHwnd() : tree.GetSafeHwnd();
}

}  // namespace

HTREEITEM ExpandTreeItemFromDisk(CTreeCtrl& tree, HTREEITEM item, const wchar_t* name)
{
    // Under a wait cursor already shown (a reset, an expansion) the cursor is left alone: each
    // change of it is a call to the window system.
    std::optional<CSWaitCursor> wait;
    if (CSWaitCursor::Depth() == 0)
        wait.emplace();
    wchar_t path[kTreePathSize];
    GetTreeItemPath(tree, item, path);
    if (path[0] == L'\0')
    {
        AddDriveItems(tree);
        return nullptr;
    }

    PumpPendingMessages(tree.GetSafeHwnd());
    bool sawFolder = false;
    std::vector<DiskFolder> found = ReadTreeLevel(path, name, sawFolder);

    HTREEITEM result = nullptr;
    if (tree.GetChildItem(item) == nullptr)
    {
        // An empty level is filled in the tree's own order at once.
        std::sort(found.begin(), found.end(), [](const DiskFolder& a, const DiskFolder& b) {
            return CompareTreeNames(a.name.c_str(), b.name.c_str()) < 0;
        });
        for (const DiskFolder& entry : found)
        {
            const HTREEITEM inserted = InsertDiskFolder(tree, item, TVI_LAST, entry);
            if (name != nullptr)
                result = inserted;
        }
    }
    else
    {
        for (const DiskFolder& entry : found)
        {
            const HTREEITEM position = FindChildInsertPos(tree, item, entry.name.c_str(), TRUE);
            const HTREEITEM inserted = position != nullptr ? InsertDiskFolder(tree, item, position, entry)
                                                           : FindChildByName(tree, item, entry.name.c_str());
            if (name != nullptr)
                result = inserted;
        }
    }

    // Only a level without any child loses its expand button; configured children stay reachable.
    if (!sawFolder && tree.GetChildItem(item) == nullptr)
        SetTreeItemHasChildren(tree, item, 0);
    else if (result != nullptr)
        SetTreeItemHasChildren(tree, item, 1);
    return result;
}

void ExpandTreeItemOnce(CTreeCtrl& tree, HTREEITEM item)
{
    if (IsLevelFilled(tree, item))
        return;
    tree.Expand(item, TVE_EXPAND);
    tree.Expand(item, TVE_COLLAPSE);
}

void AddDriveItems(CTreeCtrl& tree)
{
    static bool running = false;
    if (running)
        return;
    running = true;

    const std::vector<DiskDrive> drives =
        ReadTreeDrives(MainWindowOr(tree), DriveTypeOf, [&] { PumpPendingMessages(tree.GetSafeHwnd()); });
    bool added = false;
    for (const DiskDrive& drive : drives)
    {
        const UINT type = drive.type;
        if (type != DRIVE_FIXED && type != DRIVE_REMOVABLE && type != DRIVE_CDROM && type != DRIVE_RAMDISK)
            continue;
        if (FindTreeItemByPath(tree, drive.name.c_str(), FALSE) != nullptr)
            continue;
        auto* record = new FolderItemData(drive.name.c_str(), drive.device.c_str());
        record->SetDriveType(type);
        if (InsertRecordItem(tree, tree.GetRootItem(), TVI_LAST, record->GetName(), drive.hasSubFolders ? 1 : 0,
                             record) != nullptr)
            added = true;
    }
    // Drives go before the network nodes, in one order with every other root-level insertion.
    if (added)
        SortRootChildren(tree);
    running = false;
}

void AddNetworkItem(CTreeCtrl& tree, const wchar_t* name)
{
    const HTREEITEM root = tree.GetRootItem();
    if (root == nullptr || FindChildByName(tree, root, name) != nullptr)
        return;
    auto* record = new FolderItemData(name, nullptr);
    record->SetDriveType(DRIVE_REMOTE);
    if (InsertRecordItem(tree, root, TVI_LAST, record->GetName(), 1, record) != nullptr)
        SortRootChildren(tree);
}

namespace {

int CALLBACK CompareRootItemsCallback(LPARAM a, LPARAM b, LPARAM /*context*/)
{
    return CompareRootItems(reinterpret_cast<const FolderItemData*>(a), reinterpret_cast<const FolderItemData*>(b));
}

}  // namespace

void SortRootChildren(CTreeCtrl& tree)
{
    TVSORTCB sort = {};
    sort.hParent = tree.GetRootItem();
    sort.lpfnCompare = CompareRootItemsCallback;
    tree.SortChildrenCB(&sort);
}

int CompareRootItems(const FolderItemData* a, const FolderItemData* b)
{
    if (a == nullptr || b == nullptr)
        return 0;
    const bool aDrive = IsAlphaChar(a->GetName()[0]) != FALSE;
    const bool bDrive = IsAlphaChar(b->GetName()[0]) != FALSE;
    if (aDrive != bDrive)
        return aDrive ? -1 : 1;
    const int order = std::wcscmp(a->GetName(), b->GetName());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
