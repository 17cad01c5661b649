// The folder attribute block: golden words for small trees, counting and writing agree, and
// what folders with passwords add.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/util/Driver.h"
#include "platform/util/SList.h"
#include "tests/views/levels_tree.h"
#include "views/folders/FolderExports.h"

using leveltest::FakeFolderTree;

namespace {

constexpr WORD kBlockCanary = 0xBEEF;

// The words of a block from numbers and texts; a text adds its characters and a 0 word.
struct BlockWords
{
    std::vector<WORD> words;
    BlockWords& N(std::initializer_list<int> values)
    {
        for (int v : values)
            words.push_back(static_cast<WORD>(v));
        return *this;
    }
    BlockWords& T(const wchar_t* text)
    {
        for (; *text != L'\0'; ++text)
            words.push_back(static_cast<WORD>(*text));
        words.push_back(0);
        return *this;
    }
    BlockWords& Append(const BlockWords& other)
    {
        words.insert(words.end(), other.words.begin(), other.words.end());
        return *this;
    }
};

class FolderAttrBlock : public ::testing::Test
{
protected:
    // Computes the user's levels, counts, then writes into a buffer of exactly the counted
    // length followed by a canary that must stay.
    std::vector<WORD> Build(WORD user, CSList* paths = nullptr)
    {
        ComputeBranchLevels(tree, nullptr, user, {});
        const size_t counted = BuildFolderAttrBlock(tree, driver, nullptr, user, {}, nullptr, paths);
        std::vector<WORD> buffer(counted + 1, 0);
        buffer[counted] = kBlockCanary;
        const size_t written = BuildFolderAttrBlock(tree, driver, nullptr, user, {}, buffer.data(), paths);
        EXPECT_EQ(written, counted) << "the writing call must fill exactly what the counting call gave";
        EXPECT_EQ(buffer[counted], kBlockCanary) << "written past the counted length";
        buffer.pop_back();
        return buffer;
    }

    FakeFolderTree tree;
    MyDriverCore driver;
};

// The entry of a desktop settings file that every folder with passwords lists, with its N.
BlockWords DesktopIniEntry()
{
    return BlockWords().N({0, 11}).T(L"DESKTOP.INI").N({2, 3, 0});
}

}  // namespace

TEST_F(FolderAttrBlock, NoSettingsGiveNoBlock)
{
    const HTREEITEM drive = tree.Add(nullptr, L"C:", L"\\Device\\Volume1");
    tree.Add(tree.Add(drive, L"Data"), L"Inner");
    EXPECT_TRUE(Build(0).empty());
}

TEST_F(FolderAttrBlock, GoldenWordsOfASmallTree)
{
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM data = tree.Add(drive, L"Data", L"DATA~1");
    tree.Add(data, L"Inner");                        // no settings: not listed
    const HTREEITEM docs = tree.Add(drive, L"Docs", L"docs");
    tree.Add(drive, L"Plain");
    tree.Rec(data).SetLevels(0, 0, 2);               // empty
    tree.Rec(docs).SetLevels(0, 2, 0);               // read-only

    const BlockWords driveBlock = BlockWords()
                                 .N({0, 0, 0})                                 // header of C:
                                 .N({6}).T(L"DATA~1").N({4}).T(L"DATA").N({1, 2, 0})
                                 .N({0, 4}).T(L"DOCS").N({2, 1, 0})           // short name equal: S = 0
                                 .N({0, 0});
    ASSERT_EQ(driveBlock.words.size(), 32u);
    const BlockWords expected = BlockWords()
                               .N({0, 0, 0})                                   // the root, from levels 0/0
                               .N({0, 2}).T(L"C:").N({1, 1, 32})
                               .Append(driveBlock)
                               .N({0, 0});
    EXPECT_EQ(Build(0), expected.words);
}

TEST_F(FolderAttrBlock, UnlistedContentsTakeTheHeaderAndHiddenEntriesSetTheFlag)
{
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM folder = tree.Add(drive, L"Stuff");
    const HTREEITEM same = tree.Add(folder, L"Same");
    const HTREEITEM gone = tree.Add(folder, L"Gone");
    tree.Rec(drive).SetLevels(0, 2, 2);
    tree.Rec(same).SetLevels(0, 2, 3);   // as the header says: settings, but nothing to list
    tree.Rec(gone).SetLevels(1, 3, 0);   // only user 1's own entry

    // For user 0, C:'s header says read-only and hidden (empty for the drive itself), so "Same"
    // is not listed and "Gone" has no settings for the block to show: C: has no block.
    const BlockWords user0 = BlockWords().N({0, 0, 0}).N({0, 2}).T(L"C:").N({2, 2, 0}).N({0, 0});
    EXPECT_EQ(Build(0), user0.words);

    const BlockWords folderBlock = BlockWords().N({1, 2, 3}).N({0, 4}).T(L"GONE").N({3, 3, 0}).N({0, 0});
    const BlockWords driveBlock = BlockWords().N({1, 2, 3}).N({0, 5}).T(L"STUFF").N({2, 3}).N({static_cast<int>(folderBlock.words.size())})
                                 .Append(folderBlock).N({0, 0});
    const BlockWords user1 = BlockWords().N({0, 0, 0}).N({0, 2}).T(L"C:").N({2, 2}).N({static_cast<int>(driveBlock.words.size())})
                            .Append(driveBlock).N({0, 0});
    EXPECT_EQ(Build(1), user1.words);
}

