#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include "tests/common/Allocations.h"
#include "tests/common/Growth.h"
#include "kit/helpers/ReservedArchive.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/MemFile.h"

namespace {

std::vector<BYTE> Stored(const Reserved& block)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteReserved(ar, block);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Reads a block from the bytes; returns the archive exception's cause, or -1 when none came.
int Load(const std::vector<BYTE>& bytes, Reserved& block)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try
    {
        ReadReserved(ar, block);
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(ReservedArchive, CountThenBytes)
{
    Reserved three;
    const BYTE bytes[] = {0xB1, 0xB2, 0xB3};
    three.Assign(bytes, 3);
    EXPECT_EQ(Stored(three), (std::vector<BYTE>{0x03, 0x00, 0x00, 0x00, 0xB1, 0xB2, 0xB3}));
    EXPECT_EQ(Stored(Reserved()), (std::vector<BYTE>{0x00, 0x00, 0x00, 0x00}));
}

TEST(ReservedArchive, ReadReplacesTheBlock)
{
    Reserved block;
    block.Alloc(10);
    EXPECT_EQ(Load({0x02, 0x00, 0x00, 0x00, 0x10, 0x20}, block), -1);
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(block.data()[0], 0x10);
    EXPECT_EQ(block.data()[1], 0x20);

    EXPECT_EQ(Load({0x00, 0x00, 0x00, 0x00}, block), -1);
    EXPECT_TRUE(block.empty());
}

TEST(ReservedArchive, ABlockOfManyReadStepsComesBackWhole)
{
    std::vector<BYTE> content(200000);
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<BYTE>(i * 7 + i / 251);
    Reserved large;
    large.Assign(content.data(), content.size());
    Reserved block;
    EXPECT_EQ(Load(Stored(large), block), -1);
    ASSERT_EQ(block.size(), content.size());
    EXPECT_TRUE(std::equal(content.begin(), content.end(), block.data()));
}

TEST(ReservedArchive, CountPastTheEndOfTheArchiveIsMalformed)
{
    // A damaged count of about 4 GB over a few bytes: refused, not allocated.
    Reserved block;
    block.Alloc(4);
    EXPECT_EQ(Load({0xF0, 0xFF, 0xFF, 0xFF, 0x01, 0x02}, block), CArchiveException::endOfFile);
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(Load({0x05, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04}, block), CArchiveException::endOfFile);
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(Load({0x05, 0x00}, block), CArchiveException::endOfFile);  // not even a count
}

}  // namespace

// Large blocks read with work proportional to their size: the block grows by doubling, so what
// has been read is copied a few times at most, not once per step (the bytes allocated are the
// bytes copied).
TEST(ReservedArchive, LargeBlocksReadInLinearTime)
{
    std::vector<BYTE> large(4 + 8 * 1024 * 1024, 0x5A);
    auto load = [&](int megabytes) -> std::uint64_t {
        const DWORD count = static_cast<DWORD>(megabytes) * 1024 * 1024;
        std::vector<BYTE> bytes(large.begin(), large.begin() + 4 + count);
        std::memcpy(bytes.data(), &count, 4);
        Reserved block;
        const qx::test::AllocationCount allocations;
        EXPECT_EQ(Load(bytes, block), -1);
        EXPECT_EQ(block.size(), count);
        return allocations.Bytes();
    };
    EXPECT_LT(qx::test::PerItemGrowth(1, 8, load), 3.0);
}
