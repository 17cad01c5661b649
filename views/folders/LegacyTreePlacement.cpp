// A legacy archive's folder tree, read whole by the archive reader, placed into the tree: each
// record finds its item by name among its parent's children (read from the disk), or is settled
// as a missing item by its path, through the missing-folder dialog.
#include "views/folders/AdminViewFolders.h"

#include "app/AdminApp.h"
#include "app/legacy/LegacyArchive.h"
#include "views/folders/FolderTree.h"
#include "views/folders/MissingItems.h"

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
            PlaceLegacyLevel(archive.rootLevel, root);
        }
        ComputeEffectiveLevels(0);
    }
    tree.SetRedraw(TRUE);
}

void CAdminViewFolders::PlaceLegacyLevel(std::vector<LegacyTreeEntry>& level, HTREEITEM parent)
{
    CTreeCtrl& tree = GetTreeCtrl();
    for (LegacyTreeEntry& entry : level) {
        HTREEITEM item = entry.isFile ? nullptr : FindChildByName(tree, parent, entry.name.c_str());
        if (item == nullptr) {
            wchar_t displayPath[kTreePathSize];
            GetTreeItemDisplayPath(tree, parent, displayPath);
            std::wstring path = displayPath;
            if (!path.empty())
                path += L'\\';
            path += entry.name;
            if (path.size() > kMaxPathChars) {
                GetAdminApp()->SetMarkModifiedAfterLoad(TRUE);   // no such path can be placed
                continue;
            }
            const MissingItemChoice choice = SettleMissingItem(path, entry.isFile, FALSE, LegacyAnswers());
            if (choice == MissingItemChoice::Skip) {
                GetAdminApp()->SetMarkModifiedAfterLoad(TRUE);
                continue;
            }
            if (choice == MissingItemChoice::Keep) {
                item = entry.isFile ? InsertFileItem(tree, parent, TVI_LAST, entry.name.c_str(), nullptr)
                                    : InsertFolderItem(tree, parent, TVI_LAST, entry.name.c_str(), nullptr);
            } else {
                GetAdminApp()->SetMarkModifiedAfterLoad(TRUE);
                item = PlaceRelocatedItem(path.c_str(), entry.isFile);
            }
            // An item that cannot be made is dropped with its level, never tried again.
            if (item == nullptr)
                continue;
        }
        TakeRecord(GetItemData(item), *entry.record);
        if (!entry.isFile && !entry.children.empty()) {
            tree.Expand(item, TVE_EXPAND);
            PlaceLegacyLevel(entry.children, item);
            tree.Expand(item, TVE_COLLAPSE);
        }
    }
}
