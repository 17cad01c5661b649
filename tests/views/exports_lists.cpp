// The hidden-path and restricted-item lists: which items they name, in which order, in which
// form, and how the type words read the disk.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "app/compiler/ImageLayout.h"
#include "platform/util/Driver.h"
#include "tests/views/ViewTestSupport.h"
#include "tests/views/levels_tree.h"
#include "views/folders/FolderExports.h"

using leveltest::FakeFolderTree;

namespace {

constexpr wchar_t kListCanary = 0xBEEF;

// The list's entries, each shown as its text (a type word first as "<t>"), "|" between them;
// the list must end in the two closing 0 words.
std::wstring Entries(const std::vector<wchar_t>& list, bool typed)
{
    if (list.empty())
        return {};
    EXPECT_GE(list.size(), 4u);
    EXPECT_EQ(list[list.size() - 1], 0);
    EXPECT_EQ(list[list.size() - 2], 0);
    std::wstring shown;
    for (size_t at = 0; at + 2 < list.size();)
    {
        if (!shown.empty())
            shown += L"|";
        if (typed)
            shown += std::wstring(L"<") + list[at++] + L">";
        const std::wstring text(&list[at]);
        shown += text;
        at += text.size() + 1;
    }
    return shown;
}

template <class Build> std::vector<wchar_t> CountThenWrite(Build build)
{
    const size_t counted = build(nullptr);
    std::vector<wchar_t> list(counted + 1, 0);
    list[counted] = kListCanary;
    EXPECT_EQ(build(list.data()), counted) << "the writing call must fill exactly what the counting call gave";
    EXPECT_EQ(list[counted], kListCanary) << "written past the counted length";
    list.pop_back();
    return list;
}

BOOL ResolveToAddress(const wchar_t* path, wchar_t* out, int size)
{
    if (std::wcsncmp(path, L"\\\\server\\", 9) != 0)
        return FALSE;
    return std::swprintf(out, static_cast<size_t>(size), L"\\\\10.0.0.7\\%ls", path + 9) > 0;
}

BOOL NeverResolve(const wchar_t*, wchar_t*, int)
{
    return FALSE;
}

int g_resolutions = 0;

// Resolves only when first asked, as a server that stops answering would.
BOOL ResolveOnce(const wchar_t* path, wchar_t* out, int size)
{
    return ++g_resolutions == 1 && ResolveToAddress(path, out, size);
}

class PathLists : public ::testing::Test
{
protected:
    std::wstring Hidden(WORD user, UncPathResolver resolve = NeverResolve)
    {
        return Entries(CountThenWrite([&](wchar_t* out) {
                           return BuildHiddenPathList(tree, driver, nullptr, user, out, resolve);
                       }),
                       false);
    }
    std::wstring Restricted(WORD user)
    {
        return Entries(CountThenWrite([&](wchar_t* out) {
                           return BuildRestrictedItemList(tree, driver, nullptr, user, out);
                       }),
                       true);
    }

    FakeFolderTree tree;
    MyDriverCore driver;
};

}  // namespace

TEST_F(PathLists, NoSettingsGiveEmptyLists)
{
    tree.Add(tree.Add(nullptr, L"C:"), L"Data");
    EXPECT_EQ(Hidden(0), L"");
    EXPECT_EQ(Restricted(0), L"");
}

TEST_F(PathLists, HiddenPathsChildrenFirstFromOwnOrDefaultLevelsOnly)
{
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM parent = tree.Add(drive, L"Parent");
    const HTREEITEM secret = tree.Add(parent, L"secret");
    const HTREEITEM empty = tree.Add(drive, L"Empty");
    tree.AddFile(empty, L"inside.txt");          // hidden only by inheritance: never listed
    const HTREEITEM other = tree.Add(drive, L"Other");
    tree.Add(other, L"ForUserOne");
    tree.Rec(secret).SetLevels(0, 0, 3);
    tree.Rec(secret).SetLevels(1, 0, 1);
    tree.Rec(empty).SetLevels(0, 1, 2);
    tree.Rec(tree.FirstChild(other)).SetLevels(1, 0, 3);

    // The parent of a child hidden by its own settings is listed after it.
    EXPECT_EQ(Hidden(0), L"C:\\PARENT\\SECRET|C:\\PARENT|C:\\EMPTY");
    EXPECT_EQ(Hidden(1), L"C:\\EMPTY|C:\\OTHER\\FORUSERONE|C:\\OTHER");
    // A hidden drive is named without a trailing backslash; the root never.
    tree.Rec(drive).SetLevels(0, 0, 3);
    tree.Rec(tree.Root()).SetLevels(0, 0, 3);
    EXPECT_EQ(Hidden(0), L"C:\\PARENT\\SECRET|C:\\PARENT|C:\\EMPTY|C:");
}

TEST_F(PathLists, HiddenNetworkFolderIsListedAsShownAndResolvedButNeverRestricted)
{
    const HTREEITEM share = tree.Add(nullptr, L"\\\\server\\Share");
    tree.Rec(tree.Add(share, L"Hidden")).SetLevels(0, 3, 3);
    EXPECT_EQ(Hidden(0, ResolveToAddress),
              L"\\\\SERVER\\SHARE\\HIDDEN|\\\\10.0.0.7\\SHARE\\HIDDEN|\\\\SERVER\\SHARE|\\\\10.0.0.7\\SHARE");
    EXPECT_EQ(Hidden(0, NeverResolve), L"\\\\SERVER\\SHARE\\HIDDEN|\\\\SERVER\\SHARE");
    EXPECT_EQ(Restricted(0), L"");
}

