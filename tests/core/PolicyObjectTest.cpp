#include "platform/core/GroupPolicy.h"
#include "platform/core/ProductKeys.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <vector>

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

// The object's store key, opened for writing, as another writer (or an older console) left it.
class StoreKeyLayout {
public:
    StoreKeyLayout() : key_(HKEY_LOCAL_MACHINE, GPObj::StoreKey(kPath).c_str(), RegKey::modeWrite) {}
    RegKey& Key() { return key_; }

private:
    RegKey key_;
};

void ExpectImage(const GPObj& object, const BYTE* image, DWORD size, int enabled) {
    int flag = -1;
    ASSERT_EQ(object.GetBinSize(L"QX", &flag), size);
    EXPECT_EQ(flag, enabled);
    std::vector<BYTE> back(size);
    EXPECT_EQ(object.GetBin(L"QX", back.data(), size), size);
    EXPECT_EQ(memcmp(back.data(), image, size), 0);
}

TEST_F(PolicyObject, AValueWithoutRoomForItsFlagCostsTheSaveNothing) {
    // "<name>.Data" at the registry's limit, listed before "QX": its "<name>.Enabled" cannot
    // exist, so it is no value of the object, and the image written after it must land.
    const BYTE old[] = {1, 2, 3, 4, 5, 6, 7, 8};
    {
        StoreKeyLayout store;
        ASSERT_TRUE(store.Key().PutDWORD(L"Configured", 1));
        ASSERT_TRUE(store.Key().PutBin((std::wstring(16378, L'A') + L".Data").c_str(), old, sizeof old));
        ASSERT_TRUE(store.Key().PutBin(L"QX.Data", old, sizeof old));
        ASSERT_TRUE(store.Key().PutDWORD(L"QX.Enabled", 1));
        ASSERT_TRUE(store.Key().PutBin(L"ZZ.Data", old, 4));
    }
    GPObj write;
    ASSERT_TRUE(write.Open(kPath, 1, 1));
    EXPECT_EQ(write.GetBinSize(std::wstring(16378, L'A').c_str(), nullptr), 0u);
    const BYTE image[] = {9, 8, 7};
    ASSERT_TRUE(write.SetBin(image, sizeof image, L"QX", 0));
    ASSERT_TRUE(write.Save(1));

    GPObj read;
    ASSERT_TRUE(read.Open(kPath, 1, 0));
    EXPECT_FALSE(read.IsNotConfigured());
    ExpectImage(read, image, sizeof image, 0);
    int enabled = -1;
    EXPECT_EQ(read.GetBinSize(L"ZZ", &enabled), 4u) << "the other values are kept";
    EXPECT_EQ(enabled, 0);
}

TEST_F(PolicyObject, NamesAreTakenOnlyWhenTheirFlagFitsTheStore) {
    const struct {
        size_t length;
        bool taken;
    } cases[] = {{16375, true}, {16376, false}, {16378, false}, {16383, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::wstring name(c.length, L'N');
        GPObj write;
        ASSERT_TRUE(write.Open(kPath, 1, 1));
        const BYTE byte = 1;
        EXPECT_EQ(write.SetBin(&byte, 1, name.c_str(), 1), c.taken ? TRUE : FALSE);
        ASSERT_TRUE(write.SetBin(&byte, 1, L"QX", 1));
        ASSERT_TRUE(write.Save(1));
        GPObj read;
        ASSERT_TRUE(read.Open(kPath, 1, 0));
        EXPECT_EQ(read.GetBinSize(name.c_str(), nullptr), c.taken ? 1u : 0u);
        EXPECT_EQ(read.GetBinSize(L"QX", nullptr), 1u);
    }
}

TEST_F(PolicyObject, ASaveCutShortLeavesTheFormerObjectReadable) {
    const BYTE former[] = {1, 1, 1};
    {
        GPObj write;
        ASSERT_TRUE(write.Open(kPath, 1, 1));
        ASSERT_TRUE(write.SetBin(former, sizeof former, L"QX", 1));
        ASSERT_TRUE(write.Save(1));
    }
    // Ended between its two renames: the new values beside, the former key under its second name.
    const std::wstring store = GPObj::StoreKey(kPath);
    const size_t slash = store.rfind(L'\\');
    {
        RegKey parent(HKEY_LOCAL_MACHINE, store.substr(0, slash).c_str(), RegKey::modeWrite);
        const std::wstring name = store.substr(slash + 1);
        ASSERT_TRUE(parent.RenameSubKey(name.c_str(), (name + L".replaced").c_str()));
        RegKey half(parent.GetHandle(), (name + L".saving").c_str(), RegKey::modeWrite);
        ASSERT_TRUE(half.PutBin(L"QX.Data", "\2", 1));
    }
    GPObj read;
    ASSERT_TRUE(read.Open(kPath, 1, 0));
    ExpectImage(read, former, sizeof former, 1);

    // The next save starts from the former object and leaves one key behind.
    GPObj write;
    ASSERT_TRUE(write.Open(kPath, 1, 1));
    ExpectImage(write, former, sizeof former, 1);
    const BYTE image[] = {4, 4};
    ASSERT_TRUE(write.SetBin(image, sizeof image, L"QX", 1));
    ASSERT_TRUE(write.Save(1));
    GPObj again;
    ASSERT_TRUE(again.Open(kPath, 1, 0));
    ExpectImage(again, image, sizeof image, 1);
    RegKey parent(HKEY_LOCAL_MACHINE, store.substr(0, slash).c_str(), RegKey::modeRead);
    DWORD subKeys = 0;
    ASSERT_EQ(::RegQueryInfoKeyW(parent.GetHandle(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 1u);
}

} // namespace
