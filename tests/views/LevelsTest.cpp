// Level changes in the running console: the standard folders of a new configuration, the checks
// of sensitive folders with this machine's folders, passwords and restrictions, the level
// commands through the main frame, and the level popups built into real menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserListEntry.h"
#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Advisor.h"
#include "platform/core/Folders.h"
#include "platform/core/IconMenu.h"
#include "platform/prompt/Prompt.h"
#include "tests/common/RecordedCmdUI.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/SensitiveFolders.h"

using qx::prompt::ScriptedResponder;
using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

using Ids = std::vector<std::wstring>;
using Numbers = std::vector<int>;

Ids AskedIds(const ScriptedResponder& script)
{
    Ids ids;
    for (const auto& question : script.Asked())
        ids.push_back(question.id);
    return ids;
}

std::wstring ParentOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\'));
}

class Levels : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        DlgAdvisor::Reset();
        folders = SystemFolders::FromSystem(nullptr);
        g_pMainFrame->SwitchView(kPaneFolders);
        Pump();
    }
    void TearDown() override
    {
        DlgAdvisor::Reset();
        ConsoleFixture::TearDown();
    }

    HTREEITEM Item(const std::wstring& path) { return FindTreeItemByPath(Tree(), path.c_str(), TRUE); }
    FolderItemData& Rec(HTREEITEM item) { return *GetTreeItemRecord(Tree(), item); }
    void Select(HTREEITEM item)
    {
        Tree().SelectItem(item);
        Pump();
    }
    void Command(UINT id)
    {
        g_pMainFrame->SendMessage(WM_COMMAND, id);
        Pump();
    }
    BYTE Own(HTREEITEM item, int kind, WORD user = 0)
    {
        BYTE access = 0;
        BYTE visibility = 0;
        Rec(item).GetLevels(user, &access, &visibility);
        return kind == kLevelVisibility ? visibility : access;
    }
    Numbers RowNumbers(const std::wstring* itemPath)
    {
        SensitiveItem item;
        if (itemPath != nullptr)
            item.path = *itemPath;
        Numbers numbers;
        for (const SensitiveRow& row : SensitiveRowsFor(folders, itemPath != nullptr ? &item : nullptr))
            numbers.push_back(row.number);
        return numbers;
    }

    SystemFolders folders;
};

TEST_F(Levels, FoldersComeFromTheSystem)
{
    wchar_t path[MAX_PATH];
    ::GetWindowsDirectoryW(path, MAX_PATH);
    EXPECT_EQ(folders.windows, path);
    ::GetSystemDirectoryW(path, MAX_PATH);
    EXPECT_EQ(folders.system, path);
    EXPECT_EQ(folders.program, GetHomeDir());
    ASSERT_TRUE(WorkingFolder(0, path));
    EXPECT_EQ(folders.working, path);
    EXPECT_FALSE(folders.profile.empty());
    EXPECT_EQ(folders.profiles, ParentOf(folders.profile));
    EXPECT_FALSE(folders.programFiles.empty());
}

// The start-up asks for the shell's folders before the program's folder is set: the reading made
// then is the one Known gives, with the program's own folders as they are when it is used.
TEST_F(Levels, APreparedReadingOfTheFoldersTakesTheProgramFolderOfItsUse)
{
    const std::wstring home = GetHomeDir();
    SystemFolders::PrepareKnown();
    wchar_t elsewhere[MAX_PATH] = {};
    ASSERT_NE(::GetTempPathW(MAX_PATH, elsewhere), 0u);
    SetHomeDir(elsewhere);
    const SystemFolders known = SystemFolders::Known(nullptr);
    const SystemFolders fresh = SystemFolders::FromSystem(nullptr);
    SetHomeDir(home.c_str());
    SystemFolders::Known(nullptr);

    EXPECT_EQ(known.program, fresh.program);
    EXPECT_NE(known.program, folders.program);
    const std::pair<const wchar_t*, std::wstring SystemFolders::*> fields[] = {
        {L"windows", &SystemFolders::windows},
        {L"system", &SystemFolders::system},
        {L"working", &SystemFolders::working},
        {L"commonAppData", &SystemFolders::commonAppData},
        {L"appData", &SystemFolders::appData},
        {L"programFiles", &SystemFolders::programFiles},
        {L"programFilesX86", &SystemFolders::programFilesX86},
        {L"commonDesktop", &SystemFolders::commonDesktop},
        {L"profile", &SystemFolders::profile},
        {L"profiles", &SystemFolders::profiles},
        {L"documents", &SystemFolders::documents},
        {L"desktop", &SystemFolders::desktop},
    };
    for (const auto& [name, field] : fields)
        EXPECT_EQ(known.*field, fresh.*field) << std::wstring(name);
}

