#include "views/folders/FolderTree.h"

#include <cwchar>
#include <memory>
#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/PathServices.h"
#include "platform/util/PathUtil.h"
#include "platform/util/TextUtil.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/TreeNames.h"

namespace {

constexpr size_t kMaxPathChars = kTreePathSize - 1;

// Appends text to out (size characters), cutting what does not fit.
void AppendCut(wchar_t* out, size_t size, const wchar_t* text)
{
    size_t length = std::wcslen(out);
    while (*text != L'\0' && length + 1 < size)
        out[length++] = *text++;
    out[length] = L'\0';
}

// The items from below the root down to the item itself.
std::vector<HTREEITEM> ItemsBelowRoot(CTreeCtrl& tree, HTREEITEM item)
{
    std::vector<HTREEITEM> chain;
    const HTREEITEM root = tree.GetRootItem();
    for (HTREEITEM at = item; at != nullptr && at != root; at = tree.GetParentItem(at))
        chain.insert(chain.begin(), at);
    return chain;
}

std::vector<const FolderItemData*> RecordsBelowRoot(CTreeCtrl& tree, HTREEITEM item)
{
    std::vector<const FolderItemData*> records;
    for (HTREEITEM at : ItemsBelowRoot(tree, item))
        records.push_back(GetTreeItemRecord(tree, at));
    return records;
}

// Cuts a path into its components: "\\server\share" (or "\\server") is the first component of a
// network path; every other component lies between two separators, so a trailing separator
// leaves an empty last one, which no item matches.
std::vector<std::wstring> SplitTreePath(const wchar_t* path)
{
    std::vector<std::wstring> parts;
    wchar_t copy[kTreePathSize];
    CopyTreeName(copy, path);
    wchar_t* cursor = copy;
    std::wstring part;
    if (IsSep(copy[0]) && IsSep(copy[1]))
    {
        int separators = 0;
        part = L"\\\\";
        cursor += 2;
        while (*cursor != L'\0')
        {
            if (IsSep(*cursor) && ++separators == 2)
                break;
            part += *NextChar(&cursor);
        }
        parts.push_back(part);
        if (*cursor == L'\0')
            return parts;
        NextChar(&cursor);
        part.clear();
    }
    while (*cursor != L'\0')
    {
        const wchar_t c = *NextChar(&cursor);
        if (IsSep(c))
        {
            parts.push_back(part);
            part.clear();
        }
        else
        {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

HTREEITEM FindChildByTreeName(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* name)
{
    wchar_t childName[kTreePathSize];
    for (HTREEITEM child = tree.GetChildItem(parent); child != nullptr; child = tree.GetNextSiblingItem(child))
    {
        GetTreeItemName(tree, child, childName);
        if (TreeNamesEqual(childName, name))
            return child;
    }
    return nullptr;
}

}  // namespace

void CopyTreeName(wchar_t* out, const wchar_t* text, size_t size)
{
    // Not wcsncpy: it fills the rest of the buffer, which for every item of a save cost more
    // than the copy.
    const size_t length = wcsnlen(text, size - 1);
    std::wmemcpy(out, text, length);
    out[length] = L'\0';
}

wchar_t* NextChar(wchar_t** cursor)
{
    wchar_t* at = *cursor;
    ++*cursor;
    return at;
}

FolderItemData* GetTreeItemRecord(CTreeCtrl& tree, HTREEITEM item)
{
    return item != nullptr ? reinterpret_cast<FolderItemData*>(tree.GetItemData(item)) : nullptr;
}

void SetTreeItemHasChildren(CTreeCtrl& tree, HTREEITEM item, BOOL flag)
{
    TVITEMW tvi = {};
    tvi.mask = TVIF_CHILDREN | TVIF_HANDLE;
    tvi.hItem = item;
    if (!tree.GetItem(&tvi))
        return;
    const int wanted = flag ? 1 : 0;
    if (tvi.cChildren == wanted)
        return;
    tvi.cChildren = wanted;
    tree.SetItem(&tvi);
}

void GetTreeItemName(CTreeCtrl& tree, HTREEITEM item, wchar_t* out)
{
    out[0] = L'\0';
    const HTREEITEM root = tree.GetRootItem();
    if (item == nullptr || item == root)
        return;
    if (tree.GetParentItem(item) == root)
    {
        // A drive or network node: its item path is its long name.
        if (const FolderItemData* record = GetTreeItemRecord(tree, item))
            CopyTreeName(out, record->GetName());
        StripBackSlash(out);
        return;
    }
    CopyTreeName(out, tree.GetItemText(item));
}

void JoinTreePath(const FolderItemData* const* chain, size_t count, wchar_t* out)
{
    out[0] = L'\0';
    for (size_t i = 0; i < count; ++i)
    {
        const FolderItemData* record = chain[i];
        if (record == nullptr)
            continue;
        if (out[0] != L'\0')
            AppendBackSlash(out, kTreePathSize);
        AppendCut(out, kTreePathSize, record->GetName());
    }
}

std::wstring JoinTreePath(const FolderItemData* const* chain, size_t count)
{
    std::wstring path;
    for (size_t i = 0; i < count; ++i)
    {
        const FolderItemData* record = chain[i];
        if (record == nullptr)
            continue;
        if (!path.empty() && !IsSep(path.back()))
            path += L'\\';
        path += record->GetName();
    }
    return path;
}

void JoinTreeKey(const FolderItemData* const* chain, size_t count, wchar_t* out, UINT size)
{
    if (size == 0)
        return;
    out[0] = L'\0';
    bool first = true;
    for (size_t i = 0; i < count; ++i)
    {
        const FolderItemData* record = chain[i];
        if (record == nullptr)
            continue;
        if (!first)
            AppendCut(out, size, L"|");
        first = false;
        AppendCut(out, size, record->GetName());
        if (record->GetAltName()[0] != L'\0')
        {
            AppendCut(out, size, L">");
            AppendCut(out, size, record->GetAltName());
        }
    }
}

void GetTreeItemPath(CTreeCtrl& tree, HTREEITEM item, wchar_t* out)
{
    const std::vector<const FolderItemData*> chain = RecordsBelowRoot(tree, item);
    JoinTreePath(chain.data(), chain.size(), out);
}

std::wstring GetTreeItemFullPath(CTreeCtrl& tree, HTREEITEM item)
{
    const std::vector<const FolderItemData*> chain = RecordsBelowRoot(tree, item);
    return JoinTreePath(chain.data(), chain.size());
}

void GetTreeItemDisplayPath(CTreeCtrl& tree, HTREEITEM item, wchar_t* out)
{
    out[0] = L'\0';
    wchar_t name[kTreePathSize];
    for (HTREEITEM at : ItemsBelowRoot(tree, item))
    {
        GetTreeItemName(tree, at, name);
        AppendTreePathLevel(out, name);
    }
}

void AppendTreePathLevel(wchar_t* path, const wchar_t* name)
{
    if (path[0] != L'\0')
        AppendBackSlash(path, kTreePathSize);
    AppendCut(path, kTreePathSize, name);
}

void GetTreeItemKey(CTreeCtrl& tree, HTREEITEM item, wchar_t* out, UINT size)
{
    const std::vector<const FolderItemData*> chain = RecordsBelowRoot(tree, item);
    JoinTreeKey(chain.data(), chain.size(), out, size);
}

void GetTreeItemShellName(CTreeCtrl& tree, HTREEITEM item, UINT flags, wchar_t* out, UINT size)
{
    if (size == 0)
        return;
    out[0] = L'\0';
    if (flags == 0x8000)
    {
        wchar_t path[kTreePathSize];
        GetTreeItemPath(tree, item, path);
        CopyTreeName(out, path, size);
    }
    else if (flags == 0)
    {
        if (const FolderItemData* record = GetTreeItemRecord(tree, item))
            CopyTreeName(out, record->GetName(), size);
    }
}

HTREEITEM FindChildByName(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* name)
{
    return FindChildByTreeName(tree, parent, name);
}

HTREEITEM FindChildInsertPos(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* name, BOOL isFolder)
{
    HTREEITEM lastFolder = nullptr;
    HTREEITEM position = nullptr;
    for (HTREEITEM child = tree.GetChildItem(parent); child != nullptr; child = tree.GetNextSiblingItem(child))
    {
        const FolderItemData* record = GetTreeItemRecord(tree, child);
        const BOOL childIsFolder = record == nullptr || record->GetKind() != AttrItemData::kKindFile;
        if (childIsFolder)
            lastFolder = child;
        if (childIsFolder != isFolder)
            continue;
        const int order = CompareTreeNames(tree.GetItemText(child), name);
        if (order == 0)
            return nullptr;
        // Every sibling of the same sort is looked at, so an existing name is found even where
        // an earlier insertion left the siblings out of order.
        if (order > 0 && position == nullptr)
        {
            const HTREEITEM previous = tree.GetPrevSiblingItem(child);
            position = previous != nullptr ? previous : TVI_FIRST;
        }
    }
    if (position != nullptr)
        return position;
    if (isFolder && lastFolder != nullptr)
        return lastFolder;
    return TVI_LAST;
}

HTREEITEM InsertChildItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* name,
                          const wchar_t* altName, BOOL isFile, FolderItemData** record,
                          const std::function<ItemInsertion(FolderItemData&)>& prepare)
{
    std::unique_ptr<FolderItemData> made;
    wchar_t label[kTreePathSize];
    if (isFile)
    {
        made = std::make_unique<FolderItemData>(name, altName);
        made->SetKind(AttrItemData::kKindFile);
    }
    else
    {
        CopyTreeName(label, name != nullptr ? name : L"");
        if (IsDrivePath(label))
        {
            label[0] = GetDriveLetter(GetDrive(label[0]));
            label[1] = L':';
            label[2] = L'\0';
        }
        made = std::make_unique<FolderItemData>(label, altName);
    }
    const ItemInsertion insertion = prepare ? prepare(*made) : ItemInsertion{};
    FolderItemData* const inserting = made.release();
    const HTREEITEM item =
        isFile ? InsertRecordItem(tree, parent, insertAfter, inserting->GetName(), 0, inserting, insertion.state)
               : InsertRecordItem(tree, parent, insertAfter, label, insertion.children, inserting, insertion.state);
    if (record != nullptr)
        *record = item != nullptr ? inserting : nullptr;
    return item;
}

HTREEITEM InsertFolderItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* name,
                           const wchar_t* altName)
{
    const HTREEITEM item = InsertChildItem(tree, parent, insertAfter, name, altName, FALSE, nullptr);
    if (item != nullptr)
        SetTreeItemHasChildren(tree, parent, 1);
    return item;
}

HTREEITEM InsertFileItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* name,
                         const wchar_t* altName)
{
    const HTREEITEM item = InsertChildItem(tree, parent, insertAfter, name, altName, TRUE, nullptr);
    if (item != nullptr)
        SetTreeItemHasChildren(tree, parent, 1);
    return item;
}

