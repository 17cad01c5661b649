// The files and values that start-up and the commands handle on the disk and in the registry:
// the "-backup" folder, the damaged protection file set aside, the setup key's "Clear" list.
#include "app/doc/FileReplace.h"
#include "app/startup/BackupFolder.h"
#include "app/startup/ClearList.h"
#include "app/startup/DamagedFile.h"
#include "tests/app/doc_test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

using namespace doctest_support;

namespace {

TEST(BackupFolder, OnlyAbsoluteFoldersBelowARootMayBeRemoved)
{
    struct Row {
        const wchar_t* path;
        bool removable;
    };
    const Row rows[] = {
        {L"C:\\Program Files\\Quorvex-backup", true},
        {L"\\\\server\\share\\Quorvex-backup", true},
        {L"C:\\", false},
        {L"C:", false},
        {L"\\\\server\\share\\", false},
        {L"\\\\server\\share", false},
        {L"Quorvex-backup", false},
        {L"\\Quorvex-backup", false},
        {L"C:Quorvex-backup", false},
        {L"C:\\a\\..\\..", false},
        {L"C:\\a\\.", false},
        {L"\\\\?\\C:\\Quorvex-backup", false},
        {L"C:\\a\\b:stream", false},
        {L"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsRemovableFolderPath(row.path), row.removable) << std::string(row.path, row.path + wcslen(row.path));

    EXPECT_EQ(BackupFolderOf(L"C:\\Program Files\\Quorvex"), L"C:\\Program Files\\Quorvex-backup");
    EXPECT_EQ(BackupFolderOf(L"C:\\Program Files\\Quorvex\\"), L"C:\\Program Files\\Quorvex-backup");
    // A program run from a drive's root has no "-backup" folder to remove: "C:-backup" is not one.
    EXPECT_EQ(BackupFolderOf(L"C:\\"), L"");
    EXPECT_EQ(BackupFolderOf(L""), L"");
}

TEST(BackupFolder, RemovesTheFolderWithItsContents)
{
    ScratchFolder scratch;
    const std::wstring backup = scratch.File(L"Quorvex-backup");
    ASSERT_TRUE(::CreateDirectoryW(backup.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((backup + L"\\sub").c_str(), nullptr));
    WriteBytes(backup + L"\\sub\\old.dll", "x");
    WriteBytes(backup + L"\\QXA64.exe", "y");
    ::SetFileAttributesW((backup + L"\\QXA64.exe").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(RemoveBackupFolder(backup));
    EXPECT_FALSE(Exists(backup));
    // Nothing there is nothing to do.
    EXPECT_TRUE(RemoveBackupFolder(backup));
}

TEST(BackupFolder, ALinkedBackupFolderGoesAsALinkAndItsTargetStays)
{
    ScratchFolder scratch;
    const std::wstring target = scratch.File(L"precious");
    ::CreateDirectoryW(target.c_str(), nullptr);
    WriteBytes(target + L"\\keep.txt", "keep");
    const std::wstring backup = scratch.File(L"Quorvex-backup");
    ::RemoveDirectoryW(backup.c_str());
    ASSERT_TRUE(::CreateSymbolicLinkW(backup.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY))
        << "error " << ::GetLastError();
    ASSERT_NE(::GetFileAttributesW(backup.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);

    EXPECT_TRUE(RemoveBackupFolder(backup));
    EXPECT_FALSE(Exists(backup));
    EXPECT_EQ(ReadBytes(target + L"\\keep.txt"), "keep");
    ::DeleteFileW((target + L"\\keep.txt").c_str());
    ::RemoveDirectoryW(target.c_str());
}

TEST(DamagedFile, NamesSayDamagedAndKeepTheExtension)
{
    EXPECT_EQ(DamagedFilePathOf(L"C:\\a\\Quorvex.QX"), L"C:\\a\\Quorvex-damaged.QX");
    EXPECT_EQ(DamagedFilePathOf(L"C:\\a\\Office.gpoqx", 2), L"C:\\a\\Office-damaged-2.gpoqx");
    EXPECT_EQ(DamagedFilePathOf(L"C:\\a.b\\Quorvex"), L"C:\\a.b\\Quorvex-damaged");
}

TEST(DamagedFile, TheLastGoodPrevCopySurvivesTheEmptyConfigurationsSave)
{
    ScratchFolder scratch;
    const std::wstring file = scratch.File(L"Quorvex.QX");
    const std::wstring prev = scratch.File(L"Quorvex-prev.QX");
    WriteBytes(file, "garbage");
    WriteBytes(prev, "last good");
    WriteBytes(scratch.File(L"Quorvex-damaged.QX"), "damaged before");

    EXPECT_EQ(SetAsideDamagedFile(file), scratch.File(L"Quorvex-damaged-2.QX"));
    ASSERT_TRUE(ReplaceFileKeepingPrev(file, prev, [](const wchar_t* path) {
        WriteBytes(path, "empty configuration");
        return true;
    }));

    EXPECT_EQ(ReadBytes(prev), "last good");
    EXPECT_EQ(ReadBytes(file), "empty configuration");
    EXPECT_EQ(ReadBytes(scratch.File(L"Quorvex-damaged-2.QX")), "garbage");
    EXPECT_EQ(ReadBytes(scratch.File(L"Quorvex-damaged.QX")), "damaged before");
    // No file: nothing is moved.
    EXPECT_EQ(SetAsideDamagedFile(scratch.File(L"none.QX")), L"");
}

std::vector<wchar_t> Value(const std::wstring& text)
{
    return std::vector<wchar_t>(text.begin(), text.end());
}

TEST(ClearList, ReadsOnlyWhatTheValueHoldsAndRefusesOverlongPaths)
{
    const std::wstring longPath = L"C:\\" + std::wstring(257, L'x');   // 260 characters
    const std::wstring fitting = L"C:\\" + std::wstring(256, L'y');    // 259 characters
    struct Row {
        const char* name;
        std::wstring value;
        std::vector<std::wstring> paths;
    };
    const std::vector<Row> rows = {
        {"empty", std::wstring(), {}},
        {"only the leading zero", std::wstring(1, L'\0'), {}},
        {"two paths", std::wstring(L"\0C:\\A\0C:\\B\0\0", 12), {L"C:\\A", L"C:\\B"}},
        {"without the leading zero", std::wstring(L"C:\\A\0\0", 6), {L"C:\\A"}},
        {"stops at the first empty text", std::wstring(L"\0C:\\A\0\0C:\\B\0\0", 13), {L"C:\\A"}},
        {"a text cut off by the value's end is no path", std::wstring(L"\0C:\\A\0C:\\BBB", 12), {L"C:\\A"}},
        {"overlong refused, the next one kept", std::wstring(1, L'\0') + longPath + L'\0' + fitting + L'\0' + L'\0',
         {fitting}},
    };
    for (const Row& row : rows) {
        const std::vector<wchar_t> value = Value(row.value);
        EXPECT_EQ(ParseClearList(value.data(), value.size()), row.paths) << row.name;
    }
}

TEST(ClearList, BuildsWhatItReadsAndRenewsPathsRegardlessOfCase)
{
    const std::vector<std::wstring> paths = {L"C:\\NEW", L"D:\\OLD"};
    const std::vector<wchar_t> value = BuildClearList(paths);
    EXPECT_EQ(value.size(), 2u + 7u + 7u);
    EXPECT_EQ(ParseClearList(value.data(), value.size()), paths);

    std::vector<std::wstring> old = {L"c:\\new", L"D:\\OLD", L"C:\\NEW"};
    RemoveRenewedPaths(old, {L"C:\\NEW"});
    EXPECT_EQ(old, (std::vector<std::wstring>{L"D:\\OLD", L"C:\\NEW"}));
}

} // namespace
