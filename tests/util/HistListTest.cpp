#include "platform/util/HistList.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const wchar_t kName[] = L"QXH64Test_History";

std::vector<std::wstring> Entries(const CSHistList& list)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetAt(i));
    return entries;
}

class HistListTest : public ::testing::Test
{
protected:
    void SetUp() override { RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(kName); }
    void TearDown() override { RegKey(CSHistList::kHistoryKey, RegKey::modeWrite).DelValue(kName); }
};

TEST_F(HistListTest, NewestFirstWithoutDuplicatesAndAtMostTheMaximum)
{
    CSHistList list;
    EXPECT_FALSE(list.Load(kName, 3));   // nothing stored yet
    list.Update(L"C:\\Data");
    list.Update(L"C:\\Work");
    list.Update(L"c:\\data\\", CSHistList::matchNoCase, CSHistList::matchAsPath);   // the same folder
    EXPECT_EQ((std::vector<std::wstring>{L"c:\\data\\", L"C:\\Work"}), Entries(list));
    list.Update(L"C:\\Work\\");   // exact rules: another text
    list.Update(L"D:\\");
    EXPECT_EQ((std::vector<std::wstring>{L"D:\\", L"C:\\Work\\", L"c:\\data\\"}), Entries(list));
    list.Update(L"");
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(nullptr, list.GetAt(3));

    ASSERT_TRUE(list.Store());
    CSHistList again;
    ASSERT_TRUE(again.Load(kName, 2));   // a smaller maximum keeps the newest
    EXPECT_EQ((std::vector<std::wstring>{L"D:\\", L"C:\\Work\\"}), Entries(again));

    again.RemoveAll();
    ASSERT_TRUE(again.Store());   // an empty history is removed
    EXPECT_FALSE(CSHistList().Load(kName));
}

TEST_F(HistListTest, DamagedStoredValuesReadSafely)
{
    RegKey key(CSHistList::kHistoryKey, RegKey::modeWrite);
    const wchar_t unterminated[] = {L'a', L'b'};   // no zero at all
    key.PutBin(kName, unterminated, sizeof unterminated, REG_MULTI_SZ);
    CSHistList list;
    EXPECT_TRUE(list.Load(kName));
    EXPECT_EQ((std::vector<std::wstring>{L"ab"}), Entries(list));
    key.PutString(kName, L"not a list");
    EXPECT_FALSE(list.Load(kName));
    EXPECT_EQ(0, list.GetCount());
}

} // namespace
