#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"

namespace {

std::vector<BYTE> Sequence(int length)
{
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    std::iota(bytes.begin(), bytes.end(), BYTE{1});
    return bytes;
}

std::vector<std::wstring> Bodies(XmlTree& list)
{
    std::vector<std::wstring> bodies;
    POSITION pos = list.GetHeadPos();
    while (pos != nullptr)
        bodies.push_back(list.GetNextItem(pos)->GetBody());
    return bodies;
}

TEST(QXTreeHexData, KeyBlockIsFiveChunksThatReadBackOnlyAtTheirExactLength)
{
    const std::vector<BYTE> block = Sequence(kKeyBlockSize);
    QXTree list;
    AddKeyBlockData(&list, block.data());

    const std::vector<std::wstring> bodies = Bodies(list);
    ASSERT_EQ(bodies.size(), 5u);
    for (const std::wstring& body : bodies)
        EXPECT_EQ(body.size(), 32u);
    EXPECT_EQ(bodies[0].substr(0, 6), L"010203");
    EXPECT_STREQ(list.GetItemAt(list.GetHeadPos())->GetName(), kElemData);

    std::vector<BYTE> read(kKeyBlockSize, 0xEE);
    EXPECT_TRUE(ReadKeyBlockData(&list, read.data()));
    EXPECT_EQ(read, block);

    std::vector<BYTE> shorter(64);
    EXPECT_FALSE(QXTree::ReadHexData(&list, kElemData, shorter.data(), 64));  // a chunk left over

    QXTree four;
    QXTree::AddHexData(&four, kElemData, block.data(), 64);
    EXPECT_FALSE(ReadKeyBlockData(&four, read.data()));  // too few bytes
}

TEST(QXTreeHexData, ShortChunkIsAcceptedAndTheNextContinuesAfterIt)
{
    QXTree list;
    list.AddItem(L"Data", L"000102030405060708090A0B0C0D0E");  // 15 bytes
    list.AddItem(L"Other", L"F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF");  // the name does not matter
    std::vector<BYTE> read(31);
    ASSERT_TRUE(QXTree::ReadHexData(&list, kElemData, read.data(), 31));
    EXPECT_EQ(read[14], 0x0E);
    EXPECT_EQ(read[15], 0xF0);
    EXPECT_EQ(read[30], 0xFF);
}

TEST(QXTreeHexData, OverlongOrOverflowingChunksFailAndTheBufferIsZeroedFirst)
{
    QXTree overlong;
    overlong.AddItem(L"Data", L"000102030405060708090A0B0C0D0E0F1");  // 33 digits
    std::vector<BYTE> read(16, 0xEE);
    EXPECT_FALSE(QXTree::ReadHexData(&overlong, kElemData, read.data(), 16));

    const std::vector<BYTE> bytes = Sequence(32);
    QXTree list;
    QXTree::AddHexData(&list, kElemData, bytes.data(), 32);
    std::vector<BYTE> twenty(20, 0xEE);
    EXPECT_FALSE(QXTree::ReadHexData(&list, kElemData, twenty.data(), 20));  // 16 more do not fit in 4

    QXTree empty;
    EXPECT_FALSE(QXTree::ReadHexData(&empty, kElemData, read.data(), 16));
    EXPECT_EQ(read, std::vector<BYTE>(16, 0));
}

TEST(QXTreeHexData, PasswordTextTravelsAsEightChunksUnderItsElement)
{
    const std::vector<BYTE> cipher = Sequence(128);
    QXTree list;
    XmlTreeItem* password = QXTree::AddPasswordItem(&list, 1, L"");
    EXPECT_FALSE(QXTree::ReadPasswordData(&list, password, std::vector<BYTE>(128).data(), 128));  // no chunks yet

    QXTree::AddPasswordData(&list, password, cipher.data(), 128);
    ASSERT_NE(password->GetChild(), nullptr);
    EXPECT_EQ(password->GetChild()->GetCount(), 8);
    std::vector<BYTE> read(128);
    EXPECT_TRUE(QXTree::ReadPasswordData(&list, password, read.data(), 128));
    EXPECT_EQ(read, cipher);
}

}  // namespace
