#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/records/AttrItemData.h"
#include "app/records/FilterItemData.h"
#include "app/records/FolderItemData.h"
#include "tests/app/RecordText.h"

namespace {

struct Levels
{
    BYTE access;
    BYTE visibility;
    bool operator==(const Levels&) const = default;
};

Levels Own(const AttrItemData& record, WORD user)
{
    Levels levels{0xEE, 0xEE};
    record.GetLevels(user, &levels.access, &levels.visibility);
    return levels;
}

Levels OwnOrDefault(const AttrItemData& record, WORD user)
{
    Levels levels{0xEE, 0xEE};
    record.GetLevelsOrDefault(user, &levels.access, &levels.visibility);
    return levels;
}

TEST(AttrItemDataLevels, UserEntryIsAddedUpdatedAndRemovedWithItsList)
{
    AttrItemData record;
    record.SetLevels(5, 0, 0);
    EXPECT_FALSE(record.HasUserEntries());
    EXPECT_TRUE(record.IsUnrestricted());

    record.SetLevels(5, 2, 0);
    EXPECT_EQ(Own(record, 5), (Levels{2, 0}));
    EXPECT_FALSE(record.IsUnrestricted());

    record.SetLevels(5, 3, 1);
    ASSERT_EQ(record.GetUserEntries().size(), 1u);
    EXPECT_EQ(Own(record, 5), (Levels{3, 1}));

    record.SetLevels(5, 0, 0);
    EXPECT_FALSE(record.HasUserEntries());
    EXPECT_EQ(record.GetUserEntries().capacity(), 0u);  // the list goes with its last entry
    EXPECT_TRUE(record.IsUnrestricted());
    EXPECT_EQ(Own(record, 5), (Levels{0, 0}));
}

TEST(AttrItemDataLevels, DefaultEntryIsKeptAtZeroAndLeavesUserEntries)
{
    AttrItemData record;
    record.SetLevels(0, 3, 3);
    record.SetLevels(4, 1, 1);
    record.SetLevels(0, 0, 0);
    EXPECT_EQ(Own(record, 0), (Levels{0, 0}));
    EXPECT_EQ(Own(record, 4), (Levels{1, 1}));
    EXPECT_FALSE(record.IsUnrestricted());
}

TEST(AttrItemDataLevels, MaximaClampStoredLevelsAndNoLimitReadsAsFour)
{
    AttrItemData record;
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    record.GetMaxLevels(&maxAccess, &maxVisibility);
    EXPECT_EQ(maxAccess, 4);
    EXPECT_EQ(maxVisibility, 4);

    record.SetMaxLevels(2, 0);
    record.SetLevels(7, 3, 3);
    EXPECT_EQ(Own(record, 7), (Levels{2, 3}));
    record.GetMaxLevels(&maxAccess, &maxVisibility);
    EXPECT_EQ(maxAccess, 2);
    EXPECT_EQ(maxVisibility, 4);
}

TEST(AttrItemDataLevels, OwnOrDefaultFillsEachZeroLevelFromTheDefaultEntry)
{
    AttrItemData record;
    record.SetLevels(0, 3, 1);
    record.SetLevels(7, 0, 3);
    EXPECT_EQ(OwnOrDefault(record, 7), (Levels{3, 3}));
    EXPECT_EQ(OwnOrDefault(record, 8), (Levels{3, 1}));  // no entry: the default's levels
    EXPECT_EQ(OwnOrDefault(record, 0), (Levels{3, 1}));
    BYTE access = 0;
    record.GetLevelsOrDefault(7, &access, nullptr);  // either output may be left out
    EXPECT_EQ(access, 3);
}

TEST(AttrItemDataLevels, StandardLevelsSetTheDefaultEntryAndTellDifferences)
{
    AttrItemData record;
    EXPECT_FALSE(record.HasStandardLevels());
    EXPECT_FALSE(record.DiffersFromStandard());

    record.SetStandardLevels(2, 0);
    EXPECT_TRUE(record.HasStandardLevels());
    EXPECT_EQ(Own(record, 0), (Levels{2, 0}));
    EXPECT_FALSE(record.DiffersFromStandard());

    record.SetLevels(0, 2, 3);
    EXPECT_TRUE(record.DiffersFromStandard());
}

TEST(AttrItemDataLevels, ResetClearsLevelsButKeepsMaximaStandardEffectiveAndFlags)
{
    AttrItemData record;
    record.SetMaxLevels(3, 3);
    record.SetStandardLevels(1, 1);
    record.SetEffectiveLevels(2, 3);
    record.flags = 0x83;
    record.SetLevels(2, 1, 2);
    record.Reset();
    EXPECT_TRUE(record.IsUnrestricted());
    EXPECT_EQ(record.maxAccess, 3);
    EXPECT_EQ(record.stdAccess, 1);
    EXPECT_EQ(record.effVisibility, 3);
    EXPECT_EQ(record.flags, 0x83u);
}

TEST(AttrItemDataLevels, RenumberUserKeepsOrderAndRefusesTheDefaultEntryId)
{
    AttrItemData record;
    record.SetLevels(2, 1, 1);
    record.SetLevels(3, 2, 2);
    record.SetLevels(4, 3, 3);

    EXPECT_TRUE(record.RenumberUser(3, 2));
    EXPECT_EQ(RecordText(record), L"0,0;2:1,1;2:2,2;4:3,3");  // the caller avoids such clashes

    // Id 0 would end the byte form early and lose every entry after it.
    EXPECT_FALSE(record.RenumberUser(4, 0));
    EXPECT_EQ(RecordText(record), L"0,0;2:1,1;2:2,2;4:3,3");
    BYTE bytes[64];
    AttrItemData copy;
    record.SaveToBuffer(bytes);
    copy.LoadFromBuffer(bytes);
    EXPECT_EQ(copy.GetUserEntries().size(), 3u);
}

TEST(AttrItemDataLevels, OtherUsersAreThoseWithAnotherId)
{
    AttrItemData record;
    EXPECT_FALSE(record.HasOtherUsers(1));
    record.SetLevels(1, 1, 0);
    EXPECT_FALSE(record.HasOtherUsers(1));
    EXPECT_TRUE(record.HasOtherUsers(2));
}

TEST(FolderItemDataFlags, SettersChangeOnlyTheirOwnBits)
{
    FolderItemData record(L"C:", nullptr);
    record.SetDriveType(3);
    record.SetKind(0x80 | 0x05);  // only the kind bits are taken
    record.SetTemporary(TRUE);
    EXPECT_EQ(record.flags, 0x183u);
    EXPECT_EQ(record.GetDriveType(), 3u);
    EXPECT_EQ(record.GetKind(), 0x80u);
    EXPECT_TRUE(record.IsFile());
    EXPECT_TRUE(record.IsTemporary());

    record.SetDriveType(5);
    record.SetKind(0x10);
    record.SetTemporary(FALSE);
    EXPECT_EQ(record.flags, 0x15u);
    EXPECT_FALSE(record.IsFile());
}

TEST(FolderItemDataBasics, NamesAreCutAndEffectiveLevelsStartOpen)
{
    const std::wstring longName(300, L'n');
    FolderItemData record(longName.c_str(), nullptr);
    EXPECT_EQ(std::wstring(record.GetName()), longName.substr(0, 259));
    EXPECT_STREQ(record.GetAltName(), L"");
    EXPECT_EQ(record.effAccess, 1);
    EXPECT_EQ(record.effVisibility, 1);
    EXPECT_EQ(record.reserved2.size(), 8u);
    EXPECT_TRUE(record.IsTreeItem());
    EXPECT_FALSE(record.HasPasswords());

    FilterItemData filter;
    EXPECT_FALSE(filter.IsTreeItem());
    EXPECT_FALSE(filter.IsFile());
}

TEST(FolderItemDataBasics, NamesSetLaterAreCutAndMayComeFromTheRecordItself)
{
    const std::wstring longest(259, L'x');
    struct Case
    {
        const char* what;
        std::function<void(FolderItemData&)> set;
        std::wstring name;
        std::wstring altName;
    };
    const Case cases[] = {
        {"longer names cut to 259 characters",
         [&](FolderItemData& r) {
             r.SetName((longest + L"yz").c_str());
             r.SetAltName((longest + L"!").c_str());
         },
         longest, longest},
        {"null empties", [](FolderItemData& r) { r.SetName(nullptr); r.SetAltName(nullptr); }, L"", L""},
        {"a name set from its own text", [](FolderItemData& r) { r.SetName(r.GetName()); }, L"Documents", L"DOCUME~1"},
        {"from the end of its own text", [](FolderItemData& r) { r.SetName(r.GetName() + 4); }, L"ments", L"DOCUME~1"},
        {"one name from the other", [](FolderItemData& r) { r.SetName(r.GetAltName()); r.SetAltName(L""); },
         L"DOCUME~1", L""},
    };
    for (const Case& c : cases)
    {
        FolderItemData record(L"Documents", L"DOCUME~1");
        c.set(record);
        ASSERT_NE(record.GetName(), nullptr) << c.what;
        ASSERT_NE(record.GetAltName(), nullptr) << c.what;
        EXPECT_EQ(std::wstring(record.GetName()), c.name) << c.what;
        EXPECT_EQ(std::wstring(record.GetAltName()), c.altName) << c.what;
    }
}

TEST(FolderItemDataBasics, ResetDropsPasswordsWhileResetLevelsKeepsThem)
{
    FolderItemData record(L"Secret", nullptr);
    record.passwords = std::make_unique<FolderPasswordList>();
    record.legacyLock = 0x1234;
    record.SetLevels(0, 3, 2);

    record.ResetLevels();
    EXPECT_TRUE(record.IsUnrestricted());
    EXPECT_TRUE(record.HasPasswords());
    EXPECT_EQ(record.legacyLock, 0x1234u);

    record.SetLevels(0, 3, 2);
    AttrItemData& base = record;
    base.Reset();  // through the virtual slot
    EXPECT_TRUE(record.IsUnrestricted());
    EXPECT_FALSE(record.HasPasswords());
    EXPECT_EQ(record.legacyLock, 0u);
}

}  // namespace
