#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/common/Growth.h"
#include "tests/common/MemoryVisits.h"
#include "app/records/AttrItemData.h"
#include "app/records/FilterItemData.h"
#include "app/records/FolderItemData.h"
#include "tests/app/RecordText.h"

namespace {

std::vector<BYTE> Bytes(const AttrItemData& record)
{
    std::vector<BYTE> bytes(record.SaveToBuffer(nullptr));
    EXPECT_EQ(record.SaveToBuffer(bytes.data()), bytes.size());
    return bytes;
}

// Default no access and visible; user 2 read-only and hidden; user 300 full access.
void FillSample(AttrItemData& record)
{
    record.SetLevels(0, 3, 1);
    record.SetLevels(2, 2, 3);
    record.SetLevels(300, 1, 0);
}

TEST(AttrItemDataByteForm, NewRecordIsFourZeroBytes)
{
    AttrItemData record;
    EXPECT_EQ(Bytes(record), (std::vector<BYTE>{0, 0, 0, 0}));
    EXPECT_EQ(RecordText(record), L"0,0");
    EXPECT_EQ(record.ToText(nullptr, 0), 4u);
}

TEST(AttrItemDataByteForm, EntriesInListOrderThenEndMarkAndFolderLock)
{
    AttrItemData record;
    FillSample(record);
    const std::vector<BYTE> levels{0x03, 0x01, 0x02, 0x00, 0x02, 0x03, 0x2C, 0x01, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(record), levels);

    FolderItemData folder(L"Docs", nullptr);
    FillSample(folder);
    folder.legacyLock = 0xA1B2C3D4;
    std::vector<BYTE> withLock = levels;
    withLock.insert(withLock.end(), {0xD4, 0xC3, 0xB2, 0xA1});
    EXPECT_EQ(Bytes(folder), withLock);
}

TEST(AttrItemDataByteForm, LoadTakesEntriesAsTheyStandAndReportsBytesRead)
{
    // An entry 0/0 and a level above the maximum come through unchanged.
    const BYTE bytes[] = {0x02, 0x00, 0x09, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x03, 0x00, 0x00, 0xFF};
    AttrItemData record;
    record.SetMaxLevels(1, 1);
    record.SetLevels(4, 1, 1);
    EXPECT_EQ(record.LoadFromBuffer(bytes), 12u);
    EXPECT_EQ(RecordText(record), L"2,0;9:0,0;5:3,3");
    EXPECT_EQ(record.LoadFromBuffer(nullptr), 0u);
    EXPECT_TRUE(record.IsUnrestricted());
}

TEST(AttrItemDataByteForm, FolderLoadDropsPasswordsAndTakesTheLockFromTheBuffer)
{
    FolderItemData source(L"A", nullptr);
    FillSample(source);
    source.legacyLock = 77;
    const std::vector<BYTE> bytes = Bytes(source);

    FolderItemData target(L"B", nullptr);
    target.passwords = std::make_unique<FolderPasswordList>();
    target.legacyLock = 5;
    EXPECT_EQ(target.LoadFromBuffer(bytes.data()), bytes.size());
    EXPECT_FALSE(target.HasPasswords());
    EXPECT_EQ(target.legacyLock, 77u);
    EXPECT_EQ(RecordText(target), RecordText(source));
}

TEST(AttrItemDataByteForm, CopyLevelsBetweenFolderAndFilterRecords)
{
    FilterItemData filter;
    FillSample(filter);
    FolderItemData folder(L"Docs", nullptr);
    folder.legacyLock = 9;
    folder.passwords = std::make_unique<FolderPasswordList>();

    // The filter's form has no lock value: the folder reads none rather than what lies past it.
    folder.CopyLevelsFrom(filter);
    EXPECT_EQ(RecordText(folder), L"3,1;2:2,3;300:1,0");
    EXPECT_EQ(folder.legacyLock, 0u);
    EXPECT_FALSE(folder.HasPasswords());

    FilterItemData back;
    back.SetLevels(8, 1, 1);
    back.CopyLevelsFrom(folder);
    EXPECT_EQ(RecordText(back), L"3,1;2:2,3;300:1,0");

    FilterItemData empty;
    back.CopyLevelsFrom(empty);
    EXPECT_TRUE(back.IsUnrestricted());
}

TEST(AttrItemDataTextForm, SizeCountsTheWholeTextAndCutsToTheBuffer)
{
    AttrItemData record;
    // Levels stored without a maximum are kept as given, so the default part can be longer
    // than three characters; the size must still cover it.
    record.SetLevels(0, 12, 200);
    record.SetLevels(65535, 3, 3);
    const std::wstring whole = L"12,200;65535:3,3";
    ASSERT_EQ(record.ToText(nullptr, 0), whole.size() + 1);
    std::vector<wchar_t> exact(whole.size() + 1, L'#');
    record.ToText(exact.data(), exact.size());
    EXPECT_EQ(std::wstring(exact.data()), whole);

    wchar_t small[5];
    EXPECT_EQ(record.ToText(small, std::size(small)), whole.size() + 1);
    EXPECT_STREQ(small, L"12,2");
}

TEST(AttrItemDataTextForm, RoundTripKeepsEntriesAndTheirOrder)
{
    AttrItemData record;
    record.SetLevels(0, 1, 3);
    record.SetLevels(9, 3, 0);
    record.SetLevels(2, 0, 2);
    record.SetLevels(5, 2, 1);
    AttrItemData copy;
    ASSERT_TRUE(copy.FromText(RecordText(record).c_str()));
    EXPECT_EQ(RecordText(copy), L"1,3;9:3,0;2:0,2;5:2,1");
}

struct TextCase
{
    const wchar_t* text;
    BOOL parsed;
    const wchar_t* record;  // the record's text form afterwards, parsed into a new record
};

const TextCase kTextCases[] = {
    {L"3,1;2:2,3", TRUE, L"3,1;2:2,3"},
    {L"3,1;", TRUE, L"3,1"},
    {L"0,0", TRUE, L"0,0"},
    {L"1,1;2:0,0", TRUE, L"1,1"},             // a 0/0 pair adds no entry
    {L"1,1;:2,3", TRUE, L"2,3"},              // an empty user id is the default entry
    {L"1,1;2:3,3;0005:1,0", TRUE, L"1,1;2:3,3;5:1,0"},
    {L"1,1;65535:1,1", TRUE, L"1,1;65535:1,1"},
    {L"3,1;2", FALSE, L"3,1"},                // parsed pairs stay
    {L"1,1;x:1,1", FALSE, L"1,1"},
    {L"1,1;2:1,9", FALSE, L"1,1"},
    {L"", FALSE, L"0,0"},
    {L"4,1", FALSE, L"0,0"},
    {L"1,", FALSE, L"0,0"},
    {L",1", FALSE, L"0,0"},
    {L"1;1", FALSE, L"0,0"},
    // A level above 3 with a valid first digit is malformed too.
    {L"12,1", FALSE, L"0,0"},
    {L"1,30", FALSE, L"0,0"},
    // A user id past 16 bits must not wrap round onto another user or the default entry.
    {L"1,1;65536:3,3", FALSE, L"1,1"},
    {L"1,1;65538:3,3", FALSE, L"1,1"},
    {L"1,1;99999999999999999999:3,3", FALSE, L"1,1"},
};

TEST(AttrItemDataTextForm, ParsesWellFormedTextsAndRefusesMalformedOnes)
{
    for (const TextCase& c : kTextCases)
    {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        AttrItemData record;
        EXPECT_EQ(record.FromText(c.text), c.parsed);
        EXPECT_EQ(RecordText(record), c.record);
    }
}

TEST(AttrItemDataTextForm, ParsingUpdatesExistingEntriesAndClampsToMaxima)
{
    AttrItemData record;
    record.SetLevels(4, 1, 1);
    record.SetLevels(6, 2, 2);
    record.SetMaxLevels(2, 0);
    ASSERT_TRUE(record.FromText(L"3,3;6:0,0;4:3,1"));
    EXPECT_EQ(RecordText(record), L"2,3;4:2,1");
    EXPECT_FALSE(record.FromText(nullptr));
}

}  // namespace

