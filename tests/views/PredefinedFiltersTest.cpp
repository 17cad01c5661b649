// The predefined filters: the definitions of the string resources, their folder placeholders
// resolved against real folders, and the list's lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "platform/core/ResStr.h"
#include "platform/util/PathUtil.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/PredefinedFilters.h"

using viewtest::ScratchFolder;

namespace {

std::wstring Definition(UINT id)
{
    return ResStr(id).GetText();
}

std::wstring ShortOf(const std::wstring& path)
{
    wchar_t buffer[MAX_PATH] = {};
    path.copy(buffer, MAX_PATH - 1);
    ConvertToShortPath(buffer, MAX_PATH);
    return buffer;
}

// Placeholder values on folders of a scratch folder, each name with a blank in it.
struct ScratchPlaceholders {
    ScratchPlaceholders()
    {
        values.windows = scratch.MakeFolder(L"Win Dir");
        values.system = scratch.MakeFolder(L"Win Dir\\System 32");
        values.program = scratch.MakeFolder(L"Console Folder");
        values.programShort = ShortOf(values.program);
        values.programFiles = scratch.MakeFolder(L"Program Files");
        values.programFilesShort = ShortOf(values.programFiles);
    }
    ScratchFolder scratch;
    FolderPlaceholders values;
};

}  // namespace

TEST(PredefinedFilters, DefinitionsOfTheResources)
{
    PredefinedFilterList list;
    list.Build(Definition, FolderPlaceholders{}, nullptr);
    ASSERT_EQ(list.GetCount(), 7);
    const wchar_t* names[] = {L"Lock applications",        L"Run only allowed applications", L"Lock MP3 files",
                              L"Lock video files",         L"Lock MS Office documents",      L"Lock external drives",
                              L"Stop common downloads"};
    for (int index = 0; index < 7; ++index)
    {
        ASSERT_NE(list.Get(index), nullptr);
        EXPECT_EQ(list.Get(index)->name, names[index]);
        EXPECT_EQ(list.Get(index)->index, index);
    }
    EXPECT_EQ(list.Get(7), nullptr);

    const PredefinedFilter& office = *list.Get(4);
    EXPECT_EQ(office.fields[kFieldApplyFiles], L"*.doc;*.docx;*.xl*;*.ppt;*.pptx;*.accdb;*.mdb");
    EXPECT_EQ(office.fields[kFieldExceptFolders], L"C:*");
    EXPECT_EQ(office.fields[kFieldComments], L"Assign the \"no access\" attribute to this filter to prevent copying your "
                                             L"MS Office documents to/from any drive but C:.");
    EXPECT_EQ(list.Get(1)->fields[kFieldExceptFiles], L"winword.exe,excel.exe");
    EXPECT_EQ(list.Get(5)->fields[kFieldExceptFolders], L"C:*;\\\\*;*:\\RECYCLE.BIN");
    EXPECT_EQ(list.Get(6)->fields[kFieldExceptFolders], L"");
    EXPECT_EQ(list.Get(6)->fields[kFieldComments].substr(0, 32), L"Assign the \"read-only\" attribute");
}

TEST(PredefinedFilters, PlaceholdersResolvedAgainstFolders)
{
    ScratchPlaceholders folders;
    const FolderPlaceholders& v = folders.values;
    PredefinedFilterList list;
    list.Build(Definition, v, nullptr);
    ASSERT_EQ(list.GetCount(), 7);

    // The unquoted "%w*" of a folder with a blank in its name is quoted, so it stays one token.
    EXPECT_EQ(list.Get(0)->fields[kFieldExceptFolders],
              L"\"" + v.windows + L"*\";\r\n\"" + v.programFiles + L"*\";\r\n\"" + v.programFilesShort + L"*\";\r\n\"" +
                  v.program + L"\";\r\n\"" + v.programShort + L"\";");
    EXPECT_EQ(SplitFilterTokens(list.Get(0)->fields[kFieldExceptFolders].c_str()),
              (std::vector<std::wstring>{v.windows + L"*", v.programFiles + L"*", v.programFilesShort + L"*", v.program,
                                         v.programShort}));
    EXPECT_EQ(SplitFilterTokens(list.Get(1)->fields[kFieldExceptFolders].c_str()),
              (std::vector<std::wstring>{v.windows + L"*", v.program, v.programShort}));
}

