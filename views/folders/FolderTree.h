// The folder tree by path: free functions on the folder tree view's tree control that find the
// item of a path (making the missing levels on demand), insert drives, network locations,
// folders and files at their sorted places, fill one level from the disk or the shell's drive
// list, build the path forms of an item and decide which branches hold anything to keep.
//
// Every item's parameter is its FolderItemData, owned by the item (the view deletes it when the
// item goes). Path and name buffers hold 260 characters with the terminating zero.
//
// Where the parts live: FolderTree.cpp (lookups, insertion, path forms, removal),
// FolderTreeDisk.cpp (filling from the disk and the drive list, network nodes),
// FolderTreeReset.cpp (the tree of a new configuration), FolderTreeInsert.h (the one way items
// are inserted, and the mark of a level read from the disk), TreeNames.h (how names compare).
#pragma once
#include <functional>
#include <windows.h>
#include <commctrl.h>
#include "views/folders/FolderTreeInsert.h"

#include <string>

class CAdminViewFolders;
class CTreeCtrl;
class FolderItemData;

constexpr size_t kTreePathSize = 260;

// The item of a path, or null. With create, missing levels are read from the disk (a drive or
// network node is added first). A path longer than 259 characters or ending in a separator
// gives null.
HTREEITEM FindTreeItemByPath(CTreeCtrl& tree, const wchar_t* path, BOOL create);
// Inserts the path's missing levels without asking the disk whether they exist; every level
// made carries the temporary flag. Null when the item exists already or a name is invalid.
HTREEITEM InsertPathIntoTree(CTreeCtrl& tree, const wchar_t* path, const wchar_t* altPath, BOOL isFolder);
HTREEITEM InsertFolderItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* name,
                           const wchar_t* altName);
HTREEITEM InsertFileItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* name,
                         const wchar_t* altName);
// As InsertFolderItem and InsertFileItem, without marking the parent as having children: for a
// caller that inserts many children of one parent and marks it once (SetTreeItemHasChildren).
// The new item's record comes back in record (null when the control refused the item). prepare,
// when given, fills the new record before the item is inserted and says how it is inserted, so
// the control gets the item as it is shown in one message.
struct ItemInsertion
{
    UINT state = kInsertedItemState;
    int children = 1;  // a folder's children flag (a file has none)
};
HTREEITEM InsertChildItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* name,
                          const wchar_t* altName, BOOL isFile, FolderItemData** record,
                          const std::function<ItemInsertion(FolderItemData&)>& prepare = nullptr);
// Where a new child goes: folders after the last folder that sorts before it, files likewise
// among the files, which follow the folders. Null when a child of that name and sort exists.
HTREEITEM FindChildInsertPos(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* name, BOOL isFolder);
HTREEITEM FindChildByName(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* name);

// Reads the item's level from the disk (the drive list for the root). With a name only that
// sub-folder is inserted and returned; null when the disk has none of that name.
HTREEITEM ExpandTreeItemFromDisk(CTreeCtrl& tree, HTREEITEM item, const wchar_t* name);
// Fills the item's level once, through the view's expanding notification.
void ExpandTreeItemOnce(CTreeCtrl& tree, HTREEITEM item);
void AddDriveItems(CTreeCtrl& tree);
void AddNetworkItem(CTreeCtrl& tree, const wchar_t* name);
// Order of the root's children: drives (names beginning with a letter) before network nodes.
int CompareRootItems(const FolderItemData* a, const FolderItemData* b);

void SetTreeItemHasChildren(CTreeCtrl& tree, HTREEITEM item, BOOL flag);
FolderItemData* GetTreeItemRecord(CTreeCtrl& tree, HTREEITEM item);

// The item's name: empty for the root, a drive or network node's path without a trailing
// backslash, else its label.
void GetTreeItemName(CTreeCtrl& tree, HTREEITEM item, wchar_t* out);
// Copies text into out (size characters), cut to fit and terminated.
void CopyTreeName(wchar_t* out, const wchar_t* text, size_t size = kTreePathSize);
// The long names from the top down joined by "\"; empty for the root.
void GetTreeItemPath(CTreeCtrl& tree, HTREEITEM item, wchar_t* out);
void GetTreeItemDisplayPath(CTreeCtrl& tree, HTREEITEM item, wchar_t* out);
// Adds one level's name to a display path (260 characters) as GetTreeItemDisplayPath joins them.
void AppendTreePathLevel(wchar_t* path, const wchar_t* name);
// The folder-tree key: each long name, followed by ">" and its alternative name when it has
// one, from the top down joined by "|"; cut to size - 1 characters.
void GetTreeItemKey(CTreeCtrl& tree, HTREEITEM item, wchar_t* out, UINT size);
// The item path for flags 0x8000, an empty text for other non-zero flags, the long name for 0.
void GetTreeItemShellName(CTreeCtrl& tree, HTREEITEM item, UINT flags, wchar_t* out, UINT size);

// Whether the item or a descendant holds anything the configuration must keep.
BOOL HasProtectedDescendants(CTreeCtrl& tree, HTREEITEM item);
// Whether the item itself holds anything the configuration must keep (in Group Policy mode every
// item is kept, whatever this says).
BOOL HoldsSettingsToKeep(const FolderItemData& record);

// The item path and the folder-tree key of GetTreeItemPath and GetTreeItemKey, from the records
// of the items below the root down to the item (a null record adds nothing).
void JoinTreePath(const FolderItemData* const* chain, size_t count, wchar_t* out);
// The same path whole, however long, for the protection image, which must refuse a path it
// cannot hold rather than take a cut one.
std::wstring JoinTreePath(const FolderItemData* const* chain, size_t count);
std::wstring GetTreeItemFullPath(CTreeCtrl& tree, HTREEITEM item);
void JoinTreeKey(const FolderItemData* const* chain, size_t count, wchar_t* out, UINT size);

// Deletes the item's branch and selects a neighbour, else the parent.
void RemoveTreeItem(CTreeCtrl& tree, HTREEITEM item);
// Deletes the item and then every parent it left without children, stopping below the root.
void DeleteTreeItemAndEmptyParents(CTreeCtrl& tree, HTREEITEM item);

// The tree of a new configuration: the root, its drives and their first level (none of them in
// Group Policy mode).
void ResetFolderTree(CAdminViewFolders* view, BOOL gpoMode);

// Returns the position the cursor holds and moves the cursor one character on.
wchar_t* NextChar(wchar_t** cursor);