// The text form of a record with many users: written without rescanning what it has written,
// read with one index of the entries (a scan of the entries per pair, a rescan of the text or a
// copy of the list per entry comes back to the same memory again and again). A removal half-way
// and a user named twice show that the index keeps the effect of one SetLevels per pair.
TEST(AttrItemDataTextForm, LargeTextsWriteAndReadInLinearTime)
{
    auto text = [](int count) {
        std::wstring t = L"1,1";
        for (int i = 1; i <= count; ++i)
            t += L";" + std::to_wstring(i) + L":2,3";
        return t;
    };
    const std::wstring small = text(6000), large = text(48000);
    auto roundTrip = [&](int count) -> std::uint64_t {
        const std::wstring& source = count == 6000 ? small : large;
        qx::test::MemoryVisits visits;
        const wchar_t* watched = visits.Copy(source);
        AttrItemData record;
        EXPECT_TRUE(record.FromText(watched));
        std::vector<wchar_t> out(record.ToText(nullptr, 0));
        record.ToText(out.data(), out.size());
        EXPECT_EQ(out.size(), source.size() + 1);
        return visits.Visits();
    };
    // Eight times the entries: a rescan per entry gives about 8.
    EXPECT_LT(qx::test::PerItemGrowth(6000, 48000, roundTrip), 3.0);

    AttrItemData record;
    ASSERT_TRUE(record.FromText(L"0,0;5:1,1;6:2,2;5:0,0;7:3,3;5:3,1;6:1,3"));
    wchar_t out[64];
    record.ToText(out, 64);
    EXPECT_STREQ(out, L"0,0;6:1,3;7:3,3;5:3,1");
}