TEST_F(Levels, NewConfigurationGivesStandardFoldersTheirLevels)
{
    const std::vector<StandardFolder> table = StandardFolderTable(folders);
    ASSERT_GE(table.size(), 4u);
    EXPECT_EQ(table[0].path, folders.windows);
    EXPECT_EQ(table[2].path, folders.program);
    EXPECT_EQ(table[2].access, 2);
    int checked = 0;
    for (const StandardFolder& folder : table)
    {
        if (::GetFileAttributesW(folder.path.c_str()) == INVALID_FILE_ATTRIBUTES)
            continue;  // not on this machine: the new tree cannot hold it
        const HTREEITEM item = FindTreeItemByPath(Tree(), folder.path.c_str(), FALSE);
        ASSERT_NE(item, nullptr) << "made from the disk: " << folder.path;
        EXPECT_EQ(Rec(item).stdAccess, folder.access) << folder.path;
        EXPECT_EQ(Rec(item).stdVisibility, folder.visibility) << folder.path;
        EXPECT_EQ(Own(item, kLevelAccess), folder.access) << folder.path;
        EXPECT_EQ(Own(item, kLevelVisibility), folder.visibility) << folder.path;
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

TEST_F(Levels, ARestrictionOnTheDriveStopsAtTheStandardFolders)
{
    const std::vector<StandardFolder> table = StandardFolderTable(folders);
    ASSERT_FALSE(table.empty());
    ASSERT_EQ(table[0].path, folders.windows);
    ASSERT_NE(table[0].access, 0) << "the Windows folder has a standard access level of its own";
    const HTREEITEM windows = FindTreeItemByPath(Tree(), folders.windows.c_str(), FALSE);
    ASSERT_NE(windows, nullptr);
    const HTREEITEM drive = FindTreeItemByPath(Tree(), folders.windows.substr(0, 2).c_str(), FALSE);
    ASSERT_NE(drive, nullptr);
    // A folder right below the drive, outside every standard folder.
    const std::wstring plainPath = folders.windows.substr(0, 3) + L"QxDriveLevelTest";
    ::CreateDirectoryW(plainPath.c_str(), nullptr);
    const HTREEITEM plain = Item(plainPath);
    ASSERT_NE(plain, nullptr);

    Rec(drive).SetLevels(0, 3, 0);   // the whole drive inaccessible for everybody
    view->ComputeEffectiveLevels(0);
    EXPECT_EQ(Rec(windows).effAccess, table[0].access) << "the Windows folder keeps its own level";
    EXPECT_EQ(Rec(plain).effAccess, 3) << "a folder without a level of its own takes the drive's";
    ::RemoveDirectoryW(plainPath.c_str());
}

TEST_F(Levels, SensitiveRowsWithThisMachinesFolders)
{
    const std::wstring drive = folders.windows.substr(0, 2);
    const std::wstring programParent = ParentOf(folders.program);
    const std::wstring workingParent = ParentOf(folders.working);
    EXPECT_EQ(RowNumbers(&folders.windows), (Numbers{7}));
    EXPECT_EQ(RowNumbers(&folders.system), (Numbers{8}));
    EXPECT_EQ(RowNumbers(&folders.profile), (Numbers{3}));
    EXPECT_EQ(RowNumbers(&folders.profiles), (Numbers{4}));
    EXPECT_EQ(RowNumbers(&folders.program), (Numbers{5, 6}));
    // The program's and the working folder's rows hold for the folders above them; hiding is
    // asked about for the program's folder alone.
    EXPECT_EQ(RowNumbers(&programParent), (Numbers{5, 6}));
    EXPECT_EQ(RowNumbers(&folders.working), (Numbers{14}));
    EXPECT_EQ(RowNumbers(&workingParent), (Numbers{14}));
    const Numbers onDrive = RowNumbers(&drive);
    ASSERT_FALSE(onDrive.empty());
    EXPECT_EQ(onDrive.front(), 2) << "the system drive's root is refused before anything else";
    const std::wstring unrelated = drive + L"\\Unrelated Folder";
    EXPECT_TRUE(RowNumbers(&unrelated).empty());
    // Without an item: every row that applies always, in the table's order.
    const Numbers all = RowNumbers(nullptr);
    EXPECT_EQ(all.front(), 3);
    EXPECT_EQ(all.back(), 13);
    EXPECT_EQ(std::count(all.begin(), all.end(), 6), 0) << "row 6 needs the item";
}

TEST_F(Levels, SensitiveFoldersAskOrRefuseAboveTheirLimits)
{
    struct Case
    {
        const char* what;
        std::wstring path;
        BYTE value;
        int isVisibility;
        int answer;                 // 0: no question expected
        const wchar_t* asked;
        const wchar_t* named;       // a word the question shows
        BOOL allowed;
    };
    const std::wstring programParent = ParentOf(folders.program);
    const Case cases[] = {
        {"Windows read-only, Yes", folders.windows, 2, 0, IDYES, L"42190", L"Windows", TRUE},
        {"Windows read-only, No", folders.windows, 2, 0, IDNO, L"42190", L"Windows", FALSE},
        {"profiles read-only is refused", folders.profiles, 2, 0, IDOK, L"42192", L"Users", FALSE},
        {"program folder no access", folders.program, 3, 0, IDYES, L"42188", L"Quorvex", TRUE},
        {"program folder hidden", folders.program, 3, 1, IDYES, L"42189", L"[hidden]", TRUE},
        {"program folder read-only passes", folders.program, 2, 0, 0, nullptr, nullptr, TRUE},
        {"a parent of the program folder hidden", programParent, 3, 1, IDNO, L"42189", L"[hidden]", FALSE},
        {"system folder read-only passes", folders.system, 2, 0, 0, nullptr, nullptr, TRUE},
        {"system folder no access", folders.system, 3, 0, IDYES, L"42190", L"System", TRUE},
        {"default always passes", folders.windows, 0, 1, 0, nullptr, nullptr, TRUE},
    };
    for (const Case& c : cases)
    {
        const HTREEITEM item = Item(c.path);
        ASSERT_NE(item, nullptr) << c.what;
        ScriptedResponder script;
        if (c.answer != 0)
            script.Then(c.answer);
        // Value 0 with an item tests the folders' levels now: all are within their limits.
        EXPECT_EQ(view->CheckSensitiveFolders(item, c.value, c.isVisibility), c.allowed) << c.what;
        ASSERT_EQ(AskedIds(script), c.asked != nullptr ? Ids{c.asked} : Ids{}) << c.what;
        if (c.named != nullptr)
        {
            EXPECT_NE(script.Asked()[0].text.find(c.named), std::wstring::npos) << c.what;
        }
    }
}

TEST_F(Levels, FolderWithTheSystemAttributeAsksForAnyRestriction)
{
    ScratchFolder scratch;
    const std::wstring system = scratch.MakeFolder(L"Sys");
    ASSERT_TRUE(::SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_SYSTEM));
    const HTREEITEM item = Item(system);
    ASSERT_NE(item, nullptr);
    ScriptedResponder script;
    script.Then(IDNO);
    EXPECT_FALSE(view->CheckSensitiveFolders(item, 2, 1));
    ASSERT_EQ(AskedIds(script), (Ids{L"42190"}));
    EXPECT_NE(script.Asked()[0].text.find(L"System"), std::wstring::npos);
    ::SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Levels, CheckOfAllFoldersSelectsTheFolderRefused)
{
    const HTREEITEM windows = Item(folders.windows);
    ASSERT_NE(windows, nullptr);
    Rec(windows).SetLevels(0, 2, 0);
    view->ComputeEffectiveLevels(0);
    g_pMainFrame->SwitchView(kPaneOptions);
    Select(view->GetRootItem());
    ScriptedResponder script;
    script.Then(IDNO);
    EXPECT_FALSE(view->CheckSensitiveFolders(nullptr, 0, 1));
    EXPECT_EQ(AskedIds(script), (Ids{L"42190"}));
    EXPECT_EQ(view->GetSelectedItem(), windows);
    EXPECT_EQ(g_pMainFrame->currentView, kPaneFolders);
}

// The restriction check and the level's own check both test the Windows folder's limit; the
// administrator is asked once.
TEST_F(Levels, OneQuestionForTheSameFolderInOneChange)
{
    const HTREEITEM windows = Item(folders.windows);
    ASSERT_NE(windows, nullptr);
    Select(windows);
    ScriptedResponder script;
    script.Then(IDYES);
    Command(34015);
    EXPECT_EQ(AskedIds(script), (Ids{L"42190"}));
    EXPECT_EQ(Own(windows, kLevelAccess), 3);
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST_F(Levels, LevelCommandsThroughTheFrame)
{
    ScratchFolder scratch;
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    ASSERT_NE(folder, nullptr);
    Select(folder);
    g_pDocument->SetModifiedFlag(FALSE);
    Command(34021);  // the hidden button
    EXPECT_EQ(Own(folder, kLevelVisibility), 3);
    EXPECT_EQ(Rec(folder).effVisibility, 3) << "the branch is computed again";
    EXPECT_TRUE(g_pDocument->IsModified());
    Command(34021);  // pressed again: back to default
    EXPECT_EQ(Own(folder, kLevelVisibility), 0);
    Command(34007);
    Command(34007);  // the popup item sets, it does not toggle
    EXPECT_EQ(Own(folder, kLevelVisibility), 3);
    Command(34025);
    EXPECT_EQ(Own(folder, kLevelAccess), 2);
    EXPECT_EQ(Own(folder, kLevelVisibility), 3) << "the other kind stays";

    g_pMainFrame->currentUser = 4;
    Command(34013);
    EXPECT_EQ(Own(folder, kLevelAccess, 4), 2) << "for the current user";
    EXPECT_EQ(Own(folder, kLevelVisibility, 4), 0);
    g_pMainFrame->currentUser = 0;
}

TEST_F(Levels, ComputerAndDrivesRefuseWhatTheyCannotBe)
{
    const HTREEITEM root = view->GetRootItem();
    Select(root);
    {
        ScriptedResponder script;
        script.Then(IDOK);
        Command(34015);
        EXPECT_EQ(AskedIds(script), (Ids{L"42301"}));
        EXPECT_TRUE(Rec(root).IsUnrestricted());
    }
    // A fixed drive of its own, with no sensitive folder on it.
    const HTREEITEM drive = InsertPathIntoTree(Tree(), L"Q:", nullptr, TRUE);
    ASSERT_NE(drive, nullptr);
    Rec(drive).SetDriveType(DRIVE_FIXED);
    Select(drive);
    CAdminApp::ForgetRemovableDriveNoteShown();
    {
        // The drive's restriction brings the removable-drive note first, once.
        ScriptedResponder script;
        script.Then(IDOK).Then(IDOK);
        Command(34007);
        EXPECT_EQ(AskedIds(script), (Ids{L"42302", L"42300"}));
        EXPECT_EQ(Own(drive, kLevelVisibility), 0);
        Command(34005);
        EXPECT_EQ(Own(drive, kLevelVisibility), 2) << "a drive may be empty";
    }
}

TEST_F(Levels, UpdateHandlerStates)
{
    ScratchFolder scratch;
    const std::wstring filePath = scratch.MakeFile(L"note.txt");
    ASSERT_TRUE(view->AddFiles(filePath.c_str()));
    const HTREEITEM file = FindTreeItemByPath(Tree(), filePath.c_str(), FALSE);
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Limited"));
    ASSERT_TRUE(file && folder);
    Rec(folder).SetMaxLevels(2, 0);
    Rec(folder).SetLevels(0, 2, 0);
    auto state = [&](HTREEITEM item, UINT id) {
        Select(item);
        RecordedCmdUI cmdUI;
        cmdUI.m_nID = id;
        cmdUI.DoUpdate(g_pMainFrame, FALSE);
        return std::make_pair(cmdUI.checked, cmdUI.enabled);
    };
    EXPECT_EQ(state(file, 34005).second, 0) << "a file cannot be empty";
    EXPECT_EQ(state(folder, 34015), std::make_pair(0, 0)) << "above the maximum access";
    EXPECT_EQ(state(folder, 34013), std::make_pair(1, 1));
    EXPECT_EQ(state(folder, 34025), std::make_pair(1, 1)) << "the button shows the same state";
    EXPECT_EQ(state(view->GetRootItem(), 34007), std::make_pair(0, 1));
}

// Each item as "id text", with " (grayed)" when it is; a separator as "-".
std::vector<std::wstring> ReadMenu(HMENU menu)
{
    std::vector<std::wstring> items;
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos)
    {
        const UINT state = ::GetMenuState(menu, pos, MF_BYPOSITION);
        if (state & MF_SEPARATOR)
        {
            items.push_back(L"-");
            continue;
        }
        wchar_t text[64] = {};
        ::GetMenuStringW(menu, pos, text, 64, MF_BYPOSITION);
        items.push_back(std::to_wstring(::GetMenuItemID(menu, pos)) + L" " + text +
                        ((state & MF_GRAYED) ? L" (grayed)" : L""));
    }
    return items;
}

TEST_F(Levels, LevelMenusBuiltIntoRealMenus)
{
    FolderItemData folder(L"Data", L"");
    folder.SetLevels(0, 0, 3);
    folder.SetMaxLevels(2, 0);
    {
        IconMenu menu;
        ASSERT_TRUE(g_pMainFrame->BuildLevelMenu(&folder, &menu, kLevelVisibility));
        EXPECT_EQ(ReadMenu(menu.m_hMenu),
                  (std::vector<std::wstring>{L"34001 Default", L"-", L"34003 Visible", L"34005 Empty", L"34007 Hidden"}));
        EXPECT_EQ(::GetMenuDefaultItem(menu.m_hMenu, FALSE, 0), 34007u);
    }
    {
        IconMenu menu;
        ASSERT_TRUE(g_pMainFrame->BuildLevelMenu(&folder, &menu, kLevelAccess));
        EXPECT_EQ(ReadMenu(menu.m_hMenu), (std::vector<std::wstring>{L"34009 Default", L"-", L"34011 Full access",
                                                                     L"34013 Read-only", L"34015 No access (grayed)"}));
        EXPECT_EQ(::GetMenuDefaultItem(menu.m_hMenu, FALSE, 0), 34009u);
    }
    FolderItemData file(L"note.txt", L"");
    file.SetKind(AttrItemData::kKindFile);
    g_pMainFrame->currentUser = 2;
    file.SetLevels(2, 1, 1);
    {
        IconMenu menu;
        ASSERT_TRUE(g_pMainFrame->BuildLevelMenu(&file, &menu, kLevelVisibility));
        EXPECT_EQ(ReadMenu(menu.m_hMenu),
                  (std::vector<std::wstring>{L"34001 Default", L"-", L"34003 Visible", L"34007 Hidden"}))
            << "no empty level for a file";
        EXPECT_EQ(::GetMenuDefaultItem(menu.m_hMenu, FALSE, 0), 34003u) << "the current user's own level";
    }
    g_pMainFrame->currentUser = 0;
}

TEST_F(Levels, LevelMenuCaptions)
{
    wchar_t caption[64];
    g_pMainFrame->GetLevelMenuCaption(kLevelVisibility, caption, 64);
    EXPECT_STREQ(caption, L"&Visibility") << "no users besides the default entry";
    g_pMainFrame->GetLevelMenuCaption(kLevelAccess, caption, 64);
    EXPECT_STREQ(caption, L"&Access");

    CComboBox* combo = g_pMainFrame->GetUserCombo();
    ASSERT_NE(combo, nullptr);
    const int row = combo->AddString(L"alice");
    combo->SetItemDataPtr(row, new UserListEntry(1, L"alice"));
    g_pMainFrame->GetLevelMenuCaption(kLevelAccess, caption, 64);
    EXPECT_STREQ(caption, L"&Access for user 'Default (all users)'");
    g_pMainFrame->currentUser = 1;
    g_pMainFrame->GetLevelMenuCaption(kLevelVisibility, caption, 64);
    EXPECT_STREQ(caption, L"&Visibility for user 'alice'");
    g_pMainFrame->GetLevelMenuCaption(kLevelVisibility, caption, 10);
    EXPECT_EQ(std::wstring(caption).size(), 9u) << "cut to the buffer";
    g_pMainFrame->currentUser = 0;
}

class Protection : public Levels
{
protected:
    void SetUp() override
    {
        Levels::SetUp();
        outer = Item(scratch.MakeFolder(L"Outer"));
        inner = Item(scratch.MakeFolder(L"Outer\\Inner"));
        ASSERT_TRUE(outer && inner);
    }
    void Lock(HTREEITEM item)
    {
        Rec(item).passwords = std::make_unique<FolderPasswordList>();
        Rec(item).passwords->SetEntry(0, L"pw", 1);
        g_pMainFrame->SetLockedLevels(&Rec(item));
        view->ComputeEffectiveLevels(0);
    }

    ScratchFolder scratch;
    HTREEITEM outer = nullptr;
    HTREEITEM inner = nullptr;
};

TEST_F(Protection, InsideAPasswordProtectedFolder)
{
    Lock(outer);
    ScriptedResponder script;
    script.Then(IDOK).Then(IDOK);
    EXPECT_FALSE(view->CanSetPasswords(inner, nullptr, FALSE));
    EXPECT_FALSE(view->CanRestrict(inner, nullptr, FALSE));
    EXPECT_EQ(AskedIds(script), (Ids{L"40134", L"40132"}));
    EXPECT_FALSE(view->CanRestrict(inner, nullptr, TRUE)) << "quiet: the same answer, no message";
    EXPECT_EQ(script.Asked().size(), 2u);
}

// Clearing the own level 3 of a locked folder through its button is no restriction: the
// question that would remove its passwords does not come up.
TEST_F(Protection, ToggleClearsALockedFoldersLevelAndKeepsItsPasswords)
{
    Lock(outer);
    Select(outer);
    ScriptedResponder script;
    Command(34027);
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(Own(outer, kLevelAccess), 0);
    EXPECT_TRUE(Rec(outer).HasPasswords());
}

// Restricting a locked folder offers to remove its passwords; they go only when the change is
// made, and a No to a later question leaves the folder as it was.
TEST_F(Protection, PasswordsGoOnlyWhenTheChangeIsMade)
{
    Lock(outer);
    Rec(inner).SetLevels(0, 0, 1);  // a visible sub-folder with its own setting
    view->ComputeEffectiveLevels(0);
    Select(outer);
    {
        ScriptedResponder script;
        script.Then(IDYES).Then(IDNO);
        Command(34007);
        EXPECT_EQ(AskedIds(script), (Ids{L"40133", L"42184"}));
        EXPECT_TRUE(Rec(outer).HasPasswords());
        EXPECT_EQ(Own(outer, kLevelAccess), 3);
    }
    {
        ScriptedResponder script;
        script.Then(IDYES).Then(IDYES);
        Command(34007);
        EXPECT_FALSE(Rec(outer).HasPasswords());
        EXPECT_EQ(Own(outer, kLevelVisibility), 3);
        EXPECT_EQ(Own(outer, kLevelAccess), 3) << "the own access read before the change stays";
    }
}

TEST_F(Protection, PasswordsOverRestrictedSubfoldersClearThemWhenAsked)
{
    Rec(inner).SetLevels(0, 3, 0);
    view->ComputeEffectiveLevels(0);
    {
        ScriptedResponder script;
        script.Then(IDNO);
        EXPECT_FALSE(view->CanSetPasswords(outer, nullptr, FALSE));
        EXPECT_EQ(AskedIds(script), (Ids{L"40135"}));
        EXPECT_FALSE(view->CanSetPasswords(outer, nullptr, TRUE));
    }
    PendingClear pending;
    {
        ScriptedResponder script;
        script.Then(IDYES);
        EXPECT_TRUE(view->CanSetPasswords(outer, nullptr, FALSE, &pending));
        EXPECT_TRUE(pending.branch);
        EXPECT_EQ(Own(inner, kLevelAccess), 3) << "nothing cleared before the passwords are set";
    }
    view->ClearPending(outer, pending);
    EXPECT_TRUE(Rec(inner).IsUnrestricted());
}

TEST_F(Protection, DescendantChecks)
{
    const HTREEITEM deepest = Item(scratch.MakeFolder(L"Outer\\Inner\\Deepest"));
    ASSERT_NE(deepest, nullptr);
    EXPECT_TRUE(view->HasNoVisibleSubitems(outer));
    EXPECT_TRUE(view->HasNoHiddenAncestor(deepest));
    Rec(deepest).SetLevels(0, 2, 0);
    view->ComputeEffectiveLevels(0);
    EXPECT_FALSE(view->HasNoVisibleSubitems(outer)) << "a set descendant that is not hidden";
    EXPECT_TRUE(view->HasSetDescendants(outer));
    Rec(outer).SetLevels(0, 0, 3);
    view->ComputeEffectiveLevels(0);
    EXPECT_TRUE(view->HasNoVisibleSubitems(outer)) << "hidden through its parent";
    EXPECT_FALSE(view->HasNoHiddenAncestor(deepest));
    EXPECT_TRUE(view->HasNoHiddenAncestor(outer)) << "the item itself is not its ancestor";
    EXPECT_EQ(view->FindPasswordAncestor(deepest), nullptr);
    Lock(inner);
    EXPECT_EQ(view->FindPasswordAncestor(deepest), inner);
    EXPECT_EQ(view->FindPasswordAncestor(inner), inner);
}

}  // namespace

