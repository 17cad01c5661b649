#include "platform/core/GroupPolicy.h"
#include "platform/core/ProductKeys.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kPath[] = L"LDAP://CN={31B2F340-016D-11D2-945F-00C04FB984F9},CN=Policies|Default Domain Policy";

class PolicyObject : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override {
        RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeWrite);
        key.DelSubKey(L"GPO");
    }
};

TEST_F(PolicyObject, ValuesAndTheirEnabledFlagsLastAcrossOpens) {
    GPObj missing;
    EXPECT_FALSE(missing.Open(kPath, 1, 0)) << "never saved";

    GPObj write;
    ASSERT_TRUE(write.Open(kPath, 1, 1));
    const BYTE image[] = {1, 2, 3, 4, 5};
    const BYTE key[80] = {9};
    ASSERT_TRUE(write.SetBin(image, sizeof image, L"QX", 0));
    ASSERT_TRUE(write.SetBin(key, sizeof key, L"QXDATA", 0));
    ASSERT_TRUE(write.Save(1));

    GPObj read;
    ASSERT_TRUE(read.Open(kPath, 1, 0));
    EXPECT_FALSE(read.IsNotConfigured());
    int enabled = -1;
    EXPECT_EQ(read.GetBinSize(L"QX", &enabled), sizeof image);
    EXPECT_EQ(enabled, 0) << "state 2: disabled";
    BYTE back[8] = {};
    EXPECT_EQ(read.GetBin(L"QX", back, sizeof back), sizeof image);
    EXPECT_EQ(memcmp(back, image, sizeof image), 0);
    EXPECT_EQ(read.GetBinSize(L"QXDATA", &enabled), 80u);
    EXPECT_FALSE(read.SetBin(image, 1, L"QX", 1)) << "opened for reading";
    EXPECT_EQ(read.GetBinSize(L"Other", &enabled), 0u);
    EXPECT_EQ(enabled, 0);

    GPObj clear;
    ASSERT_TRUE(clear.Open(kPath, 1, 1));
    ASSERT_TRUE(clear.SetAllNotConfigured(1));
    ASSERT_TRUE(clear.Save(1));
    GPObj again;
    ASSERT_TRUE(again.Open(kPath, 1, 0));
    EXPECT_TRUE(again.IsNotConfigured());
    EXPECT_EQ(again.GetBinSize(L"QX", &enabled), 0u);

    GPObj other;
    EXPECT_FALSE(other.Open(L"LDAP://another", 1, 0)) << "objects are kept apart";
}

TEST_F(PolicyObject, EveryValueIsReadWhateverTheLengthOfItsName) {
    // Names listed before the image's, one at the old buffer's edge (with its ".Data" suffix, 256
    // characters) and one near the registry's own limit.
    const std::wstring names[] = {std::wstring(251, L'A'), std::wstring(16000, L'B')};
    GPObj write;
    ASSERT_TRUE(write.Open(kPath, 1, 1));
    const BYTE image[] = {1, 2, 3};
    for (const std::wstring& name : names)
        ASSERT_TRUE(write.SetBin(image, 1, name.c_str(), 1));
    ASSERT_TRUE(write.SetBin(image, sizeof image, L"QX", 1));
    ASSERT_TRUE(write.Save(1));

    GPObj read;
    ASSERT_TRUE(read.Open(kPath, 1, 0));
    int enabled = 0;
    EXPECT_EQ(read.GetBinSize(L"QX", &enabled), sizeof image) << "the value after the long names";
    EXPECT_EQ(enabled, 1);
    for (const std::wstring& name : names)
        EXPECT_EQ(read.GetBinSize(name.c_str(), &enabled), 1u) << name.size() << " characters";
}

} // namespace
