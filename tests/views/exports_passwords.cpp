// The protected folders handed to the image compiler: which folders, in which order, with which
// entries, and their folder-tree keys; and the users that have restrictions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/frame/UserListEntry.h"
#include "tests/views/levels_tree.h"
#include "views/folders/FolderExports.h"

using leveltest::FakeFolderTree;

TEST(FolderPasswordItems, ProtectedFoldersBelowTheItemInPreOrderWithTheirKeys)
{
    FakeFolderTree tree;
    const HTREEITEM drive = tree.Add(nullptr, L"C:", L"\\Device\\Volume1");
    const HTREEITEM data = tree.Add(drive, L"Data", L"DATA~1");
    const HTREEITEM inner = tree.Add(data, L"Inner Folder");
    const HTREEITEM later = tree.Add(drive, L"Later");
    tree.Add(drive, L"Plain");
    tree.Lock(data, FolderPasswordEntry::kAnyLocalUser);
    tree.Rec(data).passwords->SetEntry(1, L"second", FolderPasswordEntry::kAnyNetworkUser);
    tree.Rec(data).legacyLock = 5;
    tree.Lock(inner, 0);                    // an empty list counts
    tree.Rec(later).legacyLock = 9;         // so does a legacy lock without a list

    FolderPasswordItems items;
    EXPECT_EQ(CollectFolderPasswords(tree, items, nullptr), 0u);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_STREQ(items[0]->path, L"C:>\\Device\\Volume1|Data>DATA~1");
    EXPECT_STREQ(items[1]->path, L"C:>\\Device\\Volume1|Data>DATA~1|Inner Folder");
    EXPECT_STREQ(items[2]->path, L"C:>\\Device\\Volume1|Later");
    ASSERT_EQ(items[0]->count, 2u);
    EXPECT_EQ(items[0]->legacy, 5u);
    EXPECT_EQ(items[0]->entries[1].GetFlags(), FolderPasswordEntry::kAnyNetworkUser);
    EXPECT_EQ(std::memcmp(items[0]->entries[0].GetHash(), tree.Rec(data).passwords->GetEntry(0).GetHash(),
                          FolderPasswordEntry::kHashSize),
              0);
    EXPECT_STREQ(items[0]->entries[0].GetText(), L"") << "password texts are not handed on";
    EXPECT_STREQ(items[0]->entries[1].GetText(), L"");
    EXPECT_EQ(items[1]->count, 0u);
    EXPECT_EQ(items[1]->entries, nullptr);
    EXPECT_EQ(items[2]->count, 0u);
    EXPECT_EQ(items[2]->legacy, 9u);

    // Below a given item: its descendants, not the item itself.
    FolderPasswordItems below;
    CollectFolderPasswords(tree, below, data);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_STREQ(below[0]->path, items[1]->path);
}

TEST(FolderPasswordItems, KeyThatDoesNotFitIsLeftOutRatherThanShortened)
{
    // Each level adds its name, ">", its alternative name and "|": 10 + 1 + 8 + 1 characters.
    FakeFolderTree tree;
    HTREEITEM at = tree.Add(nullptr, L"C:");   // the key so far: "C:"
    std::vector<HTREEITEM> levels;
    for (int i = 0; i < 30; ++i)
    {
        const std::wstring name = L"Folder" + std::to_wstring(1000 + i);
        const std::wstring alt = L"FOLDE~" + std::to_wstring(10 + i);
        at = tree.Add(at, name.c_str(), alt.c_str());
        tree.Lock(at, 0);
        levels.push_back(at);
    }
    // 2 + 25 * 20 = 502 characters fit; 26 levels make 522.
    FolderPasswordItems items;
    EXPECT_EQ(CollectFolderPasswords(tree, items, nullptr), 5u);
    ASSERT_EQ(items.size(), 25u);
    EXPECT_EQ(std::wcslen(items.back()->path), 502u);
    wchar_t key[600];
    tree.GetKey(levels[24], key, 600);
    EXPECT_STREQ(items.back()->path, key);

    // Exactly 519 characters still fit: stretch the last level's alternative name.
    FakeFolderTree exact;
    HTREEITEM deep = exact.Add(nullptr, L"C:");
    for (int i = 0; i < 25; ++i)
        deep = exact.Add(deep, (L"Folder" + std::to_wstring(1000 + i)).c_str(), (L"FOLDE~" + std::to_wstring(10 + i)).c_str());
    const HTREEITEM last = exact.Add(deep, L"X", std::wstring(15, L'A').c_str());   // 502 + 1 + 1 + 1 + 15 = 520
    exact.Lock(last, 0);
    FolderPasswordItems one;
    EXPECT_EQ(CollectFolderPasswords(exact, one, nullptr), 1u);
    EXPECT_TRUE(one.empty());
    exact.Rec(last).SetAltName(std::wstring(14, L'A').c_str());                     // 519
    EXPECT_EQ(CollectFolderPasswords(exact, one, nullptr), 0u);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(std::wcslen(one[0]->path), 519u);
}

TEST(RestrictedUsers, SlotsOfUsersWithOwnEntriesBelowTheUserCount)
{
    FakeFolderTree tree;
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM a = tree.Add(drive, L"A");
    const HTREEITEM b = tree.Add(a, L"B");
    tree.Rec(drive).SetLevels(0, 3, 3);    // the default entry is no user's entry
    tree.Rec(a).SetLevels(2, 2, 0);
    tree.Rec(b).SetLevels(3, 0, 3);
    tree.Rec(b).SetLevels(5, 0, 3);        // beyond the user list

    UserListEntry two(2, L"two");
    UserListEntry three(3, L"three");
    UserListEntry kept(1, L"already set");
    std::vector<UserListEntry*> table = {nullptr, &kept, nullptr, nullptr, nullptr};
    std::vector<WORD> asked;
    CollectRestrictedUsers(tree, nullptr, static_cast<UINT>(table.size()),
                           [&](WORD id) {
                               asked.push_back(id);
                               return id == 2 ? &two : id == 3 ? &three : nullptr;
                           },
                           table.data());
    EXPECT_EQ(table, (std::vector<UserListEntry*>{nullptr, &kept, &two, &three, nullptr}));
    EXPECT_EQ(asked, (std::vector<WORD>{2, 3}));
}
