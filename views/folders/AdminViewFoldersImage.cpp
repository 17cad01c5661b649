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
            {
                wchar_t path[260] = {};
                walk.GetPath(child, path);
                paths.emplace_back(path);
            }
        }
        FindKeysTooLong(walk, child, paths);
    }
}

} // namespace

void CAdminViewFolders::HoldTreeForImage(BOOL hold)
{
    heldTypeWords_.clear();
    if (hold)
        heldTree_ = ReadTree();
    else
        heldTree_.reset();
}

// The held reading of the tree, else a reading made into own for this one call.
const FolderTreeWalk& CAdminViewFolders::ImageWalk(std::unique_ptr<FolderTreeSnapshot>& own)
{
    if (heldTree_ != nullptr)
        return *heldTree_;
    own = ReadTree();
    return *own;
}

size_t CAdminViewFolders::BuildFolderAttrBlock(const MyDriverCore& driver, WORD user, WORD* out,
                                               std::vector<std::wstring>* networkPasswordPaths)
{
    std::unique_ptr<FolderTreeSnapshot> own;
    const FolderTreeWalk& walk = ImageWalk(own);
    CSList paths;
    const size_t words = ::BuildFolderAttrBlock(walk, driver, nullptr, user, ItemLevels{0, 0}, out,
                                                networkPasswordPaths != nullptr ? &paths : nullptr);
    if (networkPasswordPaths != nullptr)
    {
        for (POSITION pos = paths.GetHeadPos(); pos != nullptr;)
            networkPasswordPaths->emplace_back(static_cast<const wchar_t*>(paths.GetNext(pos)));
        DeletePathListStrings(paths);
    }
    return words;
}

size_t CAdminViewFolders::BuildHiddenPathList(const MyDriverCore& driver, WORD user, WORD* out)
{
    std::unique_ptr<FolderTreeSnapshot> own;
    const FolderTreeWalk& walk = ImageWalk(own);
    return ::BuildHiddenPathList(walk, driver, nullptr, user, out != nullptr ? AsText(out) : nullptr);
}

size_t CAdminViewFolders::BuildRestrictedItemList(const MyDriverCore& driver, WORD user, WORD* out)
{
    std::unique_ptr<FolderTreeSnapshot> own;
    const FolderTreeWalk& walk = ImageWalk(own);
    return ::BuildRestrictedItemList(walk, driver, nullptr, user, out != nullptr ? AsText(out) : nullptr,
                                     heldTree_ != nullptr ? &heldTypeWords_ : nullptr);
}

void CAdminViewFolders::CollectFolderPasswords(FolderPasswordItems& items, std::vector<std::wstring>* keysTooLong)
{
    std::unique_ptr<FolderTreeSnapshot> own;
    const FolderTreeWalk& walk = ImageWalk(own);
    const UINT leftOut = ::CollectFolderPasswords(walk, items, nullptr);
    // Rare: only then is the tree walked again to name them.
    if (leftOut != 0 && keysTooLong != nullptr)
        FindKeysTooLong(walk, walk.Root(), *keysTooLong);
}

void CAdminViewFolders::CollectRestrictedUsers(std::vector<bool>& restricted)
{
    std::unique_ptr<FolderTreeSnapshot> own;
    const FolderTreeWalk& walk = ImageWalk(own);
    std::vector<UserListEntry*> table(restricted.size(), nullptr);
    ::CollectRestrictedUsers(walk, nullptr, static_cast<UINT>(restricted.size()),
                             [this](WORD id) { return FindUser(id); }, table.data());
    for (size_t id = 0; id < table.size(); ++id)
        if (table[id] != nullptr)
            restricted[id] = true;
}
