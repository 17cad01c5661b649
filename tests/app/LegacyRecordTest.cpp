#include <gtest/gtest.h>

#include <vector>
#include "app/records/AttrItemData.h"
#include "app/records/FilterItemData.h"
#include "app/records/FolderItemData.h"
#include "app/records/LegacyArchiveVersion.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/MemFile.h"

namespace {

constexpr BYTE kSentinel = 0x5A;

// Reads a record from the bytes of a legacy archive of the given version, then checks that
// exactly the record's bytes were taken: the sentinel after them comes next.
class LegacyRecordTest : public testing::Test
{
protected:
    void TearDown() override { SetLegacyArchiveVersion(0); }

    void Read(AttrItemData& record, WORD version, std::vector<BYTE> bytes)
    {
        SetLegacyArchiveVersion(version);
        bytes.push_back(kSentinel);
        CMemFile file;
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        record.Serialize(ar);
        BYTE next = 0;
        ar >> next;
        EXPECT_EQ(next, kSentinel) << "the record took the wrong number of bytes";
    }

    static std::wstring Text(const AttrItemData& record)
    {
        wchar_t text[128];
        record.ToText(text, std::size(text));
        return text;
    }
};

// Default 3/1, user 2 read-only and hidden, user 5 with 0/0 (adds nothing).
const std::vector<BYTE> kLevels = {0x03, 0x01, 0x02, 0x00, 0x02, 0x03, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00};

std::vector<BYTE> Join(std::initializer_list<std::vector<BYTE>> parts)
{
    std::vector<BYTE> all;
    for (const std::vector<BYTE>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(LegacyRecordTest, OldArchiveHoldsOnlyTheLevels)
{
    AttrItemData record;
    Read(record, 1032, kLevels);
    EXPECT_EQ(Text(record), L"3,1;2:2,3");

    FolderItemData folder(L"Docs", nullptr);
    Read(folder, 1025, kLevels);
    EXPECT_EQ(folder.legacyLock, 0u);
    EXPECT_EQ(folder.reserved2.size(), 8u);
}

TEST_F(LegacyRecordTest, NewerArchiveAddsReservedBlocksAndTheFolderLock)
{
    AttrItemData record;
    Read(record, 1033, Join({kLevels, {0x02, 0x00, 0x00, 0x00, 0xAB, 0xCD}}));
    EXPECT_EQ(Text(record), L"3,1;2:2,3");
    ASSERT_EQ(record.reserved.size(), 2u);
    EXPECT_EQ(record.reserved.data()[1], 0xCD);

    // A reserved block shorter than 8 bytes is kept and padded with zeros.
    FolderItemData folder(L"Docs", nullptr);
    Read(folder, 1040, Join({kLevels, {0x00, 0x00, 0x00, 0x00},
                             {0x44, 0x33, 0x22, 0x11},
                             {0x03, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC}}));
    EXPECT_EQ(folder.legacyLock, 0x11223344u);
    ASSERT_EQ(folder.reserved2.size(), 8u);
    EXPECT_EQ(std::vector<BYTE>(folder.reserved2.data(), folder.reserved2.data() + 8),
              (std::vector<BYTE>{0xAA, 0xBB, 0xCC, 0, 0, 0, 0, 0}));

    FilterItemData filter;
    Read(filter, 1033, Join({kLevels, {0x00, 0x00, 0x00, 0x00}, {0x01, 0x00, 0x00, 0x00, 0x77}}));
    EXPECT_EQ(Text(filter), L"3,1;2:2,3");
    ASSERT_EQ(filter.reserved2.size(), 1u);
    EXPECT_EQ(filter.reserved2.data()[0], 0x77);
}

TEST_F(LegacyRecordTest, TruncatedRecordEndsInTheArchiveException)
{
    SetLegacyArchiveVersion(1033);
    const BYTE bytes[] = {0x03, 0x01, 0x02, 0x00, 0x02};
    CMemFile file;
    file.Write(bytes, sizeof(bytes));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    AttrItemData record;
    int cause = -1;
    try
    {
        record.Serialize(ar);
    }
    catch (CArchiveException* e)
    {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
}

TEST_F(LegacyRecordTest, StoringWritesNothing)
{
    SetLegacyArchiveVersion(1040);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        FolderItemData folder(L"Docs", nullptr);
        folder.SetLevels(0, 3, 3);
        folder.Serialize(ar);
    }
    EXPECT_EQ(file.GetLength(), 0u);
}

}  // namespace