namespace {

// A drive of this computer that gets passwords or a restriction brings the removable-drive note,
// at most once in ten minutes and never once its box is ticked; network nodes, folders and
// quiet checks never do.
TEST_F(Protection, DrivesBringTheRemovableDriveNote)
{
    CAdminApp::ForgetRemovableDriveNoteShown();
    app->uiOptions.Set(kAppOptNoRemovableNote, FALSE);
    const HTREEITEM removable = InsertPathIntoTree(Tree(), L"Q:", nullptr, TRUE);
    const HTREEITEM network = InsertPathIntoTree(Tree(), L"R:", nullptr, TRUE);
    ASSERT_TRUE(removable && network);
    Rec(removable).SetDriveType(DRIVE_REMOVABLE);
    Rec(network).SetDriveType(DRIVE_REMOTE);
    {
        ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_TRUE(view->CanRestrict(removable, nullptr, TRUE));
        EXPECT_TRUE(view->CanRestrict(network, nullptr, FALSE));
        EXPECT_TRUE(view->CanRestrict(outer, nullptr, FALSE));
        EXPECT_TRUE(script.Asked().empty()) << "quiet, a network node, a folder";
        EXPECT_TRUE(view->CanRestrict(removable, nullptr, FALSE));
        EXPECT_EQ(AskedIds(script), (Ids{L"42302"}));
        EXPECT_TRUE(view->CanSetPasswords(removable, nullptr, FALSE));
        EXPECT_EQ(script.Asked().size(), 1u) << "shown again within ten minutes";
    }
    CAdminApp::ForgetRemovableDriveNoteShown();
    {
        ScriptedResponder script;
        script.Then(IDOK, L"checked");
        EXPECT_TRUE(view->CanSetPasswords(removable, nullptr, FALSE));
        EXPECT_EQ(AskedIds(script), (Ids{L"42302"}));
        EXPECT_TRUE(app->uiOptions.IsOn(kAppOptNoRemovableNote)) << "the ticked box silences the note";
        CAdminApp::ForgetRemovableDriveNoteShown();
        EXPECT_TRUE(view->CanRestrict(removable, nullptr, FALSE));
        EXPECT_EQ(script.Asked().size(), 1u);
    }
    app->uiOptions.Set(kAppOptNoRemovableNote, FALSE);
}

}  // namespace
