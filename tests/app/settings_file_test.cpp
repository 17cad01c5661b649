// The settings file moves the settings subtree between the registry and the disk, and neither a
// file that cannot be read nor a file that cannot be written loses settings.
#include "app/settings/SettingsFile.h"

#include "doc_test_support.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

using doctest_support::Exists;
using doctest_support::ReadBytes;
using doctest_support::ScratchFolder;
using doctest_support::WriteBytes;

namespace {

constexpr wchar_t kParent[] = L"Software\\Tavelor";
constexpr wchar_t kSubKey[] = L"QuorvexSettingsFileTest";

std::wstring SubKeyPath(const wchar_t* below = nullptr)
{
    std::wstring path = std::wstring(kParent) + L"\\" + kSubKey;
    if (below)
        path += std::wstring(L"\\") + below;
    return path;
}

void PutSetting(const wchar_t* below, const wchar_t* name, DWORD value)
{
    RegKey key(HKEY_CURRENT_USER, SubKeyPath(below).c_str(), RegKey::modeWrite);
    ASSERT_TRUE(key.IsReady());
    ASSERT_TRUE(key.PutDWORD(name, value));
}

// The value, or -1 when the key or the value is not there.
long long GetSetting(const wchar_t* below, const wchar_t* name)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SubKeyPath(below).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    DWORD value = 0, size = sizeof value, type = 0;
    const LONG error = ::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    return error == ERROR_SUCCESS ? static_cast<long long>(value) : -1;
}

bool SubKeyThere(const std::wstring& name)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, (std::wstring(kParent) + L"\\" + name).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        places.parentKey = kParent;
        places.subKey = kSubKey;
        places.installFolder = install.Path();
        places.defaultFolder = defaults.Path();
    }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        for (const wchar_t* suffix : {L"", L".importing", L".replaced"})
            ::RegDeleteTreeW(HKEY_CURRENT_USER, (SubKeyPath() + suffix).c_str());
    }

    // Settings written to the default folder's file by an export.
    void MakeFileWith(DWORD value)
    {
        PutSetting(L"Frame Window", L"Marker", value);
        ASSERT_TRUE(ExportSettingsFile(places, nullptr));
    }

    ScratchFolder install;
    ScratchFolder defaults;
    SettingsPlaces places;
};

TEST_F(SettingsFileTest, ExportMovesTheSubtreeToTheFileAndImportBringsItBack)
{
    PutSetting(nullptr, L"Top", 7);
    PutSetting(L"Control Bars\\Bar-0", L"Visible", 1);
    ASSERT_TRUE(ExportSettingsFile(places, nullptr));
    EXPECT_TRUE(Exists(defaults.File(L"Qvex.CFG")));
    EXPECT_FALSE(Exists(install.File(L"Qvex.CFG"))) << "exit writes into the default folder only";
    EXPECT_FALSE(SubKeyThere(kSubKey)) << "the subtree leaves the registry";

    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(7, GetSetting(nullptr, L"Top"));
    EXPECT_EQ(1, GetSetting(L"Control Bars\\Bar-0", L"Visible"));
    EXPECT_FALSE(SubKeyThere(std::wstring(kSubKey) + L".importing"));
    EXPECT_FALSE(SubKeyThere(std::wstring(kSubKey) + L".replaced"));
}

TEST_F(SettingsFileTest, ImportReplacesTheWholeSubtree)
{
    MakeFileWith(1);
    PutSetting(nullptr, L"OnlyInRegistry", 5);
    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(1, GetSetting(L"Frame Window", L"Marker"));
    EXPECT_EQ(-1, GetSetting(nullptr, L"OnlyInRegistry"));
}

TEST_F(SettingsFileTest, AnInstallFolderCopyComesFirstAndIsImportedOnce)
{
    MakeFileWith(1);   // the default folder's file
    PutSetting(L"Frame Window", L"Marker", 2);
    places.defaultFolder = install.Path();
    ASSERT_TRUE(ExportSettingsFile(places, nullptr));   // the installer's copy
    places.defaultFolder = defaults.Path();

    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker"));
    EXPECT_FALSE(Exists(install.File(L"Qvex.CFG")));
    EXPECT_TRUE(Exists(install.File(L"Qvex.CFG.old")));

    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(1, GetSetting(L"Frame Window", L"Marker")) << "then the default folder's file";
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadLeavesRegistryAndFileAsTheyWere)
{
    PutSetting(L"Frame Window", L"Marker", 3);
    const std::string damaged = "<?xml version=\"1.0\"?><Key Name=\"Quorvex";
    const std::string notRegistry = "<?xml version=\"1.0\"?>\r\n<Other Name=\"x\"/>\r\n";
    for (const std::string& bytes : {damaged, notRegistry, std::string()}) {
        WriteBytes(defaults.File(L"Qvex.CFG"), bytes);
        EXPECT_FALSE(ImportSettingsFile(places));
        EXPECT_EQ(3, GetSetting(L"Frame Window", L"Marker"));
        EXPECT_EQ(bytes, ReadBytes(defaults.File(L"Qvex.CFG")));
        EXPECT_FALSE(SubKeyThere(std::wstring(kSubKey) + L".importing"));
    }
}

TEST_F(SettingsFileTest, AFailedExportIsReportedAndKeepsTheSubtreeAndTheOldFile)
{
    MakeFileWith(1);
    const std::string before = ReadBytes(defaults.File(L"Qvex.CFG"));
    PutSetting(L"Frame Window", L"Marker", 2);
    // The temporary file's name is taken by a folder: the new file cannot be written.
    ASSERT_TRUE(::CreateDirectoryW(defaults.File(L"Qvex.CFG.new").c_str(), nullptr));

    int asked = 0;
    std::wstring askedPath;
    EXPECT_FALSE(ExportSettingsFile(places, [&](wchar_t* path) {
        ++asked;
        askedPath = path;
        return IDCANCEL;   // Ignore
    }));
    EXPECT_EQ(1, asked);
    EXPECT_EQ(defaults.File(L"Qvex.CFG"), askedPath);
    EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker")) << "the settings stay in the registry";
    EXPECT_EQ(before, ReadBytes(defaults.File(L"Qvex.CFG"))) << "the old file stays whole";

    // Retry with another place writes there.
    const std::wstring other = install.File(L"Elsewhere.CFG");
    EXPECT_TRUE(ExportSettingsFile(places, [&](wchar_t* path) {
        wcscpy(path, other.c_str());
        return IDOK;
    }));
    EXPECT_TRUE(Exists(other));
    EXPECT_FALSE(SubKeyThere(kSubKey));
    ::RemoveDirectoryW(defaults.File(L"Qvex.CFG.new").c_str());
}

TEST_F(SettingsFileTest, NothingToExportWritesNothing)
{
    EXPECT_FALSE(ExportSettingsFile(places, nullptr));
    EXPECT_FALSE(Exists(defaults.File(L"Qvex.CFG")));
    EXPECT_FALSE(ImportSettingsFile(places)) << "no file: nothing to import";
}

} // namespace