HTREEITEM FindTreeItemByPath(CTreeCtrl& tree, const wchar_t* path, BOOL create)
{
    const HTREEITEM root = tree.GetRootItem();
    if (root == nullptr || path == nullptr || path[0] == L'\0')
        return nullptr;
    // A cut path would name another folder, and with create put settings on it.
    if (std::wcslen(path) > kMaxPathChars)
        return nullptr;

    const std::vector<std::wstring> parts = SplitTreePath(path);
    const bool network = IsSep(path[0]) && IsSep(path[1]);
    HTREEITEM current = root;
    for (size_t index = 0; index < parts.size(); ++index)
    {
        const wchar_t* part = parts[index].c_str();
        const bool last = index + 1 == parts.size();
        if (create)
        {
            if (index == 0 && network)
                AddNetworkItem(tree, part);
            ExpandTreeItemOnce(tree, current);
        }
        HTREEITEM child = part[0] != L'\0' ? FindChildByTreeName(tree, current, part) : nullptr;
        if (child == nullptr)
        {
            if (!create || part[0] == L'\0')
                return nullptr;
            child = ExpandTreeItemFromDisk(tree, current, part);
            if (child == nullptr)
                return nullptr;
        }
        if (last)
            return child;
        current = child;
    }
    return nullptr;
}