TEST(PredefinedFilters, ResolvingTable)
{
    FolderPlaceholders v;
    v.windows = L"C:\\Windows";
    v.system = L"C:\\Windows\\system32";
    v.program = L"C:\\Quorvex";
    v.programShort = L"C:\\QUORVE~1";
    v.programFiles = L"C:\\Program Files";
    v.programFilesShort = L"C:\\PROGRA~1";
    struct Case {
        const wchar_t* text;
        const wchar_t* resolved;
    };
    const Case cases[] = {
        // A value without separators is put in as it is.
        {L"%w*;\r\n%s", L"C:\\Windows*;\r\nC:\\Windows\\system32"},
        // The longer placeholders are not taken for the shorter ones.
        {L"%hs;%h;%pfs;%pf", L"C:\\QUORVE~1;C:\\Quorvex;C:\\PROGRA~1;\"C:\\Program Files\""},
        {L"\"%pf*\";%pf\\App*", L"\"C:\\Program Files*\";\"C:\\Program Files\\App*\""},
        {L"%x %", L"%x %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveFolderPlaceholders(c.text, v), c.resolved) << ::testing::PrintToString(std::wstring(c.text));

    // A value put in is never searched again, whatever it holds.
    v.windows = L"C:\\%h%s";
    EXPECT_EQ(ResolveFolderPlaceholders(L"%w*;%h", v), L"C:\\%h%s*;C:\\Quorvex");
}

TEST(PredefinedFilters, ThisComputersFolders)
{
    const FolderPlaceholders v = FolderPlaceholders::OfThisComputer(::GetModuleHandleW(nullptr));
    wchar_t windows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    EXPECT_EQ(_wcsicmp(v.windows.c_str(), windows), 0);
    wchar_t program[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    StripFileName(program);
    RemoveBackSlash(program);
    EXPECT_EQ(_wcsicmp(v.program.c_str(), program), 0);
    EXPECT_FALSE(v.programFiles.empty());
    EXPECT_FALSE(v.system.empty());
    // Without short names on the file system the short form is the long one.
    EXPECT_EQ(v.programShort, ShortOf(v.program));
}

// The start-up asks for the values while the master-password question is up; the filters view
// takes that answer, and asks again for another program or once it is taken.
TEST(PredefinedFilters, PreparedFoldersAreThisComputersForTheirProgramOnly)
{
    const HINSTANCE program = ::GetModuleHandleW(nullptr);
    const FolderPlaceholders now = FolderPlaceholders::OfThisComputer(program);
    FolderPlaceholders::Prepare(program);
    for (const FolderPlaceholders& taken :
         {FolderPlaceholders::Prepared(program), FolderPlaceholders::Prepared(program)})
    {
        EXPECT_EQ(taken.program, now.program);
        EXPECT_EQ(taken.programShort, now.programShort);
        EXPECT_EQ(taken.windows, now.windows);
        EXPECT_EQ(taken.system, now.system);
        EXPECT_EQ(taken.programFiles, now.programFiles);
        EXPECT_EQ(taken.programFilesShort, now.programFilesShort);
    }

    // A preparation for another module is not this program's answer.
    FolderPlaceholders::Prepare(::GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EQ(FolderPlaceholders::Prepared(program).program, now.program);
    EXPECT_NE(FolderPlaceholders::Prepared(::GetModuleHandleW(L"kernel32.dll")).program, now.program);
}

TEST(PredefinedFilters, MissingDefinitionsAndTranslationsAndLookups)
{
    PredefinedFilterList list;
    list.Build([](UINT id) { return id == 8002 ? std::wstring() : Definition(id); }, FolderPlaceholders{},
               [](UINT id, std::wstring* name, std::wstring* comments) {
                   *name = L"name " + std::to_wstring(id);
                   *comments = L"comments " + std::to_wstring(id);
               });
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.Get(1)->name, L"name 8003") << "an absent definition does not take an index";
    EXPECT_EQ(list.Get(1)->fields[kFieldComments], L"comments 8003");
    EXPECT_EQ(list.Get(1)->fields[kFieldApplyFiles], L"*.mp3");

    std::wstring fields[kFilterFieldTotal];
    for (int f = 0; f < kFilterFieldTotal; ++f)
        fields[f] = list.Get(2)->fields[f];
    EXPECT_EQ(list.Find(L"name 8004", fields), 2);
    EXPECT_EQ(list.Find(L"Name 8004", fields), -1) << "case counts";
    fields[kFieldComments] += L" ";
    EXPECT_EQ(list.Find(L"name 8004", fields), -1);

    list.Build(Definition, FolderPlaceholders{}, nullptr);
    EXPECT_EQ(list.GetCount(), 6) << "built once";

    EXPECT_EQ(ParsePredefinedFilter(L"\t\t0\tOnly a name").name, L"Only a name");
    EXPECT_EQ(ParsePredefinedFilter(L"\t\t0\tOnly a name").fields[kFieldComments], L"");
}
