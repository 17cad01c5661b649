// A legacy archive read through the document into the running console: users, the folder tree
// with a missing folder settled through the missing-folder dialog, trusted programs and legacy
// locks; and a damaged archive that changes nothing.
#include "ViewTestSupport.h"

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/MemFile.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"
#include "tests/common/LegacyArchiveBytes.h"
#include "views/filters/AdminViewFilters.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/options/AdminViewOptions.h"
#include "views/trusted/AdminViewTrusted.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using legacytest::ArchiveFor;

class LegacyArchiveView : public viewtest::ConsoleFixture {
protected:
    void ReadArchive(const std::vector<BYTE>& bytes)
    {
        CMemFile file;
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        g_pDocument->Serialize(ar);
    }

    std::wstring LevelsOf(const std::wstring& path)
    {
        HTREEITEM item = FindTreeItemByPath(Tree(), path.c_str(), FALSE);
        if (item == nullptr)
            return L"(none)";
        wchar_t text[128] = {};
        view->GetItemData(item)->ToText(text, 128);
        return text;
    }
};

TEST_F(LegacyArchiveView, UsersTreeAndTrustedProgramsArePlaced)
{
    viewtest::ScratchFolder scratch;
    scratch.MakeFolder(L"Kept");
    scratch.MakeFile(L"note.txt");
    qx::prompt::ScriptedResponder script;
    script.Then(1352);   // "Skip it" for the folder that is gone

    ReadArchive(ArchiveFor(scratch.Path()));

    CMainFrame* frame = g_pMainFrame;
    ASSERT_EQ(3, frame->GetUserCount());
    EXPECT_EQ(CString(L"bob"), frame->FindUser(2)->name);
    ASSERT_EQ(1, frame->trustedPrograms.GetCount());
    EXPECT_EQ(CString((scratch.Path() + L"\\tool.exe").c_str()), frame->trustedPrograms.GetHead());

    EXPECT_EQ(L"1,3;2:3,1", LevelsOf(scratch.Sub(L"Kept")));
    EXPECT_EQ(L"2,0", LevelsOf(scratch.Sub(L"note.txt"))) << "a file record is placed by its path";
    EXPECT_EQ(L"(none)", LevelsOf(scratch.Sub(L"Gone"))) << "skipped";
    ASSERT_EQ(1u, script.Asked().size());
    EXPECT_EQ(scratch.Sub(L"Gone"), script.Asked()[0].text);
    EXPECT_TRUE(app->GetMarkModifiedAfterLoad());

    FolderItemData* kept = view->GetItemData(FindTreeItemByPath(Tree(), scratch.Sub(L"Kept").c_str(), FALSE));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(77u, kept->legacyLock);
    ASSERT_TRUE(kept->HasPasswords()) << "an old lock gets its first password entry";
    EXPECT_EQ(1, kept->passwords->GetCount());
}

TEST_F(LegacyArchiveView, KeepAllKeepsEveryMissingFolderOfTheArchive)
{
    viewtest::ScratchFolder scratch;
    qx::prompt::ScriptedResponder script;
    script.Then(3005);   // "Keep All"
    ReadArchive(ArchiveFor(scratch.Path()));
    EXPECT_EQ(1u, script.Asked().size()) << "one question for all three missing items";
    EXPECT_EQ(L"2,2", LevelsOf(scratch.Sub(L"Gone")));
    EXPECT_EQ(L"1,3;2:3,1", LevelsOf(scratch.Sub(L"Kept")));
}

TEST_F(LegacyArchiveView, AnItemWhosePathWouldPassTheLimitIsLeftOutUnasked)
{
    viewtest::ScratchFolder scratch;
    const std::wstring gone = scratch.Sub(L"Gone");
    // The child's path is one character over the 259 a path may hold.
    const std::wstring child(259 - gone.size(), L'x');
    qx::prompt::ScriptedResponder script;
    script.Then(3005);   // "Keep All" (an earlier test's answer may hold for the whole run)
    ReadArchive(ArchiveFor(scratch.Path(), child));
    EXPECT_LE(script.Asked().size(), 1u) << "the over-long path is never asked about";
    HTREEITEM goneItem = FindTreeItemByPath(Tree(), gone.c_str(), FALSE);
    ASSERT_NE(goneItem, nullptr) << "the folder itself is kept";
    Tree().Expand(goneItem, TVE_EXPAND);
    EXPECT_EQ(Tree().GetChildItem(goneItem), nullptr) << "its over-long child is not placed";
    EXPECT_TRUE(app->GetMarkModifiedAfterLoad());
}

TEST_F(LegacyArchiveView, ADamagedArchiveChangesNothing)
{
    viewtest::ScratchFolder scratch;
    CMainFrame* frame = g_pMainFrame;
    const int usersBefore = frame->GetUserCount();
    const int programsBefore = frame->trustedPrograms.GetCount();
    std::vector<BYTE> bytes = ArchiveFor(scratch.Path());
    bytes.resize(bytes.size() - 12);   // cut inside the filters
    qx::prompt::ScriptedResponder script;
    bool thrown = false;
    try {
        ReadArchive(bytes);
    } catch (CArchiveException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(usersBefore, frame->GetUserCount());
    EXPECT_EQ(programsBefore, frame->trustedPrograms.GetCount());
    EXPECT_TRUE(script.Asked().empty()) << "nothing was placed, so nothing was asked";
}

} // namespace

