#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every test works under its own key and removes it again.
class RegKeyTest : public ::testing::Test
{
protected:
    static constexpr const wchar_t* kParent = L"HKCU\\Software\\Tavelor";
    static constexpr const wchar_t* kTestKey = L"QXH64Test";
    void SetUp() override { RegKey(kParent, RegKey::modeWrite).DelSubKey(kTestKey); }
    void TearDown() override { RegKey(kParent, RegKey::modeWrite).DelSubKey(kTestKey); }
};

TEST_F(RegKeyTest, ValuesRoundTripThroughAWrittenKey)
{
    {
        RegKey key(kParent, kTestKey, RegKey::modeWrite);   // created when missing
        ASSERT_TRUE(key.IsReady());
        const WORD layout[] = {32966, 132, 0, 134};
        EXPECT_TRUE(key.PutBin(L"ToolBar", layout, sizeof layout));
        EXPECT_TRUE(key.PutDWORD(L"RCU", 7));
        EXPECT_TRUE(key.PutString(L"QXT", L"EN"));
    }
    RegKey key(L"HKEY_CURRENT_USER\\Software\\Tavelor\\QXH64Test");
    ASSERT_TRUE(key.IsReady());
    EXPECT_EQ(8u, key.GetBinSize(L"toolbar"));   // names compare without regard to case
    WORD back[4] = {};
    DWORD type = 0;
    EXPECT_EQ(8u, key.GetBin(L"ToolBar", back, sizeof back, &type));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
    EXPECT_EQ(32966, back[0]);
    EXPECT_EQ(134, back[3]);
    EXPECT_EQ(7u, key.GetDWORD(L"RCU"));
    EXPECT_EQ(L"EN", key.GetString(L"QXT"));

    // Absent values, wrong types and a buffer too small are refused, not half read.
    EXPECT_EQ(0u, key.GetBinSize(L"Missing"));
    EXPECT_EQ(5u, key.GetDWORD(L"Missing", 5));
    EXPECT_EQ(9u, key.GetDWORD(L"QXT", 9));
    WORD one[1];
    EXPECT_EQ(0u, key.GetBin(L"ToolBar", one, sizeof one));
    wchar_t shortText[2] = L"#";
    EXPECT_FALSE(key.GetString(L"QXT", shortText, 2));
    EXPECT_STREQ(L"", shortText);
}

TEST_F(RegKeyTest, DeletingValuesAndSubKeys)
{
    RegKey key(kParent, kTestKey, RegKey::modeWrite);
    ASSERT_TRUE(key.IsReady());
    key.PutDWORD(L"RCU", 1);
    EXPECT_TRUE(key.DelValue(L"RCU"));
    EXPECT_FALSE(key.HasValue(L"RCU"));
    EXPECT_FALSE(key.DelValue(L"RCU"));

    {
        RegKey deep(kParent, L"QXH64Test\\Settings\\Inner", RegKey::modeWrite);
        ASSERT_TRUE(deep.IsReady());
        deep.PutDWORD(L"x", 1);
    }
    EXPECT_TRUE(key.DelSubKey(L"Settings"));   // with everything below it
    EXPECT_FALSE(RegKey(kParent, L"QXH64Test\\Settings").IsReady());
    EXPECT_TRUE(key.DelSubKey(L"Settings"));   // not there any more: nothing to do

    // A key opened without creating it can still lose values (the start-up's clean-ups).
    key.PutDWORD(L"RCU", 1);
    RegKey opened(kParent, kTestKey);
    ASSERT_TRUE(opened.IsReady());
    EXPECT_EQ(1u, opened.GetDWORD(L"RCU"));
    EXPECT_TRUE(opened.DelValue(L"RCU"));
}

TEST_F(RegKeyTest, ReadingNeverCreatesAndBadPathsFail)
{
    EXPECT_FALSE(RegKey(kParent, kTestKey, RegKey::modeRead).IsReady());
    EXPECT_FALSE(RegKey(kParent, kTestKey).IsReady());
    EXPECT_FALSE(RegKey(L"HKXX\\Software").IsReady());
    EXPECT_FALSE(RegKey(nullptr).IsReady());
    RegKey notOpen;
    EXPECT_FALSE(notOpen.PutDWORD(L"x", 1));
    EXPECT_EQ(0u, notOpen.GetBinSize(L"x"));
    EXPECT_TRUE(RegKey(L"HKCLS").IsReady());   // the classes root by the product's own name
}

} // namespace
