// The application's profile in the registry, the recent-file list kept there, and the standard
// command-line parsing.
#include <gtest/gtest.h>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

constexpr wchar_t kMaker[] = L"QxClassLibProfileTest";

class Profile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kMaker).c_str());
        app.SetRegistryKey(kMaker);
    }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kMaker).c_str()); }

    bool KeyExists(const std::wstring& below)
    {
        HKEY key = nullptr;
        std::wstring path = std::wstring(L"Software\\") + kMaker + L"\\ClassLibWindowsTests" + below;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        ::RegCloseKey(key);
        return true;
    }

    qx::test::TestApp app;
};

TEST_F(Profile, ValuesRoundTripUnderMakerAndApplication)
{
    EXPECT_TRUE(app.WriteProfileInt(L"Frame Window", L"Left", -120));
    EXPECT_TRUE(app.WriteProfileString(L"Settings", L"Name", L"Quorvex"));
    BYTE bytes[] = {1, 0, 0xFF, 7};
    EXPECT_TRUE(app.WriteProfileBinary(L"Settings", L"Blob", bytes, sizeof bytes));

    EXPECT_EQ(static_cast<int>(app.GetProfileInt(L"Frame Window", L"Left", 0)), -120);
    EXPECT_STREQ(app.GetProfileString(L"Settings", L"Name"), L"Quorvex");
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app.GetProfileBinary(L"Settings", L"Blob", &data, &size));
    ASSERT_EQ(size, sizeof bytes);
    EXPECT_EQ(std::memcmp(data, bytes, size), 0);
    delete[] data;
    EXPECT_TRUE(KeyExists(L"\\Frame Window")) << "HKCU\\Software\\<maker>\\<application>\\<section>";
}

TEST_F(Profile, MissingOrMistypedValuesGiveTheDefault)
{
    app.WriteProfileString(L"Settings", L"Text", L"12");
    EXPECT_EQ(app.GetProfileInt(L"Settings", L"Text", 5), 5u) << "a string is not an integer";
    EXPECT_EQ(app.GetProfileInt(L"Nowhere", L"Value", 9), 9u);
    EXPECT_STREQ(app.GetProfileString(L"Nowhere", L"Value", L"fallback"), L"fallback");
    LPBYTE data = reinterpret_cast<LPBYTE>(1);
    UINT size = 1;
    EXPECT_FALSE(app.GetProfileBinary(L"Nowhere", L"Blob", &data, &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(KeyExists(L"\\Nowhere")) << "reading creates nothing";
}

TEST_F(Profile, NullValueDeletesTheEntryAndNullEntryTheSection)
{
    app.WriteProfileString(L"Settings", L"A", L"1");
    app.WriteProfileString(L"Settings", L"B", L"2");
    EXPECT_TRUE(app.WriteProfileString(L"Settings", L"A", nullptr));
    EXPECT_STREQ(app.GetProfileString(L"Settings", L"A", L"gone"), L"gone");
    EXPECT_STREQ(app.GetProfileString(L"Settings", L"B"), L"2");
    EXPECT_TRUE(app.WriteProfileString(L"Settings", nullptr, nullptr));
    EXPECT_FALSE(KeyExists(L"\\Settings"));
}

TEST_F(Profile, RecentFilesKeepTheNewestFirstAcrossRuns)
{
    app.LoadStdProfileSettings(3);
    for (const wchar_t* path : {L"C:\\a.QX", L"C:\\b.QX", L"C:\\c.QX", L"C:\\B.qx", L"C:\\d.QX"})
        app.AddToRecentFileList(path);
    app.SaveStdProfileSettings();

    EXPECT_STREQ(app.GetProfileString(L"Recent File List", L"File1"), L"C:\\d.QX");
    EXPECT_STREQ(app.GetProfileString(L"Recent File List", L"File2"), L"C:\\B.qx") << "a repeated file moves up";
    EXPECT_STREQ(app.GetProfileString(L"Recent File List", L"File3"), L"C:\\c.QX");
    EXPECT_STREQ(app.GetProfileString(L"Recent File List", L"File4", L"none"), L"none");

    app.LoadStdProfileSettings(3);   // as the next run does
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    EXPECT_STREQ((*app.m_pRecentFileList)[1], L"C:\\B.qx");
}

TEST(CommandLine, StandardParsing)
{
    struct Param { const wchar_t* text; BOOL flag; };
    struct Case {
        std::vector<Param> params;
        int command;
        const wchar_t* file;
        BOOL splash;
    } cases[] = {
        {{}, CCommandLineInfo::FileNew, L"", TRUE},
        {{{L"C:\\x\\Quorvex.QX", FALSE}}, CCommandLineInfo::FileOpen, L"C:\\x\\Quorvex.QX", TRUE},
        {{{L"nologo", TRUE}, {L"a.QX", FALSE}}, CCommandLineInfo::FileOpen, L"a.QX", FALSE},
        {{{L"p", TRUE}, {L"a.QX", FALSE}}, CCommandLineInfo::FilePrint, L"a.QX", TRUE},
        {{{L"Embedding", TRUE}}, CCommandLineInfo::FileNew, L"", FALSE},
        {{{L"unknown", TRUE}}, CCommandLineInfo::FileNew, L"", TRUE},
        {{{L"first", FALSE}, {L"second", FALSE}}, CCommandLineInfo::FileOpen, L"first", TRUE},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        CCommandLineInfo info;
        for (size_t i = 0; i < c.params.size(); ++i)
            info.ParseParam(c.params[i].text, c.params[i].flag, i + 1 == c.params.size());
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_STREQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
    }
}

} // namespace
