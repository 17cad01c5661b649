// The product's state in a managed policy object, and what the writer stores in each state.
#include "app/gpo/GpoDeployment.h"

#include "platform/core/GroupPolicy.h"
#include "platform/core/KeyPassword.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kPath[] = L"LDAP://CN={31B2F340-016D-11D2-945F-00C04FB984F9},DC=test|Quorvex test policy";

void DeleteObject()
{
    const std::wstring key = GPObj::StoreKey(kPath);
    ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
}

// An object holding only the values given, saved to the store.
void SaveObject(const std::vector<std::pair<const wchar_t*, int>>& values)
{
    DeleteObject();
    GPObj object;
    ASSERT_TRUE(object.Open(kPath, 1, 1));
    const BYTE data[4] = {1, 2, 3, 4};
    for (const auto& [name, enabled] : values)
        ASSERT_TRUE(object.SetBin(data, sizeof data, name, enabled));
    ASSERT_TRUE(object.Save(1));
}

std::vector<BYTE> Value(const wchar_t* name, int* enabled)
{
    GPObj object;
    std::vector<BYTE> data;
    *enabled = -1;
    if (!object.Open(kPath, 1, 0))
        return data;
    data.resize(object.GetBinSize(name, enabled));
    if (!data.empty())
        object.GetBin(name, data.data(), static_cast<DWORD>(data.size()));
    return data;
}

KEY_PW_DATA_EX g_testKey = {};

GpoImageCompiler ImageOf(std::vector<BYTE> bytes, int* calls)
{
    return [bytes, calls](BYTE** image, DWORD* size) {
        ++*calls;
        *image = new BYTE[bytes.size()];
        std::memcpy(*image, bytes.data(), bytes.size());
        *size = static_cast<DWORD>(bytes.size());
        return true;
    };
}

class GpoDeploymentTest : public ::testing::Test {
protected:
    void SetUp() override { DeleteObject(); }
    void TearDown() override { DeleteObject(); }
};

TEST_F(GpoDeploymentTest, StateReadFromTheObject)
{
    EXPECT_EQ(kGpoNotConfigured, ReadGpoState(kPath)) << "an object never saved cannot be opened";
    EXPECT_EQ(kGpoNotConfigured, ReadGpoState(L"")) << "no object";

    SaveObject({{L"QX", 1}});
    EXPECT_EQ(kGpoEnabled, ReadGpoState(kPath));
    SaveObject({{L"QX", 0}});
    EXPECT_EQ(kGpoDisabled, ReadGpoState(kPath));
    SaveObject({{L"QXDATA", 1}});
    EXPECT_EQ(kGpoDisabled, ReadGpoState(kPath)) << "a configured object without the image";
    GPObj object;
    ASSERT_TRUE(object.Open(kPath, 1, 1));
    ASSERT_TRUE(object.SetAllNotConfigured(1));
    ASSERT_TRUE(object.Save(1));
    EXPECT_EQ(kGpoNotConfigured, ReadGpoState(kPath));
}

TEST_F(GpoDeploymentTest, EnabledAndDisabledStoreTheImageAndTheEncipheredKeyBlock)
{
    ASSERT_TRUE(qx::core::CreateKeyBlock(&g_testKey.kpwd));
    wcscpy(g_testKey.password, L"Master password 1");
    SetKeyPW(&g_testKey);
    for (int state : {kGpoEnabled, kGpoDisabled}) {
        int calls = 0;
        EXPECT_EQ(GpoFailure::None, WriteImageToGpo(kPath, state, ImageOf({9, 8, 7, 6, 5}, &calls)));
        EXPECT_EQ(1, calls);
        int enabled = -1;
        EXPECT_EQ((std::vector<BYTE>{9, 8, 7, 6, 5}), Value(L"QX", &enabled));
        EXPECT_EQ(state == kGpoEnabled ? 1 : 0, enabled);
        const std::vector<BYTE> key = Value(L"QXDATA", &enabled);
        ASSERT_EQ(sizeof(KPWD), key.size());
        EXPECT_EQ(state == kGpoEnabled ? 1 : 0, enabled);
        KPWD deciphered = {};
        ASSERT_TRUE(dkpwd(reinterpret_cast<const KPWD*>(key.data()), g_testKey.password, &deciphered))
            << "the enciphered block, which the master password opens";
        EXPECT_EQ(0, std::memcmp(&deciphered, &g_testKey.kpwd, sizeof deciphered));
        EXPECT_NE(0, std::memcmp(key.data(), &g_testKey.kpwd, sizeof(KPWD))) << "never the plain key block";
        EXPECT_EQ(state, ReadGpoState(kPath));
    }
    ClearKeyPW();
}

TEST_F(GpoDeploymentTest, NotConfiguredMarksEveryValueNotConfiguredAndCompilesNothing)
{
    SaveObject({{L"QX", 1}, {L"QXDATA", 1}, {L"QXEXTRA", 0}});
    int calls = 0;
    EXPECT_EQ(GpoFailure::None, WriteImageToGpo(kPath, kGpoNotConfigured, ImageOf({1}, &calls)));
    EXPECT_EQ(0, calls) << "no image is built";
    for (const wchar_t* name : {L"QX", L"QXDATA", L"QXEXTRA"}) {
        int enabled = -1;
        EXPECT_TRUE(Value(name, &enabled).empty()) << testing::PrintToString(name);
    }
    EXPECT_EQ(kGpoNotConfigured, ReadGpoState(kPath));
}

