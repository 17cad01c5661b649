#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include "app/records/FolderPasswordList.h"
#include "app/records/FolderPwItemWithPath.h"
#include "platform/core/Crypto.h"

namespace {

std::array<BYTE, 32> HashOf(const wchar_t* text)
{
    std::array<BYTE, 32> hash{};
    CalcFolderPWHash(hash.data(), text);
    return hash;
}

std::array<BYTE, 32> HashIn(const FolderPasswordEntry& entry)
{
    std::array<BYTE, 32> hash{};
    std::copy(entry.GetHash(), entry.GetHash() + 32, hash.begin());
    return hash;
}

bool IsBlank(const FolderPasswordEntry& entry)
{
    const FolderPasswordEntry blank;
    return std::memcmp(&entry.flags, &blank.flags, sizeof(entry.flags)) == 0
        && std::memcmp(entry.hash, blank.hash, sizeof(entry.hash)) == 0
        && std::memcmp(entry.text, blank.text, sizeof(entry.text)) == 0;
}

TEST(FolderPasswordList, EntryPastTheLastIsBlankAndGrowsCapacityOnce)
{
    FolderPasswordList list;
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_TRUE(IsBlank(list.GetEntry(0)));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 1u);

    list.SetEntry(0, L"first", FolderPasswordEntry::kAnyLocalUser | FolderPasswordEntry::kReadOnly);
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetCapacity(), 1u);
    EXPECT_STREQ(list.GetEntry(0).GetText(), L"first");
    EXPECT_EQ(list.GetEntry(0).GetFlags(), 0x05u);
    EXPECT_EQ(HashIn(list.GetEntry(0)), HashOf(L"first"));
}

TEST(FolderPasswordList, LongTextIsCutTo64AndHashedAsStored)
{
    const std::wstring text(70, L'p');
    const std::wstring stored = text.substr(0, 64);
    FolderPasswordList list;
    list.SetEntry(0, text.c_str(), 0);
    EXPECT_EQ(std::wstring(list.GetEntry(0).GetText()), stored);
    EXPECT_EQ(HashIn(list.GetEntry(0)), HashOf(stored.c_str()));
}

TEST(FolderPasswordList, EntryWithHashKeepsTheGivenHash)
{
    std::array<BYTE, 32> hash;
    for (size_t i = 0; i < hash.size(); ++i)
        hash[i] = static_cast<BYTE>(i + 1);
    FolderPasswordList list;
    list.SetEntryWithHash(0, 0x22, hash.data(), L"");
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(HashIn(list.GetEntry(0)), hash);
    EXPECT_STREQ(list.GetEntry(0).GetText(), L"");
    EXPECT_EQ(list.CountNetworkEntries(), 1u);
}

TEST(FolderPasswordList, RemoveMovesLaterEntriesDownAndBlanksTheFreedSlot)
{
    FolderPasswordList list;
    list.SetEntry(0, L"zero", 1);
    list.SetEntry(1, L"one", 2);
    list.SetEntry(2, L"two", 3);
    list.RemoveEntry(0);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetCapacity(), 3u);
    EXPECT_STREQ(list.GetEntry(0).GetText(), L"one");
    EXPECT_EQ(list.GetEntry(0).GetFlags(), 2u);
    EXPECT_STREQ(list.GetEntry(1).GetText(), L"two");
    EXPECT_TRUE(IsBlank(list.GetEntry(2)));
}

TEST(FolderPasswordList, ReserveKeepsEntriesAndNeverShrinks)
{
    FolderPasswordList list;
    list.SetEntry(0, L"kept", 1);
    list.Reserve(5);
    EXPECT_EQ(list.GetCapacity(), 5u);
    EXPECT_STREQ(list.GetEntry(0).GetText(), L"kept");
    list.Reserve(2);
    EXPECT_EQ(list.GetCapacity(), 5u);
    EXPECT_TRUE(IsBlank(list.GetEntry(1)));
}

TEST(FolderPasswordList, InitFirstEntryIsAnEmptyPasswordForLocalUsers)
{
    FolderPasswordList list;
    list.InitFirstEntry();
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetEntry(0).GetFlags(), FolderPasswordEntry::kAnyLocalUser);
    EXPECT_STREQ(list.GetEntry(0).GetText(), L"");
    EXPECT_EQ(HashIn(list.GetEntry(0)), HashOf(L""));
}

TEST(FolderPasswordList, IndexOutOfRangeIsStoppedWithoutChangingTheList)
{
    FolderPasswordList list;
    list.SetEntry(0, L"only", 1);
    const BYTE hash[32] = {};
    EXPECT_THROW(list.GetEntry(2), std::out_of_range);
    EXPECT_THROW(list.SetEntry(2, L"x", 1), std::out_of_range);
    EXPECT_THROW(list.SetEntryWithHash(7, 1, hash, L"x"), std::out_of_range);
    EXPECT_THROW(list.RemoveEntry(1), std::out_of_range);
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetCapacity(), 1u);
    EXPECT_STREQ(list.GetEntry(0).GetText(), L"only");

    FolderPasswordList empty;
    EXPECT_THROW(empty.RemoveEntry(0), std::out_of_range);
    EXPECT_EQ(empty.GetCount(), 0u);
}

TEST(FolderPwItemWithPath, HoldsClearedEntriesOnlyWhenItHasAny)
{
    FOLDER_PW_ITEM_WITH_PATH none(0);
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.entries, nullptr);
    EXPECT_STREQ(none.path, L"");

    FOLDER_PW_ITEM_WITH_PATH two(2);
    ASSERT_NE(two.entries, nullptr);
    EXPECT_TRUE(IsBlank(two.entries[0]));
    EXPECT_TRUE(IsBlank(two.entries[1]));
    EXPECT_EQ(two.legacy, 0u);
}

}  // namespace