HTREEITEM InsertPathIntoTree(CTreeCtrl& tree, const wchar_t* path, const wchar_t* altPath, BOOL isFolder)
{
    const HTREEITEM root = tree.GetRootItem();
    if (root == nullptr || path == nullptr || path[0] == L'\0')
        return nullptr;

    const bool share = IsSep(path[0]) && IsNetworkShare(path);
    const bool driveRoot = IsAlphaChar(path[0]) && path[1] == L':' && path[2] == L'\0';
    if (share || driveRoot)
    {
        if (HTREEITEM found = FindTreeItemByPath(tree, path, FALSE))
            return found;
        const HTREEITEM position = FindChildInsertPos(tree, root, path, TRUE);
        if (position == nullptr)
            return nullptr;
        const HTREEITEM item = InsertFolderItem(tree, root, position, path, nullptr);
        if (FolderItemData* record = GetTreeItemRecord(tree, item))
        {
            record->SetDriveType(share ? 4 : 3);
            record->SetTemporary(TRUE);
            // Drives stay before the network nodes, as the drive list and the network nodes put them.
            SortRootChildren(tree);
        }
        return item;
    }

    const wchar_t* name = FindNameExt(path);
    const wchar_t* altName = altPath != nullptr ? FindNameExt(altPath) : nullptr;
    if (name == nullptr || name[0] == L'\0' || !IsValidFileName(name))
        return nullptr;
    if (altName != nullptr && !IsValidAltFileName(altName))
        return nullptr;

    wchar_t parentPath[kTreePathSize];
    CopyTreeName(parentPath, path);
    StripFileName(parentPath);
    StripBackSlash(parentPath);
    wchar_t parentAltPath[kTreePathSize] = {};
    if (altPath != nullptr && altPath[0] != L'\0')
    {
        CopyTreeName(parentAltPath, altPath);
        StripFileName(parentAltPath);
        StripBackSlash(parentAltPath);
    }

    HTREEITEM parent = FindTreeItemByPath(tree, parentPath, FALSE);
    if (parent == nullptr)
        parent = InsertPathIntoTree(tree, parentPath, parentAltPath, TRUE);
    if (parent == nullptr)
        return nullptr;
    if (!InGroupPolicyMode())
    {
        ExpandTreeItemOnce(tree, parent);
        tree.Expand(parent, TVE_EXPAND);
    }
    const HTREEITEM position = FindChildInsertPos(tree, parent, name, isFolder);
    if (position == nullptr)
        return nullptr;
    const HTREEITEM item = isFolder ? InsertFolderItem(tree, parent, position, name, altName)
                                    : InsertFileItem(tree, parent, position, name, altName);
    if (item == nullptr)
        return nullptr;
    if (FolderItemData* record = GetTreeItemRecord(tree, item))
        record->SetTemporary(TRUE);
    SetTreeItemHasChildren(tree, parent, 1);
    tree.SelectItem(item);
    tree.EnsureVisible(item);
    return item;
}

