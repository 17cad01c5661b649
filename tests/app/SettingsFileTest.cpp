// The settings file moves the settings subtree between the registry and the disk, and neither a
// file that cannot be read nor a file that cannot be written loses settings.
#include "app/settings/SettingsFile.h"
#include "app/startup/XmlParserAhead.h"

#include "doc_test_support.h"
#include "platform/core/RegTree.h"
#include "platform/core/TreeFile.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
        RegKey parent(HKEY_CURRENT_USER, kParent, RegKey::modeWrite);
        parent.DelValue((std::wstring(kSubKey) + L".kept").c_str());
    }

    // Settings written to the default folder's file by an export.
    void MakeFileWith(DWORD value)
    {
        PutSetting(L"Frame Window", L"Marker", value);
        ASSERT_TRUE(ExportSettingsFile(places, nullptr));
    }

    // The installer's copy in the install folder, holding that value.
    void MakeInstallCopyWith(DWORD value)
    {
        PutSetting(L"Frame Window", L"Marker", value);
        places.defaultFolder = install.Path();
        ASSERT_TRUE(ExportSettingsFile(places, nullptr));
        places.defaultFolder = defaults.Path();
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

TEST_F(SettingsFileTest, AfterTheParserWasLoadedAheadOnAThreadThatHasEndedTheImportReadsTheFile)
{
    PutSetting(nullptr, L"Top", 9);
    ASSERT_TRUE(ExportSettingsFile(places, nullptr));
    LoadXmlParserAhead();
    WaitForXmlParserAhead();
    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(9, GetSetting(nullptr, L"Top"));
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
    MakeInstallCopyWith(2);

    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker"));
    EXPECT_FALSE(Exists(install.File(L"Qvex.CFG")));
    EXPECT_TRUE(Exists(install.File(L"Qvex.CFG.old")));

    // After an exit, the next start takes the default folder's file, which the exit wrote.
    PutSetting(L"Frame Window", L"Marker", 3);
    ASSERT_TRUE(ExportSettingsFile(places, nullptr));
    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(3, GetSetting(L"Frame Window", L"Marker"));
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

TEST_F(SettingsFileTest, AFileWithAKeyNameThatHoldsABackslashIsNotImported)
{
    PutSetting(L"Frame Window", L"Marker", 3);
    RegXmlTree tree;
    XmlTreeItem* top = tree.AddItem(L"Key");
    top->SetAttrib(L"Name", kSubKey);
    XmlTreeItem* nested = tree.AddSubTree(top)->AddItem(L"Key");
    nested->SetAttrib(L"Name", L"Frame Window\\Nested");
    XmlTreeItem* value = tree.AddSubTree(nested)->AddItem(L"Value", L"9");
    value->SetAttrib(L"Name", L"Marker");
    value->SetAttribUInt(L"Type", REG_DWORD);
    ASSERT_TRUE(WriteTreeToFile(&tree, defaults.File(L"Qvex.CFG").c_str(), 2));

    EXPECT_FALSE(ImportSettingsFile(places));
    EXPECT_EQ(3, GetSetting(L"Frame Window", L"Marker"));
    EXPECT_EQ(-1, GetSetting(L"Frame Window\\Nested", L"Marker")) << "no key made of the name's parts";
    EXPECT_FALSE(SubKeyThere(std::wstring(kSubKey) + L".importing"));
}

TEST_F(SettingsFileTest, AFailedExportKeepsTheSettingsForTheNextStart)
{
    MakeFileWith(1);
    const std::string before = ReadBytes(defaults.File(L"Qvex.CFG"));
    const auto blockDefaultFile = [&](bool blocked) {
        // The temporary file's name taken by a folder: the default folder's file cannot be written.
        if (blocked)
            ASSERT_TRUE(::CreateDirectoryW(defaults.File(L"Qvex.CFG.new").c_str(), nullptr));
        else
            ::RemoveDirectoryW(defaults.File(L"Qvex.CFG.new").c_str());
    };
    const std::wstring other = install.File(L"Elsewhere.CFG");
    struct Case {
        const char* what;
        std::function<int(wchar_t*)> answer;
    };
    const Case cases[] = {
        {"Ignore", [](wchar_t*) { return IDCANCEL; }},
        {"Retry to another file", [&](wchar_t* path) {
             wcscpy_s(path, MAX_PATH, other.c_str());
             return IDOK;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutSetting(L"Frame Window", L"Marker", 2);
        blockDefaultFile(true);
        std::vector<std::wstring> asked;
        EXPECT_FALSE(ExportSettingsFile(places, [&](wchar_t* path) {
            asked.push_back(path);
            return c.answer(path);
        }));
        blockDefaultFile(false);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], defaults.File(L"Qvex.CFG"));
        EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker")) << "the settings stay in the registry";
        EXPECT_EQ(before, ReadBytes(defaults.File(L"Qvex.CFG"))) << "the old file stays whole";

        // The next start reads the default folder's file, which is stale: the registry wins.
        EXPECT_FALSE(ImportSettingsFile(places));
        EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker"));

        // The next exit that can write the file moves the settings there, and the start after
        // takes them from it again.
        ASSERT_TRUE(ExportSettingsFile(places, nullptr));
        EXPECT_FALSE(SubKeyThere(kSubKey));
        ASSERT_TRUE(ImportSettingsFile(places));
        EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker"));
        MakeFileWith(1);
    }
    EXPECT_TRUE(Exists(other)) << "Retry wrote the copy it was given";
}

TEST_F(SettingsFileTest, AnExitThatWritesTheFileTheNextStartReadsRemovesTheSubtree)
{
    // A Retry that names the default folder's file again, once it can be written.
    PutSetting(L"Frame Window", L"Marker", 4);
    ASSERT_TRUE(::CreateDirectoryW(defaults.File(L"Qvex.CFG.new").c_str(), nullptr));
    EXPECT_TRUE(ExportSettingsFile(places, [&](wchar_t*) {
        ::RemoveDirectoryW(defaults.File(L"Qvex.CFG.new").c_str());
        return IDOK;
    }));
    EXPECT_FALSE(SubKeyThere(kSubKey));
    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(4, GetSetting(L"Frame Window", L"Marker"));

    // With an install-folder copy in place, the next start reads that one: the default folder's
    // file written at exit does not hold what it reads, so the subtree stays.
    MakeInstallCopyWith(4);
    PutSetting(L"Frame Window", L"Marker", 5);
    EXPECT_FALSE(ExportSettingsFile(places, nullptr));
    EXPECT_EQ(5, GetSetting(L"Frame Window", L"Marker"));
}

TEST_F(SettingsFileTest, TheInstallersSettingsOutliveAStartThatEndsEarly)
{
    MakeFileWith(1);   // the default folder's file, older
    MakeInstallCopyWith(2);
    ASSERT_TRUE(ImportSettingsFile(places));
    EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker"));

    // That start ended before its exit wrote the settings: the next start keeps them.
    EXPECT_FALSE(ImportSettingsFile(places));
    EXPECT_EQ(2, GetSetting(L"Frame Window", L"Marker"));
}

TEST_F(SettingsFileTest, NothingToExportWritesNothing)
{
    EXPECT_FALSE(ExportSettingsFile(places, nullptr));
    EXPECT_FALSE(Exists(defaults.File(L"Qvex.CFG")));
    EXPECT_FALSE(ImportSettingsFile(places)) << "no file: nothing to import";
}

} // namespace