TEST_F(GpoDeploymentTest, NoImageCompiledWritesNothing)
{
    SaveObject({{L"QX", 1}});
    const GpoImageCompiler nothing = [](BYTE**, DWORD*) { return false; };
    EXPECT_EQ(GpoFailure::None, WriteImageToGpo(kPath, kGpoDisabled, nothing));
    EXPECT_EQ(kGpoEnabled, ReadGpoState(kPath)) << "the object is not saved";
}

// A policy object that records the calls made on it and fails the one it is told to.
class RecordingObject : public GpoObject {
public:
    std::wstring failOn;
    bool notConfigured = false;
    DWORD imageSize = 4;
    int imageEnabled = 1;
    mutable std::vector<std::wstring> calls;

    BOOL Open(const wchar_t*, int scope, int flag) override
    {
        return Note(L"Open " + std::to_wstring(scope) + L"," + std::to_wstring(flag));
    }
    BOOL IsNotConfigured() const override
    {
        calls.push_back(L"IsNotConfigured");
        return notConfigured;
    }
    DWORD GetBinSize(const wchar_t* name, int* enabled) const override
    {
        calls.push_back(std::wstring(L"GetBinSize ") + name);
        *enabled = imageSize ? imageEnabled : 0;
        return imageSize;
    }
    BOOL SetBin(const void*, DWORD size, const wchar_t* name, int enabled) override
    {
        return Note(std::wstring(L"SetBin ") + name + L" " + std::to_wstring(size) + L"," + std::to_wstring(enabled));
    }
    BOOL SetAllNotConfigured(int scope) override { return Note(L"SetAllNotConfigured " + std::to_wstring(scope)); }
    BOOL Save(int scope) override { return Note(L"Save " + std::to_wstring(scope)); }

private:
    BOOL Note(std::wstring call)
    {
        const bool fail = !failOn.empty() && call.rfind(failOn, 0) == 0;
        calls.push_back(std::move(call));
        return fail ? FALSE : TRUE;
    }
};

std::wstring Joined(const std::vector<std::wstring>& calls)
{
    std::wstring all;
    for (const std::wstring& call : calls)
        all += (all.empty() ? L"" : L" | ") + call;
    return all;
}

TEST(GpoStateMatrix, ReadTakesTheImagesEnabledFlag)
{
    struct Case {
        const wchar_t* failOn;
        bool notConfigured;
        DWORD imageSize;
        int imageEnabled;
        int state;
    } cases[] = {
        {L"Open", false, 4, 1, kGpoNotConfigured},   // the object cannot be opened
        {L"", true, 4, 1, kGpoNotConfigured},        // not configured
        {L"", false, 4, 1, kGpoEnabled},
        {L"", false, 4, 0, kGpoDisabled},
        {L"", false, 0, 0, kGpoDisabled},            // configured, but the image is missing
    };
    for (const Case& c : cases) {
        RecordingObject object;
        object.failOn = c.failOn;
        object.notConfigured = c.notConfigured;
        object.imageSize = c.imageSize;
        object.imageEnabled = c.imageEnabled;
        EXPECT_EQ(c.state, ReadGpoState(object, kPath)) << Joined(object.calls);
        EXPECT_EQ(L"Open 1,0", object.calls.front());
    }
}

TEST(GpoWriterCalls, EachStateMakesItsCallsAndReportsTheFirstFailure)
{
    ASSERT_TRUE(qx::core::CreateKeyBlock(&g_testKey.kpwd));
    wcscpy(g_testKey.password, L"Master password 1");
    SetKeyPW(&g_testKey);
    struct Case {
        int state;
        const wchar_t* failOn;
        GpoFailure result;
        const wchar_t* calls;
    } cases[] = {
        {kGpoEnabled, L"", GpoFailure::None, L"Open 1,1 | SetBin QX 3,1 | SetBin QXDATA 80,1 | Save 1"},
        {kGpoDisabled, L"", GpoFailure::None, L"Open 1,1 | SetBin QX 3,0 | SetBin QXDATA 80,0 | Save 1"},
        {kGpoNotConfigured, L"", GpoFailure::None, L"Open 1,1 | SetAllNotConfigured 1 | Save 1"},
        {kGpoEnabled, L"Open", GpoFailure::Open, L"Open 1,1"},
        {kGpoNotConfigured, L"Open", GpoFailure::Open, L"Open 1,1"},
        {kGpoNotConfigured, L"SetAll", GpoFailure::Write, L"Open 1,1 | SetAllNotConfigured 1"},
        {kGpoEnabled, L"SetBin QX ", GpoFailure::Write, L"Open 1,1 | SetBin QX 3,1"},
        {kGpoEnabled, L"SetBin QXDATA", GpoFailure::Write, L"Open 1,1 | SetBin QX 3,1 | SetBin QXDATA 80,1"},
        {kGpoEnabled, L"Save", GpoFailure::Save, L"Open 1,1 | SetBin QX 3,1 | SetBin QXDATA 80,1 | Save 1"},
        {kGpoNotConfigured, L"Save", GpoFailure::Save, L"Open 1,1 | SetAllNotConfigured 1 | Save 1"},
    };
    for (const Case& c : cases) {
        RecordingObject object;
        object.failOn = c.failOn;
        int compiled = 0;
        EXPECT_EQ(c.result, WriteImageToGpo(object, kPath, c.state, ImageOf({1, 2, 3}, &compiled)))
            << Joined(object.calls);
        EXPECT_EQ(c.calls, Joined(object.calls));
    }
    ClearKeyPW();

    RecordingObject object;
    int compiled = 0;
    EXPECT_EQ(GpoFailure::None, WriteImageToGpo(object, kPath, kGpoEnabled, ImageOf({1}, &compiled)));
    EXPECT_EQ(L"Open 1,1 | SetBin QX 1,1 | Save 1", Joined(object.calls))
        << "without a key password the key block is left out";
}

} // namespace