BOOL HoldsSettingsToKeep(const FolderItemData& record)
{
    const bool onlyStandardLevels =
        record.HasStandardLevels() && !record.DiffersFromStandard() && !record.HasUserEntries();
    if (!record.IsUnrestricted() && !onlyStandardLevels)
        return TRUE;
    if (record.GetKind() == AttrItemData::kKindFile)
        return TRUE;
    if (!record.reserved.empty())
        return TRUE;
    if (record.HasPasswords())
        return TRUE;
    for (size_t i = 0; i < record.reserved2.size(); ++i)
        if (record.reserved2.data()[i] != 0)
            return TRUE;
    return record.GetDriveType() == 4;
}

BOOL HasProtectedDescendants(CTreeCtrl& tree, HTREEITEM item)
{
    if (InGroupPolicyMode())
        return TRUE;
    if (const FolderItemData* record = GetTreeItemRecord(tree, item))
        if (HoldsSettingsToKeep(*record))
            return TRUE;
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        if (HasProtectedDescendants(tree, child))
            return TRUE;
    return FALSE;
}

void RemoveTreeItem(CTreeCtrl& tree, HTREEITEM item)
{
    const HTREEITEM parent = tree.GetParentItem(item);
    HTREEITEM next = tree.GetNextSiblingItem(item);
    if (next == nullptr)
        next = tree.GetPrevSiblingItem(item);
    const bool onlyChild = next == nullptr;
    if (onlyChild)
        next = parent;
    if (!tree.DeleteItem(item))
        return;
    if (onlyChild && parent != nullptr)
        SetTreeItemHasChildren(tree, parent, 0);
    if (next != nullptr)
        tree.SelectItem(next);
}

void DeleteTreeItemAndEmptyParents(CTreeCtrl& tree, HTREEITEM item)
{
    const HTREEITEM root = tree.GetRootItem();
    while (item != nullptr && item != root)
    {
        const HTREEITEM parent = tree.GetParentItem(item);
        tree.DeleteItem(item);
        if (parent == root || tree.GetChildItem(parent) != nullptr)
            return;
        item = parent;
    }
}