namespace {

// Archives found unsaveable once placed: each has a filter text that the protection file cannot
// hold (a control character, a surrogate out of its pair).
constexpr int kUnsaveableArchives[] = {7801, 7802};

std::vector<BYTE> ResourceBytes(int id)
{
    HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
    if (loaded == nullptr)
        return {};
    const BYTE* bytes = static_cast<const BYTE*>(::LockResource(loaded));
    return std::vector<BYTE>(bytes, bytes + ::SizeofResource(nullptr, found));
}

// With every view of the console, so that the filters and trusted programs are placed too.
class LegacyArchiveAllViews : public LegacyArchiveView {
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        UseTrustedPane(true);
        SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
        LegacyArchiveView::SetUp();
    }
    void TearDown() override
    {
        LegacyArchiveView::TearDown();
        SetPaneViewClass(kPaneFilters, nullptr);
        UseTrustedPane(false);
        SetPaneViewClass(kPaneOptions, nullptr);
    }
};

TEST_F(LegacyArchiveAllViews, WhatAnArchivePlacesCanBeSaved)
{
    viewtest::ScratchFolder scratch;
    const std::wstring file = scratch.Sub(L"Quorvex.QX");
    g_pMainFrame->skipCompile = 1;   // the saves alone are looked at
    // The missing folder of the archives, answered each way.
    for (int answer : {IDC_FIND_SKIP_IT, IDC_FIND_KEEP_IT, IDCANCEL, IDC_FIND_SKIP_ALL}) {
        for (int archive : kUnsaveableArchives) {
            SCOPED_TRACE(testing::Message() << "archive " << archive << ", answer " << answer);
            const std::vector<BYTE> bytes = ResourceBytes(archive);
            ASSERT_FALSE(bytes.empty());
            qx::prompt::ScriptedResponder script;
            for (int i = 0; i < 4; ++i)
                script.Then(answer);
            try {
                ReadArchive(bytes);
            } catch (CArchiveException* e) {
                e->Delete();   // refused whole: the configuration stays as it was
            }
            EXPECT_TRUE(g_pDocument->OnSaveDocument(file.c_str()));
        }
    }
}

using legacytest::Bytes;
using legacytest::Components;
using legacytest::Narrow;
constexpr WORD kVersion = 1033;

// The messages this thread sends while it runs body: what placing costs in the console's windows.
std::uint64_t g_sent = 0;
LRESULT CALLBACK CountSent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        ++g_sent;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

template <class Body> std::uint64_t MessagesSent(Body body)
{
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, CountSent, nullptr, ::GetCurrentThreadId());
    g_sent = 0;
    body();
    ::UnhookWindowsHookEx(hook);
    return g_sent;
}

// An archive of rows folders side by side below folder (none of them on the disk), rows
// filters and rows trusted programs.
std::vector<BYTE> WideArchive(const std::wstring& folder, int rows)
{
    Bytes b;
    b.Str("QXNT").Byte(0x04).Byte(0x09).Rights(kVersion, 0).Word(0).Block({});
    b.Int(2).Int(0);
    for (int row = 0; row < rows; ++row)
        b.WStr(L"C:\\Tools\\tool" + std::to_wstring(row) + L".exe");
    b.Str("").Int(0);
    b.Str("Computer").Int(0).Folder(0, 0, kVersion).Str("\\");
    b.Str(Narrow(folder.substr(0, 2))).Int(0).Folder(0, 0, kVersion).Str("\\");
    const std::vector<std::wstring> parts = Components(folder);
    for (const std::wstring& part : parts)
        b.WStr(part).Int(0).Folder(0, 0, kVersion).Str("\\");
    for (int row = 0; row < rows; ++row)
        b.WStr(L"Folder " + std::to_wstring(row)).Int(0).Folder(1, 0, kVersion);
    for (size_t level = 0; level <= parts.size() + 1; ++level)
        b.Str("/");
    b.Str("end");
    for (int row = 0; row < rows; ++row) {
        b.WStr(L"Filter " + std::to_wstring(row));
        for (int field = 0; field < 7; ++field)
            b.WStr(L"*.f" + std::to_wstring(field));
        b.Levels(1, 0, {{1, 2, 0}}, kVersion).Block({});
    }
    b.Str("").Block({});
    return b.data;
}

TEST_F(LegacyArchiveAllViews, PlacingAWideArchiveCostsTheSamePerRowAtAnySize)
{
    viewtest::ScratchFolder scratch;
    qx::prompt::ScriptedResponder script;
    script.Then(IDC_FIND_KEEP_ALL);   // an earlier test's answer may hold for the whole run
    auto perRow = [&](int rows) {
        const std::vector<BYTE> bytes = WideArchive(scratch.Path(), rows);
        const std::uint64_t sent = MessagesSent([&] { ReadArchive(bytes); });
        EXPECT_NE(FindTreeItemByPath(Tree(), (scratch.Sub(L"Folder ") + std::to_wstring(rows - 1)).c_str(), FALSE),
                  nullptr);
        EXPECT_EQ(static_cast<int>(g_pMainFrame->trustedPrograms.GetCount()), rows);
        EXPECT_EQ(g_pViewFilters->GetFilterCount(), rows);
        app->OnFileNew();
        Pump();
        return static_cast<double>(sent) / rows;
    };
    const double small = perRow(50);
    const double large = perRow(500);
    // Each folder looked for among all its siblings would send several times as much per row here.
    EXPECT_LT(large / small, 2.0) << small << " messages a row at 50 rows, " << large << " at 500";
}

} // namespace
