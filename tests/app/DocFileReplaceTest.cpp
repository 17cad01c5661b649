// The protection file's names, the save through a temporary file, and the restore offer.
#include "app/doc/FileReplace.h"
#include "app/doc/ProtectionFileNames.h"
#include "app/doc/RestoreOffer.h"
#include "platform/prompt/Prompt.h"
#include "tests/app/doc_test_support.h"

#include <gtest/gtest.h>

using namespace doctest_support;

TEST(DocFileNames, PrevLegacyAndGpoNames)
{
    EXPECT_EQ(PrevFilePathOf(L"C:\\Data\\Quorvex.QX", false), L"C:\\Data\\Quorvex-prev.QX");
    // The extension the file had is not kept.
    EXPECT_EQ(PrevFilePathOf(L"C:\\Data\\export.cfg", false), L"C:\\Data\\export-prev.QX");
    EXPECT_EQ(PrevFilePathOf(L"C:\\Data\\Sales GPO.gpoqx", true), L"C:\\Data\\Sales GPO-prev.gpoqx");
    EXPECT_EQ(PrevFilePathOf(L"C:\\a.b\\noext", false), L"C:\\a.b\\noext-prev.QX");
    EXPECT_EQ(LegacyArchivePathOf(L"C:\\Data\\Quorvex.QX"), L"C:\\Data\\Quorvex.QXA");
    EXPECT_EQ(GpoFileNameOf(L"Sales: East/West"), L"Sales_ East_West.gpoqx");
    EXPECT_EQ(JoinProtectionPath(L"C:\\Data", L"Quorvex.QX"), L"C:\\Data\\Quorvex.QX");
    EXPECT_EQ(JoinProtectionPath(L"C:\\Data\\", L"Quorvex.QX"), L"C:\\Data\\Quorvex.QX");
    EXPECT_EQ(FolderOfPath(L"C:\\Data\\Quorvex.QX"), L"C:\\Data\\");
    EXPECT_EQ(JoinProtectionPath(std::wstring(300, L'a'), L"x").size(), kMaxProtectionPath);
}

TEST(DocFileReplace, FirstSaveThenSecondKeepsTheFormerAsPrev)
{
    ScratchFolder folder;
    const std::wstring file = folder.File(L"Quorvex.QX"), prev = folder.File(L"Quorvex-prev.QX");
    auto writer = [](const char* bytes) {
        return [bytes](const wchar_t* path) { WriteBytes(path, bytes); return true; };
    };

    ASSERT_TRUE(ReplaceFileKeepingPrev(file, prev, writer("one")));
    EXPECT_EQ(folder.Listing(), L"Quorvex.QX");
    EXPECT_EQ(ReadBytes(file), "one");

    ASSERT_TRUE(ReplaceFileKeepingPrev(file, prev, writer("two")));
    ASSERT_TRUE(ReplaceFileKeepingPrev(file, prev, writer("three")));
    EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX");
    EXPECT_EQ(ReadBytes(file), "three");
    EXPECT_EQ(ReadBytes(prev), "two");
}

TEST(DocFileReplace, FailedWriteLeavesFileAndPrevAsTheyWere)
{
    ScratchFolder folder;
    const std::wstring file = folder.File(L"Quorvex.QX"), prev = folder.File(L"Quorvex-prev.QX");
    WriteBytes(file, "current");
    WriteBytes(prev, "older");

    // The writer gets as far as a part of the file, then fails.
    bool called = false;
    EXPECT_FALSE(ReplaceFileKeepingPrev(file, prev, [&](const wchar_t* path) {
        called = true;
        EXPECT_NE(std::wstring(path), file);
        WriteBytes(path, "half");
        return false;
    }));
    EXPECT_TRUE(called);
    EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX");
    EXPECT_EQ(ReadBytes(file), "current");
    EXPECT_EQ(ReadBytes(prev), "older");
}

