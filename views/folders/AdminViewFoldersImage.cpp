// CAdminViewFolders: the folder sections of the protection image, through the exports of
// FolderExports.h over the view's tree.
#include "views/folders/AdminViewFolders.h"

#include <cwchar>

#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/util/SList.h"
#include "views/folders/FolderExports.h"
#include "views/folders/FolderTreeSnapshot.h"

namespace {

wchar_t* AsText(WORD* words)
{
    static_assert(sizeof(wchar_t) == sizeof(WORD));
    return reinterpret_cast<wchar_t*>(words);
}

// The protected items whose folder-tree key does not fit the image, by their paths.
void FindKeysTooLong(const FolderTreeWalk& walk, HTREEITEM item, std::vector<std::wstring>& paths)
{
    for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
    {
        const FolderItemData* record = walk.Record(child);
        if (record != nullptr && (record->HasPasswords() || record->legacyLock != 0))
        {
            wchar_t key[FOLDER_PW_ITEM_WITH_PATH::kPathSize + 1] = {};
            walk.GetKey(child, key, FOLDER_PW_ITEM_WITH_PATH::kPathSize + 1);
            if (std::wcslen(key) >= FOLDER_PW_ITEM_WITH_PATH::kPathSize)
                paths.push_back(walk.GetPath(child));
        }
        FindKeysTooLong(walk, child, paths);
    }
}

} // namespace

void CAdminViewFolders::HoldTreeForImage(BOOL hold)
{
    if (!hold && heldTree_ != nullptr && heldLevelsUser_ >= 0)
        ShowSnapshotLevels(GetTreeCtrl(), *heldTree_, nullptr, static_cast<WORD>(heldLevelsUser_), ItemLevels{});
    heldLevelsUser_ = -1;
    heldExports_.reset();
    heldTree_.reset();
    if (hold)
    {
        heldTree_ = ReadTree();
        heldExports_ = std::make_unique<FolderExportTree>(*heldTree_);
    }
}

// The held reading of the tree, else a reading made into own for this one call.
const FolderTreeWalk& CAdminViewFolders::ImageWalk(std::unique_ptr<FolderTreeSnapshot>& own)
{
    if (heldTree_ != nullptr)
        return *heldTree_;
    own = ReadTree();
    return *own;
}

// The held layout of the tree for the sections, else one made for this one call.
FolderExportTree& CAdminViewFolders::ImageExports(std::unique_ptr<FolderTreeSnapshot>& ownTree,
                                                  std::unique_ptr<FolderExportTree>& ownExports)
{
    if (heldExports_ != nullptr)
        return *heldExports_;
    ownExports = std::make_unique<FolderExportTree>(ImageWalk(ownTree));
    return *ownExports;
}

size_t CAdminViewFolders::BuildFolderAttrBlock(const MyDriverCore& driver, WORD user, WORD* out,
                                               std::vector<std::wstring>* networkPasswordPaths)
{
    std::unique_ptr<FolderTreeSnapshot> ownTree;
    std::unique_ptr<FolderExportTree> ownExports;
    FolderExportTree& exports = ImageExports(ownTree, ownExports);
    CSList paths;
    const size_t words = ::BuildFolderAttrBlock(exports, driver, user, ItemLevels{0, 0}, out,
                                                networkPasswordPaths != nullptr ? &paths : nullptr);
    if (networkPasswordPaths != nullptr)
    {
        for (POSITION pos = paths.GetHeadPos(); pos != nullptr;)
            networkPasswordPaths->emplace_back(static_cast<const wchar_t*>(paths.GetNext(pos)));
        DeletePathListStrings(paths);
    }
    return words;
}

size_t CAdminViewFolders::BuildHiddenPathList(const MyDriverCore& driver, WORD user, WORD* out,
                                              std::vector<std::wstring>* pathsTooLong)
{
    std::unique_ptr<FolderTreeSnapshot> ownTree;
    std::unique_ptr<FolderExportTree> ownExports;
    return ::BuildHiddenPathList(ImageExports(ownTree, ownExports), driver, user,
                                 out != nullptr ? AsText(out) : nullptr, nullptr, pathsTooLong);
}

size_t CAdminViewFolders::BuildRestrictedItemList(const MyDriverCore& driver, WORD user, WORD* out,
                                                  std::vector<std::wstring>* pathsTooLong)
{
    std::unique_ptr<FolderTreeSnapshot> ownTree;
    std::unique_ptr<FolderExportTree> ownExports;
    return ::BuildRestrictedItemList(ImageExports(ownTree, ownExports), driver, user,
                                     out != nullptr ? AsText(out) : nullptr, pathsTooLong);
}

void CAdminViewFolders::CollectFolderPasswords(FolderPasswordItems& items, std::vector<std::wstring>* keysTooLong)
{
    std::unique_ptr<FolderTreeSnapshot> ownTree;
    std::unique_ptr<FolderExportTree> ownExports;
    FolderExportTree& exports = ImageExports(ownTree, ownExports);
    const UINT leftOut = ::CollectFolderPasswords(exports, items);
    // Rare: only then is the tree walked again to name them.
    if (leftOut != 0 && keysTooLong != nullptr)
    {
        std::unique_ptr<FolderTreeSnapshot> own;
        const FolderTreeWalk& walk = ImageWalk(own);
        FindKeysTooLong(walk, walk.Root(), *keysTooLong);
    }
}

void CAdminViewFolders::CollectRestrictedUsers(std::vector<bool>& restricted)
{
    std::unique_ptr<FolderTreeSnapshot> ownTree;
    std::unique_ptr<FolderExportTree> ownExports;
    std::vector<UserListEntry*> table(restricted.size(), nullptr);
    ::CollectRestrictedUsers(ImageExports(ownTree, ownExports), static_cast<UINT>(restricted.size()),
                             [this](WORD id) { return FindUser(id); }, table.data());
    for (size_t id = 0; id < table.size(); ++id)
        if (table[id] != nullptr)
            restricted[id] = true;
}