TEST_F(FolderAttrBlock, FolderWithPasswordsHidesItsContentsAndListsDesktopIni)
{
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM vault = tree.Add(drive, L"Vault");
    const HTREEITEM child = tree.Add(vault, L"Child");
    tree.Lock(vault, FolderPasswordEntry::kAnyLocalUser | FolderPasswordEntry::kAnyNetworkUser);
    tree.Rec(vault).passwords->SetEntry(1, L"other", FolderPasswordEntry::kReadOnly);

    // No child with settings: the block holds only the desktop settings file, 22 words. The
    // headers above say 0/0: nothing on the way down from the root sets a level.
    const BlockWords vaultBlock = BlockWords().N({1, 0, 0}).Append(DesktopIniEntry()).N({0, 0});
    ASSERT_EQ(vaultBlock.words.size(), 22u);
    const BlockWords driveBlock = BlockWords().N({0, 0, 0}).N({0, 5}).T(L"VAULT").N({1, 1 | 0x30, 22}).Append(vaultBlock).N({0, 0});
    const BlockWords expected = BlockWords().N({0, 0, 0}).N({0, 2}).T(L"C:").N({1, 1}).N({static_cast<int>(driveBlock.words.size())})
                               .Append(driveBlock).N({0, 0});
    CSList paths;
    EXPECT_EQ(Build(0, &paths), expected.words);
    // Folders with a password for any network user go to the path list, once (writing only).
    ASSERT_EQ(paths.GetCount(), 1);
    EXPECT_STREQ(static_cast<const wchar_t*>(paths.GetHead()), L"C:\\VAULT");
    DeletePathListStrings(paths);

    // A child with settings is listed hidden, whatever its own visibility.
    tree.Rec(child).SetLevels(0, 2, 1);
    const std::vector<WORD> withChild = Build(0);
    const BlockWords childEntry = BlockWords().N({0, 5}).T(L"CHILD").N({2, 3, 0});
    const BlockWords vaultWithChild = BlockWords().N({1, 0, 0}).Append(childEntry).Append(DesktopIniEntry()).N({0, 0});
    const std::vector<WORD> tail(withChild.end() - static_cast<long>(vaultWithChild.words.size()) - 4,
                                 withChild.end() - 4);
    EXPECT_EQ(tail, vaultWithChild.words);
}

TEST_F(FolderAttrBlock, PasswordFlagBitsOfAnEntry)
{
    struct Case
    {
        const char* what;
        bool list;
        DWORD flags;       // of the list's one entry (0: an empty list)
        DWORD legacyLock;
        bool ownSettings;  // visible by the default entry, as the drive's header says
        bool listed;
        WORD bits;
    };
    const Case cases[] = {
        {"any local user", true, FolderPasswordEntry::kAnyLocalUser, 0, false, true, 0x20},
        {"any network user", true, FolderPasswordEntry::kAnyNetworkUser | FolderPasswordEntry::kReadOnly, 0, false, true, 0x10},
        {"neither", true, FolderPasswordEntry::kReadOnly, 0, false, true, 0},
        {"empty list, the legacy lock does not count", true, 0, 7, false, true, 0},
        {"legacy lock without a list", false, 0, 7, true, true, 0x20},
        {"a legacy lock alone does not make a folder looked at", false, 0, 7, false, false, 0},
    };
    for (const Case& c : cases)
    {
        FakeFolderTree local;
        const HTREEITEM drive = local.Add(nullptr, L"C:");
        const HTREEITEM folder = local.Add(drive, L"F");
        if (c.list)
            local.Lock(folder, c.flags);
        local.Rec(folder).legacyLock = c.legacyLock;
        if (c.ownSettings)
            local.Rec(folder).SetLevels(0, 0, 1);
        ComputeBranchLevels(local, nullptr, 0, {});
        // Only the drive's children are looked at: its block is built directly.
        const size_t counted = BuildFolderAttrBlock(local, driver, drive, 0, {1, 1}, nullptr, nullptr);
        std::vector<WORD> block(counted);
        ASSERT_EQ(BuildFolderAttrBlock(local, driver, drive, 0, {1, 1}, block.data(), nullptr), counted) << c.what;
        if (!c.listed)
        {
            EXPECT_EQ(counted, 0u) << c.what;
            continue;
        }
        ASSERT_GE(block.size(), 9u) << c.what;
        // Header (3), S, L, "F" and 0, access, then the visibility word.
        EXPECT_EQ(block[8], 1 | c.bits) << c.what;
    }
}

TEST_F(FolderAttrBlock, LengthBeyondSixteenBitsIsGivenUncut)
{
    // 2600 listed folders of 27 words each cannot be told in a 16-bit length; the count says so
    // instead of wrapping round to a small number that a buffer would then be sized by.
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    for (int i = 0; i < 2600; ++i)
        tree.Rec(tree.Add(drive, (L"Long folder name" + std::to_wstring(10000 + i)).c_str()))
            .SetLevels(0, 3, 0);
    ComputeBranchLevels(tree, nullptr, 0, {});
    const size_t counted = BuildFolderAttrBlock(tree, driver, drive, 0, {1, 1}, nullptr, nullptr);
    EXPECT_EQ(counted, 3 + 2600 * 27 + 2u);
    EXPECT_GT(counted, kMaxExportWords);
}

TEST_F(FolderAttrBlock, DeepBranchIsWalkedOncePerPass)
{
    // Every level lists the one below (12 words a level: header, entry with its N, end). A walk
    // that counted each child's block again for every level above it would not finish here.
    HTREEITEM at = nullptr;
    for (int i = 0; i < 64; ++i)
        at = tree.Add(at, L"L");
    tree.Rec(at).SetLevels(0, 3, 0);
    EXPECT_EQ(Build(0).size(), 12u * 64);
}
