// A legacy archive's folder tree, read whole by the archive reader, placed into the tree: each
// record finds its item by name among its parent's children (read from the disk), or is settled
// as a missing item by its path, through the missing-folder dialog.
#include "views/folders/AdminViewFolders.h"

#include "app/AdminApp.h"
#include "app/legacy/LegacyArchive.h"
#include "views/folders/FolderTree.h"
#include "views/folders/MissingItems.h"
#include "views/folders/TreeChildIndex.h"

#include <cwchar>
#include <deque>
#include <vector>

namespace {

constexpr size_t kMaxPathChars = 259;

// The archive's answers: skip all holds for one tree read, keep all until the console exits.
MissingItemAnswers& LegacyAnswers()
{
    static MissingItemAnswers answers;
    return answers;
}

// The levels and the reserved blocks of the archive's record go to the tree item's record;
// its names and kind stay those of the item.
void TakeRecord(FolderItemData* to, const FolderItemData& from)
{
    if (to == nullptr)
        return;
    std::vector<BYTE> levels(from.SaveToBuffer(nullptr));
    from.SaveToBuffer(levels.data());
    to->LoadFromBuffer(levels.data());
    to->legacyLock = from.legacyLock;
    to->reserved = from.reserved;
    to->reserved2 = from.reserved2;
}

void MarkModifiedAfterLoad()
{
    GetAdminApp()->SetMarkModifiedAfterLoad(TRUE);
}

} // namespace

void CAdminViewFolders::PlaceLegacyTree(LegacyArchive& archive)
{
    CTreeCtrl& tree = GetTreeCtrl();
    tree.SetRedraw(FALSE);
    LegacyAnswers().skipAll = 0;
    if (archive.hasTree) {
        HTREEITEM root = GetRootItem();
        if (root != nullptr && archive.root) {
            TakeRecord(GetItemData(root), *archive.root);
            if (archive.rootLock != 0)
                GetItemData(root)->legacyLock = archive.rootLock;
        }
        if (root != nullptr) {
            tree.Expand(root, TVE_EXPAND);
            PlaceLegacyLevels(archive.rootLevel, root);
        }
        ComputeEffectiveLevels(0);
    }
    tree.SetRedraw(TRUE);
}

void CAdminViewFolders::PlaceLegacyLevels(std::vector<LegacyTreeEntry>& top, HTREEITEM root)
{
    CTreeCtrl& tree = GetTreeCtrl();
    wchar_t rootPath[kTreePathSize];
    GetTreeItemDisplayPath(tree, root, rootPath);
    // Level by level, as the "Folders" section is read: under Wine the control looks the parent
    // of every insertion up among all its items from the first one made, and there a parent made
    // before every item of the levels below it is found early.
    std::deque<PendingLegacyLevel> pending;
    pending.push_back({&top, root, rootPath});
    unsigned relocations = 0;
    while (!pending.empty()) {
        const PendingLegacyLevel next = std::move(pending.front());
        pending.pop_front();
        const bool below = next.parent != root;
        // The item's level is read from the disk, so that what is there and what the archive
        // names meet in one item each.
        if (below)
            tree.Expand(next.parent, TVE_EXPAND);
        PlaceLegacyLevel(next, relocations, pending);
        if (below)
            tree.Expand(next.parent, TVE_COLLAPSE);
    }
}

void CAdminViewFolders::PlaceLegacyLevel(const PendingLegacyLevel& level, unsigned& relocations,
                                         std::deque<PendingLegacyLevel>& pending)
{
    CTreeCtrl& tree = GetTreeCtrl();
    TreeChildIndex children(*this, level.parent, relocations);
    bool inserted = false;
    for (LegacyTreeEntry& entry : *level.entries) {
        HTREEITEM item = entry.isFile ? nullptr : children.Find(entry.name.c_str());
        FolderItemData* record = item != nullptr ? RecordOf(item) : nullptr;
        // The item's display path, for the level below it.
        std::wstring itemPath;
        if (item != nullptr) {
            wchar_t name[kTreePathSize];
            GetItemName(item, name);
            wchar_t path[kTreePathSize];
            std::wcscpy(path, level.parentPath.c_str());
            AppendTreePathLevel(path, name);
            itemPath = path;
        } else {
            std::wstring path = level.parentPath;
            if (!path.empty())
                path += L'\\';
            path += entry.name;
            if (path.size() > kMaxPathChars) {
                MarkModifiedAfterLoad();   // no such path can be placed
                continue;
            }
            const MissingItemChoice choice = SettleMissingItem(path, entry.isFile, FALSE, LegacyAnswers());
            if (choice == MissingItemChoice::Skip) {
                MarkModifiedAfterLoad();
                continue;
            }
            if (choice == MissingItemChoice::Keep) {
                item = InsertChildItem(tree, level.parent, TVI_LAST, entry.name.c_str(), nullptr, entry.isFile,
                                       &record);
                if (item != nullptr) {
                    inserted = true;
                    children.Add(entry.name.c_str(), item);
                }
                itemPath = path;
            } else {
                MarkModifiedAfterLoad();
                // The new place may lie anywhere in the tree: every index is walked again.
                ++relocations;
                item = PlaceRelocatedItem(path.c_str(), entry.isFile);
                record = item != nullptr ? GetItemData(item) : nullptr;
                itemPath = path;
            }
            // An item that cannot be made is dropped with its level, never tried again.
            if (item == nullptr)
                continue;
        }
        TakeRecord(record, *entry.record);
        if (!entry.isFile && !entry.children.empty())
            pending.push_back({&entry.children, item, itemPath});
    }
    // Once for the whole level rather than at each item inserted.
    if (inserted)
        SetTreeItemHasChildren(tree, level.parent, 1);
}
