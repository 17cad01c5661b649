#include "platform/core/PathServices.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Device(const wchar_t* path, const ModulePathMap* map) {
    wchar_t out[264];
    wmemset(out, L'#', 264);
    ModuleDosToDevicePath(out, path, map);
    return out;
}

TEST(DevicePaths, DrivesNetworkPathsAndBareNames) {
    ModulePathMap* map = CreateModulePathMap();
    wchar_t systemDevice[MAX_PATH] = {};
    ASSERT_TRUE(::QueryDosDeviceW(L"C:", systemDevice, MAX_PATH));
    const std::wstring c = systemDevice;

    EXPECT_EQ(Device(L"C:\\Program Files\\App\\app.exe", map), c + L"\\Program Files\\App\\app.exe");
    EXPECT_EQ(Device(L"c:/tools/x.exe", map), c + L"\\tools\\x.exe");
    EXPECT_EQ(Device(L"\\\\server\\share\\a.exe", map), L"\\Device\\Mup\\server\\share\\a.exe");
    EXPECT_EQ(Device(L"notepad.exe", map), L"notepad.exe");
    EXPECT_EQ(Device(L"*.exe", nullptr), L"*.exe");

    wchar_t windows[MAX_PATH];
    ::GetEnvironmentVariableW(L"SystemRoot", windows, MAX_PATH);
    EXPECT_EQ(Device(L"%SystemRoot%\\x.exe", map), Device((std::wstring(windows) + L"\\x.exe").c_str(), map));

    EXPECT_EQ(Device((L"C:\\" + std::wstring(300, L'a')).c_str(), map), L"") << "too long: empty, not cut";
    DeleteModulePathMap(map);
}

TEST(FileNames, TheRulesOfWindowsNames) {
    struct Case {
        const wchar_t* name;
        BOOL file;
        BOOL alt;
    };
    const Case cases[] = {
        {L"Report 2024.docx", TRUE, FALSE},
        {L"REPORT~1.DOC", TRUE, TRUE},
        {L"a", TRUE, TRUE},
        {L"", FALSE, TRUE},
        {L"a:b", FALSE, FALSE},
        {L"what?", FALSE, FALSE},
        {L"trailing.", FALSE, FALSE},
        {L"trailing ", FALSE, FALSE},
        {L"..", FALSE, FALSE},
        {L"TOOLONGNAME.TXT", TRUE, FALSE},
        {L"NAME.TEXT", TRUE, FALSE},
        {L"A.B.C", TRUE, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidFileName(c.name), c.file) << c.name;
        EXPECT_EQ(IsValidAltFileName(c.name), c.alt) << c.name;
    }
    EXPECT_FALSE(IsValidFileName(std::wstring(256, L'x').c_str()));
    EXPECT_STREQ(FindNameExt(L"C:\\a\\b.txt"), L"b.txt");
    EXPECT_STREQ(FindNameExt(L"C:\\a\\"), L"");
    EXPECT_STREQ(FindNameExt(L"plain"), L"plain");
}

TEST(LongNames, ShortFormsBecomeLongAndMissingPathsStay) {
    qx::coretest::TempFolder folder;
    const std::wstring longName = folder.File(L"A rather long folder name");
    ASSERT_TRUE(::CreateDirectoryW(longName.c_str(), nullptr));
    wchar_t path[MAX_PATH] = {};
    const DWORD n = ::GetShortPathNameW(longName.c_str(), path, MAX_PATH);
    ASSERT_GT(n, 0u);
    ASSERT_TRUE(ShortToLFN(path));
    EXPECT_EQ(_wcsicmp(path, longName.c_str()), 0) << path;

    wchar_t missing[MAX_PATH] = L"C:\\no\\such\\PROGRA~9";
    EXPECT_FALSE(ShortToLFN(missing));
    EXPECT_STREQ(missing, L"C:\\no\\such\\PROGRA~9");
}

TEST(NetworkPaths, OnlyUncPathsWithANameAreResolved) {
    wchar_t out[MAX_PATH];
    EXPECT_FALSE(ResolveUncPath(L"C:\\local", out, MAX_PATH));
    EXPECT_FALSE(ResolveUncPath(L"\\\\192.168.1.5\\share", out, MAX_PATH));
    wchar_t local[MAX_PATH] = L"C:\\data";
    EXPECT_FALSE(ResolveNetDrivePath(local));
    EXPECT_STREQ(local, L"C:\\data");
}

} // namespace
