// The folder tree commands' decisions without a window: the item menu's plan, the outcome of an
// in-place rename, the path typed in Group Policy mode, the folders never renamed on the disk and
// Explorer's parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/folders/FolderTreeCommandRules.h"
#include "views/folders/SensitiveFolders.h"

namespace {

// Each entry as "id" (with "~" when grayed), a separator as "-", the level popups as "levels".
std::vector<std::string> Plan(const ItemMenuFacts& facts)
{
    std::vector<std::string> items;
    for (const ItemMenuEntry& entry : PlanItemMenu(facts))
    {
        if (entry.kind == ItemMenuEntry::Separator)
            items.push_back("-");
        else if (entry.kind == ItemMenuEntry::LevelPopups)
            items.push_back("levels");
        else
            items.push_back(std::to_string(entry.command) + ((entry.flags & MF_GRAYED) ? "~" : ""));
    }
    return items;
}

using Items = std::vector<std::string>;

ItemMenuFacts RootFacts()
{
    ItemMenuFacts facts;
    facts.isRoot = TRUE;
    facts.treePaneShown = TRUE;
    return facts;
}

ItemMenuFacts FolderFacts()
{
    ItemMenuFacts facts;
    facts.treePaneShown = TRUE;
    facts.canRename = TRUE;
    facts.canPasswords = TRUE;
    facts.canRestrict = TRUE;
    return facts;
}

}  // namespace