namespace {

// Opens a file the way another program that keeps it open would: no one may rename or delete it
// while the handle is held.
HANDLE HoldOpen(const std::wstring& path)
{
    return ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TEST(DocFileReplace, RenameThatFailsPutsFileAndPrevBack)
{
    // Either rename of the save can fail: the old file's move to "-prev" (the file is held open)
    // or the new file's move into place (the new file is held open). Neither may cost the
    // former "-prev" copy.
    for (const bool holdNewFile : {false, true}) {
        SCOPED_TRACE(holdNewFile ? "new file held open" : "protection file held open");
        ScratchFolder folder;
        const std::wstring file = folder.File(L"Quorvex.QX"), prev = folder.File(L"Quorvex-prev.QX");
        WriteBytes(file, "current");
        WriteBytes(prev, "older");

        HANDLE held = holdNewFile ? INVALID_HANDLE_VALUE : HoldOpen(file);
        ::SetLastError(0);
        EXPECT_FALSE(ReplaceFileKeepingPrev(file, prev, [&](const wchar_t* path) {
            WriteBytes(path, "new");
            if (holdNewFile)
                held = HoldOpen(path);
            return true;
        }));
        EXPECT_NE(::GetLastError(), 0u) << "the cause is kept";
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        ::CloseHandle(held);

        EXPECT_EQ(ReadBytes(file), "current");
        EXPECT_EQ(ReadBytes(prev), "older");
        if (!holdNewFile) {
            EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX");
        }
    }
}

TEST(DocFileReplace, UnwritableFolderFailsWithoutTouchingAnything)
{
    ScratchFolder folder;
    const std::wstring missing = folder.File(L"gone\\Quorvex.QX");
    bool called = false;
    EXPECT_FALSE(ReplaceFileKeepingPrev(missing, folder.File(L"gone\\Quorvex-prev.QX"),
                                        [&](const wchar_t*) { return called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(folder.Listing(), L"");
}

TEST(DocFileReplace, AReadOnlyPrevLeavesNoTemporaryBehind)
{
    ScratchFolder folder;
    const std::wstring file = folder.File(L"Quorvex.QX"), prev = folder.File(L"Quorvex-prev.QX");
    WriteBytes(file, "current");
    WriteBytes(prev, "older");
    ASSERT_TRUE(::SetFileAttributesW(prev.c_str(), FILE_ATTRIBUTE_READONLY));
    for (const char* bytes : {"newer", "newest"}) {
        ASSERT_TRUE(ReplaceFileKeepingPrev(file, prev, [bytes](const wchar_t* path) {
            WriteBytes(path, bytes);
            return true;
        }));
        EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX") << bytes;
    }
    EXPECT_EQ(ReadBytes(file), "newest");
    EXPECT_EQ(ReadBytes(prev), "newer");
}

TEST(DocFileReplace, StaleTemporariesGoAndEveryOtherFileStays)
{
    ScratchFolder folder;
    const struct {
        const wchar_t* name;
        bool removed;
    } files[] = {
        {L"qx1.tmp", true},
        {L"qxAB12.tmp", true},
        {L"QXff.TMP", true},
        {L"qx7.tmp.QX", false},
        {L"qx12345.tmp", false},   // more digits than the system gives
        {L"qx.tmp", false},
        {L"qxnotes.tmp", false},
        {L"qx 12.tmp", false},
        {L"other.tmp", false},
        {L"qx3 kept by its long name.tmp", false},
        {L"Quorvex.QX", false},
    };
    for (const auto& f : files)
        WriteBytes(folder.File(f.name), "x");
    const std::wstring readOnly = folder.File(L"qx9C.tmp");
    WriteBytes(readOnly, "x");
    ASSERT_TRUE(::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(::CreateDirectoryW(folder.File(L"qx2.tmp").c_str(), nullptr));

    RemoveStaleTemporaries(folder.Path());
    EXPECT_FALSE(Exists(readOnly)) << "a read-only temporary goes too";
    for (const auto& f : files)
        EXPECT_EQ(Exists(folder.File(f.name)), !f.removed) << std::wstring(f.name);
    EXPECT_TRUE(Exists(folder.File(L"qx2.tmp"))) << "a folder is never removed";
    ::RemoveDirectoryW(folder.File(L"qx2.tmp").c_str());
}

namespace {

// The restore offer over real files: a file loads when it holds a configuration tree, and the
// reader records which one was loaded.
struct RestoreCase {
    const char* name;
    int file, prev, legacy;   // 0 absent, 1 loadable, 2 broken
    int answer;               // the answer to 42295, 0 when it must not be asked
    OpenOutcome outcome;
    const wchar_t* loadedFrom;
    int report;               // 42297, 42296 or 0
};

const RestoreCase kRestoreCases[] = {
    {"nothing", 0, 0, 0, 0, OpenOutcome::NoFile, L"", 0},
    {"good file", 1, 1, 1, 0, OpenOutcome::Loaded, L"file", 0},
    {"broken file alone", 2, 0, 0, 0, OpenOutcome::Declined, L"", 0},
    {"broken file, good prev, Yes", 2, 1, 0, IDYES, OpenOutcome::Restored, L"prev", 42297},
    {"broken file, good prev, No", 2, 1, 1, IDNO, OpenOutcome::Declined, L"", 0},
    {"missing file, good prev, Yes", 0, 1, 0, IDYES, OpenOutcome::Restored, L"prev", 42297},
    {"broken file and prev, archive", 2, 2, 1, IDYES, OpenOutcome::Restored, L"legacy", 42297},
    {"broken file and prev, no archive", 2, 2, 0, IDYES, OpenOutcome::RestoreFailed, L"", 42296},
    {"only a broken archive", 0, 0, 2, IDYES, OpenOutcome::RestoreFailed, L"", 42296},
    {"only an archive, No", 0, 0, 1, IDNO, OpenOutcome::Declined, L"", 0},
};

} // namespace

TEST(DocRestoreOffer, DecisionTable)
{
    for (const RestoreCase& c : kRestoreCases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        ProtectionFileSet files{folder.File(L"Quorvex.QX"), folder.File(L"Quorvex-prev.QX"),
                                folder.File(L"Quorvex.QXA")};
        auto lay = [](int state, const std::wstring& path, const wchar_t* marker) {
            if (state == 1)
                WriteMarkedConfig(path, marker);
            else if (state == 2)
                WriteBytes(path, "<Tree Format=\"2\"><Quorv");
        };
        lay(c.file, files.file, L"file");
        lay(c.prev, files.prev, L"prev");
        if (c.legacy)
            WriteBytes(files.legacy, c.legacy == 1 ? "" : "x");

        std::wstring loaded;
        ProtectionFileReaders readers;
        readers.readFile = [&](const wchar_t* path) {
            loaded = ReadMarker(path);
            return !loaded.empty();
        };
        readers.readLegacy = [&](const wchar_t* path) {
            // An empty archive counts as loaded: there is nothing to read in it.
            if (!ReadBytes(path).empty())
                return false;
            loaded = L"legacy";
            return true;
        };

        qx::prompt::ScriptedResponder script;
        if (c.answer)
            script.Then(c.answer);
        if (c.report)
            script.Then(IDOK);
        const OpenOutcome outcome = OpenWithRestoreOffer(nullptr, files, readers);

        EXPECT_EQ(outcome, c.outcome);
        EXPECT_STREQ(IsLoaded(outcome) ? loaded.c_str() : L"", c.loadedFrom);
        EXPECT_EQ(script.Unexpected(), 0u);
        EXPECT_EQ(script.Pending(), 0u);
        const auto asked = script.Asked();
        ASSERT_EQ(asked.size(), static_cast<size_t>((c.answer ? 1 : 0) + (c.report ? 1 : 0)));
        if (c.answer) {
            EXPECT_EQ(asked[0].id, L"42295");
            EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
        }
        if (c.report) {
            EXPECT_EQ(asked.back().id, std::to_wstring(c.report));
        }
        if (wcscmp(c.loadedFrom, L"prev") == 0) {
            // The good copy is in place of the broken file again, and stays as the "-prev" copy.
            EXPECT_EQ(ReadMarker(files.file), L"prev");
            EXPECT_EQ(ReadMarker(files.prev), L"prev");
        }
    }
}