TEST_F(PathLists, OneLayoutServesEveryUserAndBothCallsWithTheSameResolution)
{
    const HTREEITEM share = tree.Add(nullptr, L"\\\\server\\Share");
    tree.Rec(share).SetLevels(0, 0, 3);
    tree.Rec(share).SetLevels(4, 1, 2);
    g_resolutions = 0;
    FolderExportTree layout(tree);
    for (WORD user : {0, 4})
        EXPECT_EQ(Entries(CountThenWrite([&](wchar_t* out) {
                              return BuildHiddenPathList(layout, driver, user, out, ResolveOnce);
                          }),
                          false),
                  L"\\\\SERVER\\SHARE|\\\\10.0.0.7\\SHARE")
            << "user " << user;
    EXPECT_EQ(g_resolutions, 1);
}

TEST_F(PathLists, RestrictedItemsAndTheirTypeWordsFromTheDisk)
{
    viewtest::ScratchFolder scratch;
    scratch.MakeFolder(L"Indexed");
    scratch.MakeFolder(L"NotIndexed");
    scratch.MakeFile(L"file.txt");
    const bool attributeKept =
        ::SetFileAttributesW(scratch.Sub(L"NotIndexed").c_str(), FILE_ATTRIBUTE_NOT_CONTENT_INDEXED) &&
        (::GetFileAttributesW(scratch.Sub(L"NotIndexed").c_str()) & FILE_ATTRIBUTE_NOT_CONTENT_INDEXED) != 0;

    // One node stands for the whole scratch folder: the lists only join the names.
    const HTREEITEM folder = tree.Add(nullptr, scratch.Path().c_str());
    struct Row
    {
        const wchar_t* name;
        bool file;
        ItemLevels levels;
        bool locked;
        wchar_t type;   // 0: not listed
    };
    const Row rows[] = {
        {L"Indexed", false, {3, 0}, false, L'D'},
        {L"NotIndexed", false, {0, 2}, false, attributeKept ? L'd' : L'D'},
        {L"Missing", false, {0, 3}, false, L'd'},
        {L"Locked", false, {0, 0}, true, L'd'},          // passwords list it, missing on the disk
        {L"ReadOnly", false, {2, 1}, false, 0},
        {L"file.txt", true, {3, 0}, false, L'F'},
        {L"gone.txt", true, {0, 3}, false, L'f'},
    };
    std::wstring expected;
    for (const Row& row : rows)
    {
        const HTREEITEM item = row.file ? tree.AddFile(folder, row.name) : tree.Add(folder, row.name);
        tree.Rec(item).SetLevels(0, row.levels.access, row.levels.visibility);
        if (row.locked)
            tree.Lock(item, FolderPasswordEntry::kAnyLocalUser);
        if (row.type == 0)
            continue;
        std::wstring path = scratch.Path() + L"\\" + row.name;
        driver.Uppercase(path.data());
        expected += (expected.empty() ? L"" : L"|") + std::wstring(L"<") + row.type + L">" + path;
    }
    EXPECT_EQ(Restricted(0), expected);
}

TEST_F(PathLists, APathLongerThanTheImageHoldsIsWrittenWholeAndReportedForTheCompilerToRefuse)
{
    // C:\<120 x L>\<120 x M>\<25 x F>: 270 characters, as a loaded configuration can name them.
    const std::wstring names[] = {std::wstring(120, L'L'), std::wstring(120, L'M'), std::wstring(25, L'F')};
    HTREEITEM deep = tree.Add(nullptr, L"C:");
    std::wstring path = L"C:";
    for (const std::wstring& name : names)
    {
        deep = tree.Add(deep, name.c_str());
        path += L"\\" + name;
    }
    tree.Rec(deep).SetLevels(0, 0, 3);
    // A network folder whose path fits, while its form with the server's address does not.
    const HTREEITEM share = tree.Add(nullptr, L"\\\\server\\Share");
    const std::wstring shareName(kMaxImagePathChars - std::wcslen(L"\\\\server\\Share\\"), L's');
    tree.Rec(tree.Add(share, shareName.c_str())).SetLevels(0, 0, 3);
    const std::wstring sharePath = L"\\\\server\\Share\\" + shareName;
    ASSERT_EQ(sharePath.size(), kMaxImagePathChars);

    FolderExportTree layout(tree);
    std::vector<std::wstring> hiddenTooLong, restrictedTooLong;
    const std::wstring hidden = Entries(CountThenWrite([&](wchar_t* out) {
                                            return BuildHiddenPathList(layout, driver, 0, out, ResolveToAddress,
                                                                       out ? nullptr : &hiddenTooLong);
                                        }),
                                        false);
    const std::wstring restricted = Entries(CountThenWrite([&](wchar_t* out) {
                                                return BuildRestrictedItemList(layout, driver, 0, out,
                                                                               out ? nullptr : &restrictedTooLong);
                                            }),
                                            true);
    std::wstring upper = path;
    driver.Uppercase(upper.data());
    EXPECT_EQ(hidden.substr(0, upper.size() + 1), upper + L"|") << "written whole, never cut";
    EXPECT_EQ(hiddenTooLong, (std::vector<std::wstring>{path, sharePath})) << "named as the tree holds them";
    EXPECT_EQ(restricted, L"<d>" + upper);
    EXPECT_EQ(restrictedTooLong, std::vector<std::wstring>{path}) << "network paths are not restricted items";
}