TEST(FolderTreeItemMenuPlan, EntriesFollowTheItemAndThePane)
{
    struct Case
    {
        const char* what;
        ItemMenuFacts facts;
        Items expected;
    };
    ItemMenuFacts gpoRoot = RootFacts();
    gpoRoot.gpoMode = TRUE;
    ItemMenuFacts file = FolderFacts();
    file.isFile = TRUE;
    file.canPasswords = FALSE;
    ItemMenuFacts restrictedFile = file;
    restrictedFile.hasOwnSettings = TRUE;
    ItemMenuFacts locked = FolderFacts();
    locked.canRestrict = FALSE;
    locked.hasPasswordList = TRUE;
    locked.temporaryPasswords = TRUE;
    ItemMenuFacts lockedNoList = locked;
    lockedNoList.hasPasswordList = FALSE;
    ItemMenuFacts drive = FolderFacts();
    drive.isDrive = TRUE;
    drive.canRename = FALSE;
    ItemMenuFacts network = drive;
    network.isDrive = FALSE;
    network.isNetwork = TRUE;
    ItemMenuFacts inListPane = FolderFacts();
    inListPane.treePaneShown = FALSE;
    ItemMenuFacts rootInListPane = RootFacts();
    rootInListPane.treePaneShown = FALSE;
    ItemMenuFacts insidePasswords = FolderFacts();
    insidePasswords.canPasswords = FALSE;
    insidePasswords.canRestrict = FALSE;

    const Case cases[] = {
        {"root", RootFacts(), {"34505", "-", "32907", "-", "34206", "34207~", "-", "32950", "32952~"}},
        {"root in Group Policy mode", gpoRoot, {"34505", "-", "32907", "-", "34206", "34207~", "-", "32950", "32952~"}},
        {"folder", FolderFacts(), {"1234", "1231", "34506", "-", "32902", "-", "levels", "-", "34206", "34207~"}},
        {"file without settings", file, {"1234", "1231", "34506", "-", "32902", "-", "levels", "-", "34206", "34207"}},
        {"file with settings", restrictedFile,
         {"1234", "1231", "34506", "-", "32901", "32923", "-", "levels", "-", "34206", "34207"}},
        {"locked folder with temporary passwords", locked,
         {"1234", "1231", "34506", "-", "34205", "32943", "-", "1235", "1236", "-", "34206", "34207~"}},
        {"folder for passwords without a list", lockedNoList, {"1234", "1231", "34506", "-", "34205", "-", "34206", "34207~"}},
        {"inside a password folder: neither", insidePasswords, {"1234", "1231", "34506", "-", "32902", "-", "34206", "34207~"}},
        {"drive", drive, {"1234", "34506", "-", "32902", "-", "levels", "-", "34206", "34207~", "-", "32950", "32952~"}},
        {"network node", network,
         {"1234", "34506", "-", "32902", "-", "levels", "-", "34206", "34207~", "-", "32950", "32952"}},
        {"folder from a list pane", inListPane, {"1234", "-", "32902", "-", "levels"}},
        {"root from a list pane: no leading separator", rootInListPane, {"32907"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plan(c.facts), c.expected) << c.what;
}

TEST(FolderTreeItemMenuPlan, GroupPolicyModeOffersPathsAndRemovesAnyItemButTheRoot)
{
    ItemMenuFacts folder = FolderFacts();
    folder.gpoMode = TRUE;
    const std::vector<ItemMenuEntry> plan = PlanItemMenu(folder);
    ASSERT_GE(plan.size(), 2u);
    EXPECT_EQ(plan[plan.size() - 2].textId, 42212u);
    EXPECT_EQ(plan.back().textId, 42213u);
    EXPECT_EQ(plan.back().flags, 0u) << "a folder is removable in Group Policy mode";
    ItemMenuFacts file = FolderFacts();
    file.isFile = TRUE;
    EXPECT_EQ(PlanItemMenu(file).front().textId, 42201u) << "Open file location";
    EXPECT_EQ(PlanItemMenu(FolderFacts()).front().textId, 42202u) << "Open with Explorer";
}

TEST(FolderTreeInPlaceRename, DecisionTable)
{
    struct Case
    {
        const wchar_t* current;
        const wchar_t* text;
        InPlaceRename expected;
    };
    const Case cases[] = {
        {L"Data", nullptr, InPlaceRename::Cancelled},
        {L"Data", L"", InPlaceRename::InvalidName},
        {L"Data", L"Da:ta", InPlaceRename::InvalidName},
        {L"Data", L"Data.", InPlaceRename::InvalidName},
        {L"Data", L"..", InPlaceRename::InvalidName},
        {L"Data", L"Data", InPlaceRename::Unchanged},
        {L"Data", L"DATA", InPlaceRename::Rename},
        {L"Data", L"Archive", InPlaceRename::Rename},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideInPlaceRename(c.current, c.text), c.expected) << (c.text ? c.text : L"(null)");
}

TEST(FolderTreeInPlaceRename, SystemFoldersAndTheirParentsAreNotRenamedOnTheDisk)
{
    SystemFolders folders;
    folders.windows = L"Q:\\Windows";
    folders.system = L"Q:\\Windows\\System32";
    folders.program = L"Q:\\Apps\\Quorvex";
    folders.working = L"Q:\\Data\\Quorvex";
    folders.profile = L"Q:\\Users\\admin";
    folders.profiles = L"Q:\\Users";
    folders.documents = L"Q:\\Users\\admin\\Documents";
    struct Case
    {
        const wchar_t* path;
        BOOL system;
        BOOL refused;
    };
    const Case cases[] = {
        {L"Q:\\Windows", FALSE, TRUE},
        {L"q:\\windows\\system32", FALSE, TRUE},
        {L"Q:\\Apps", FALSE, TRUE},                    // holds the program folder
        {L"Q:\\Users\\admin\\Documents", FALSE, TRUE},
        {L"Q:\\Users\\admin\\Documents\\Letters", FALSE, FALSE},
        {L"Q:\\Data\\Other", FALSE, FALSE},
        {L"Q:\\Data\\Other\\boot.ini", TRUE, TRUE},    // a system object
        {L"", FALSE, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRenameOnDiskRefused(folders, c.path, c.system), c.refused) << c.path;
}

TEST(FolderTreeGpoPath, TypedPathsAreMadeAbsoluteAndNormal)
{
    struct Case
    {
        const wchar_t* typed;
        const wchar_t* selected;
        BOOL selectedIsFile;
        const wchar_t* expected;  // null: refused
    };
    const Case cases[] = {
        {L"D:\\Data\\", L"", FALSE, L"D:\\Data"},
        {L"D:", L"", FALSE, L"D:"},
        {L"D:\\", L"", FALSE, L"D:"},
        {L"D:/Data//Sub\\.\\x", L"", FALSE, L"D:\\Data\\Sub\\x"},
        {L"\\\\server\\share\\dir", L"", FALSE, L"\\\\server\\share\\dir"},
        {L"Sub\\Deeper", L"D:\\Data", FALSE, L"D:\\Data\\Sub\\Deeper"},
        {L".\\Sub", L"D:\\Data", FALSE, L"D:\\Data\\Sub"},
        {L"Sub", L"", FALSE, nullptr},                   // nothing to be relative to
        {L"Sub", L"D:\\Data\\a.txt", TRUE, nullptr},     // not below a file
        {L"..\\Other", L"D:\\Data", FALSE, nullptr},
        {L"D:\\Data\\..\\Windows", L"", FALSE, nullptr},
        {L"\\Rooted", L"D:\\Data", FALSE, nullptr},
        {L"D:\\Da<ta", L"", FALSE, nullptr},
        {L"D:Data", L"", FALSE, nullptr},
        {L"", L"D:\\Data", FALSE, nullptr},
    };
    for (const Case& c : cases)
    {
        wchar_t out[MAX_PATH] = L"untouched";
        const BOOL made = MakeGpoTreePath(c.typed, c.selected, c.selectedIsFile, out);
        if (c.expected == nullptr)
        {
            EXPECT_FALSE(made) << c.typed << " gave " << out;
            EXPECT_STREQ(out, L"") << c.typed;
        }
        else
        {
            EXPECT_TRUE(made) << c.typed;
            EXPECT_STREQ(out, c.expected) << c.typed;
        }
    }
    const std::wstring tooLong = L"D:\\" + std::wstring(250, L'a') + L"\\" + std::wstring(20, L'b');
    wchar_t out[MAX_PATH];
    EXPECT_FALSE(MakeGpoTreePath(tooLong.c_str(), L"", FALSE, out));
}

TEST(FolderTreeExplorer, TheSelectedFileIsQuoted)
{
    EXPECT_EQ(ExplorerSelectParameters(L"C:\\My Files\\a,b.txt"), L"/select,\"C:\\My Files\\a,b.txt\"");
}
