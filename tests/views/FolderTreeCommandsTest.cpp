// The folder tree's commands in the console: their states through the class library's routing,
// the item menu built and chosen from, renaming in place and in the dialog, the paths of Group
// Policy mode, Explorer, removing, refreshing a branch, the selection and the key tables.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/Edit.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/IconMenu.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeIds.h"
#include "views/folders/ShellLaunch.h"

using qx::prompt::Kind;
using qx::prompt::ScriptedResponder;
using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

using Ids = std::vector<std::wstring>;
using Lines = std::vector<std::wstring>;

Ids AskedIds(const ScriptedResponder& script)
{
    Ids ids;
    for (const auto& question : script.Asked())
    {
        if (question.kind == Kind::PopupMenu)
            ids.push_back(L"menu");
        else if (question.kind == Kind::Folder || question.kind == Kind::OpenFile)
            ids.push_back(L"browse " + question.text);
        else
            ids.push_back(question.id);
    }
    return ids;
}

// Each item as "id text", " (grayed)" when it is; a popup as "> text"; a separator as "-".
Lines MenuLines(HMENU menu)
{
    Lines lines;
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos)
    {
        const UINT state = ::GetMenuState(menu, pos, MF_BYPOSITION);
        wchar_t text[128] = {};
        ::GetMenuStringW(menu, pos, text, 128, MF_BYPOSITION);
        if (::GetSubMenu(menu, pos) != nullptr)
            lines.push_back(std::wstring(L"> ") + text);
        else if (state & MF_SEPARATOR)
            lines.push_back(L"-");
        else
            lines.push_back(std::to_wstring(::GetMenuItemID(menu, pos)) + L" " + text +
                            ((state & MF_GRAYED) ? L" (grayed)" : L""));
    }
    return lines;
}

bool ExistsWithExactName(const std::wstring& path)
{
    WIN32_FIND_DATAW found = {};
    HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return path.substr(path.find_last_of(L'\\') + 1) == found.cFileName;
}

class TreeCommands : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        g_pMainFrame->SwitchView(kPaneFolders);
        Pump();
    }
    void TearDown() override
    {
        GetAdminApp()->gpoMode = 0;
        SetShellLaunchHook({});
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
    int Enabled(UINT id)
    {
        CTestCmdUI cmdUI;
        cmdUI.m_nID = id;
        cmdUI.DoUpdate(g_pMainFrame, TRUE);
        return cmdUI.m_bEnabled ? 1 : 0;
    }
    bool Modified() { return g_pDocument->IsModified() != FALSE; }
    void ClearModified() { g_pDocument->SetModifiedFlag(FALSE); }
    BYTE OwnAccess(HTREEITEM item)
    {
        BYTE access = 0;
        BYTE visibility = 0;
        Rec(item).GetLevels(0, &access, &visibility);
        return access;
    }
    // The reflected notification a control sends its parent.
    LRESULT Notify(UINT code)
    {
        NMHDR header = {Tree().GetSafeHwnd(), static_cast<UINT_PTR>(::GetDlgCtrlID(Tree().GetSafeHwnd())), code};
        return ::SendMessageW(::GetParent(Tree().GetSafeHwnd()), WM_NOTIFY, header.idFrom,
                              reinterpret_cast<LPARAM>(&header));
    }
    HTREEITEM FileItem(const std::wstring& path)
    {
        return view->AddFiles(path.c_str()) ? FindTreeItemByPath(Tree(), path.c_str(), FALSE) : nullptr;
    }
    HTREEITEM NetworkNode(const wchar_t* name)
    {
        AddNetworkItem(Tree(), name);
        return FindChildByName(Tree(), view->GetRootItem(), name);
    }
};

}  // namespace

TEST_F(TreeCommands, StatesThroughRoutingBySelectionAndMode)
{
    ScratchFolder scratch;
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    const HTREEITEM file = FileItem(scratch.MakeFile(L"Data\\a.txt"));
    const HTREEITEM network = NetworkNode(L"\\\\nas");
    wchar_t windows[MAX_PATH];
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    const HTREEITEM drive = Item(std::wstring(windows).substr(0, 2));
    ASSERT_TRUE(folder && file && network && drive);

    enum Selection { None, Root, Drive, Network, Folder, File };
    struct Case
    {
        Selection selection;
        BOOL gpo;
        // 32901 restrict, 32952 remove network location, 34207 remove, 32950 and 34206 add
        int restrict, removeNetwork, remove, addNetwork, addFile;
    };
    const Case cases[] = {
        {None, FALSE, 0, 0, 0, 1, 1},
        {Root, FALSE, 0, 0, 0, 1, 1},
        {Root, TRUE, 0, 0, 0, 1, 1},
        {Drive, FALSE, 1, 0, 0, 1, 1},
        {Drive, TRUE, 1, 0, 1, 1, 1},
        {Network, FALSE, 1, 1, 0, 1, 1},
        {Network, TRUE, 1, 1, 1, 1, 1},
        {Folder, FALSE, 1, 0, 1, 1, 1},
        {File, FALSE, 1, 0, 1, 1, 1},
    };
    const HTREEITEM items[] = {nullptr, view->GetRootItem(), drive, network, folder, file};
    for (const Case& c : cases)
    {
        GetAdminApp()->gpoMode = c.gpo;
        Select(items[c.selection]);
        const std::string what = "selection " + std::to_string(c.selection) + (c.gpo ? " in Group Policy mode" : "");
        EXPECT_EQ(Enabled(ID_RESTRICT_SELECTED), c.restrict) << what;
        EXPECT_EQ(Enabled(ID_REMOVE_NETWORK_LOCATION), c.removeNetwork) << what;
        EXPECT_EQ(Enabled(ID_TREE_REMOVE_ITEM), c.remove) << what;
        EXPECT_EQ(Enabled(ID_ADD_NETWORK_LOCATION), c.addNetwork) << what;
        EXPECT_EQ(Enabled(ID_TREE_ADD_FILE), c.addFile) << what;
    }
}

TEST_F(TreeCommands, ItemMenuBuiltAndReadBack)
{
    ScratchFolder scratch;
    const HTREEITEM file = FileItem(scratch.MakeFile(L"a.txt"));
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    ASSERT_TRUE(file && folder);
    {
        IconMenu menu;
        ASSERT_TRUE(view->BuildItemMenu(view->GetRootItem(), &menu));
        EXPECT_EQ(MenuLines(menu.m_hMenu),
                  (Lines{L"34505 Refresh", L"-", L"32907 Protect with &Wizard...", L"-",
                         L"34206 Add &file to folder tree...", L"34207 Remo&ve file from folder tree... (grayed)", L"-",
                         L"32950 Add &network location...", L"32952 Remo&ve network location... (grayed)"}));
    }
    {
        IconMenu menu;
        ASSERT_TRUE(view->BuildItemMenu(file, &menu));
        const Lines lines = MenuLines(menu.m_hMenu);
        EXPECT_EQ(lines, (Lines{L"1234 &Open file location", L"1231 R&ename...", L"34506 Refresh", L"-",
                                L"32902 Protect with &Wizard...", L"-", L"> &Access", L"> &Visibility", L"-",
                                L"34206 Add &file to folder tree...", L"34207 Remo&ve file from folder tree..."}));
        // The popups are the frame's level menus: a file has no "empty" item.
        EXPECT_EQ(MenuLines(::GetSubMenu(menu.m_hMenu, 6)).size(), 5u);
        EXPECT_EQ(MenuLines(::GetSubMenu(menu.m_hMenu, 7)).size(), 4u);
        EXPECT_EQ(::GetMenuItemID(::GetSubMenu(menu.m_hMenu, 6), 4), 34015u);
    }
    // From the restricted list the menu ends after the level popups.
    g_pMainFrame->SwitchView(kPaneRestricted);
    Pump();
    {
        IconMenu menu;
        ASSERT_TRUE(view->BuildItemMenu(folder, &menu));
        EXPECT_EQ(MenuLines(menu.m_hMenu), (Lines{L"1234 &Open with Explorer", L"-", L"32902 Protect with &Wizard...",
                                                  L"-", L"> &Access", L"> &Visibility"}));
    }
}

TEST_F(TreeCommands, RightClickShowsTheMenuOnceAndItsLevelCommandChangesTheItem)
{
    ScratchFolder scratch;
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    ASSERT_NE(folder, nullptr);
    view->ExpandToItem(folder);
    Tree().EnsureVisible(folder);
    Select(folder);
    Pump();
    // A real right click on the item: the control's own click handling runs.
    RECT label = {};
    ASSERT_TRUE(Tree().GetItemRect(folder, &label, TRUE));
    POINT at = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    POINT screen = at;
    ::ClientToScreen(Tree().GetSafeHwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    {
        ScriptedResponder script;
        script.Then(34013);  // read-only, from the access popup
        ::PostMessageW(Tree().GetSafeHwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
        ::PostMessageW(Tree().GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Pump();
        Pump();
        EXPECT_EQ(AskedIds(script), (Ids{L"menu"})) << "one menu for one click";
        ASSERT_FALSE(script.Asked().empty());
        const std::vector<std::wstring> choices = script.Asked().front().choices;
        EXPECT_NE(std::find(choices.begin(), choices.end(), L"R&ename..."), choices.end()) << testing::PrintToString(choices);
        EXPECT_EQ(OwnAccess(folder), 2) << "the chosen level command reached the item";
        EXPECT_EQ(g_pMainFrame->lastHitFlags, 0);
    }
    EXPECT_NE(Notify(NM_RCLICK), 0) << "the click is handled: the control sends no menu request of its own";
    {
        ScriptedResponder script;
        script.Then(0);
        Pump();
        EXPECT_EQ(script.Asked().size(), 1u);
    }
}

TEST_F(TreeCommands, MenuKeyShowsTheMenuOnlyWithASelection)
{
    ScratchFolder scratch;
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    ASSERT_NE(folder, nullptr);
    const LPARAM menuKey = MAKELPARAM(-1, -1);
    {
        ScriptedResponder script;
        Select(folder);
        script.Then(0);
        ::SendMessageW(Tree().GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Tree().GetSafeHwnd()), menuKey);
        EXPECT_EQ(AskedIds(script), (Ids{L"menu"}));
    }
    {
        ScriptedResponder script;
        Select(nullptr);
        ::SendMessageW(Tree().GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Tree().GetSafeHwnd()), menuKey);
        EXPECT_TRUE(script.Asked().empty());
    }
}

TEST_F(TreeCommands, GoToSpecialFolderOffersEveryFolderAndSelectsTheChosenOne)
{
    ScriptedResponder script;
    script.Then(6);   // Favorites: a folder of its own in any prefix
    Command(ID_GOTO_SPECIAL_FOLDER);
    ASSERT_EQ(script.Asked().size(), 1u);
    ASSERT_EQ(script.Asked()[0].kind, Kind::PopupMenu);
    EXPECT_EQ(script.Asked()[0].choices,
              (Lines{L"Desktop", L"Documents", L"Pictures", L"Music", L"Videos", L"Favorites", L"Application Data",
                     L"Public Documents", L"Program Files", L"Windows"}))
        << "the frame's update pass leaves the entries enabled";

    wchar_t favorites[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_FAVORITES, nullptr, SHGFP_TYPE_CURRENT, favorites)));
    wchar_t selected[MAX_PATH] = {};
    view->GetSelectedPath(selected);
    EXPECT_EQ(std::wstring(selected), std::wstring(favorites));
    EXPECT_EQ(GetAdminApp()->uiOptions.specialFolderIndex, 5) << "offered first the next time";
}

TEST_F(TreeCommands, GoToSpecialFolderShowsTheChosenFolderExpandedToAndInView)
{
    // A new tree, as at a start or after "Refresh all": the computer is collapsed.
    view->ResetFolderTree(FALSE);
    Pump();
    ScriptedResponder script;
    script.Then(10);   // Windows
    Command(ID_GOTO_SPECIAL_FOLDER);
    ASSERT_EQ(script.Asked().size(), 1u) << "the menu, and no message";

    wchar_t windows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    const HTREEITEM item = Tree().GetSelectedItem();
    ASSERT_NE(item, nullptr);
    wchar_t selected[MAX_PATH] = {};
    view->GetSelectedPath(selected);
    EXPECT_EQ(_wcsicmp(selected, windows), 0) << testing::PrintToString(std::wstring(selected));
    for (HTREEITEM parent = Tree().GetParentItem(item); parent != nullptr; parent = Tree().GetParentItem(parent))
        EXPECT_TRUE(Tree().GetItemState(parent, TVIS_EXPANDED) & TVIS_EXPANDED)
            << testing::PrintToString(std::wstring(Tree().GetItemText(parent).GetString()));
    RECT row = {};
    std::memcpy(&row, &item, sizeof item);   // the message takes the item in the rectangle
    ASSERT_TRUE(::SendMessageW(Tree().GetSafeHwnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&row)))
        << "the item is in the expanded tree";
    RECT client = {};
    ::GetClientRect(Tree().GetSafeHwnd(), &client);
    EXPECT_GE(row.top, client.top);
    EXPECT_LE(row.bottom, client.bottom) << "scrolled into view";
}

TEST_F(TreeCommands, GoToSpecialFolderNamesAFolderItCannotFind)
{
    // Favorites, moved away for the test: the shell still names it, the disk lacks it.
    wchar_t favorites[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_FAVORITES, nullptr, SHGFP_TYPE_CURRENT, favorites)));
    const std::wstring away = std::wstring(favorites) + L".away";
    ASSERT_TRUE(::MoveFileW(favorites, away.c_str()));
    struct PutBack
    {
        std::wstring from, to;
        ~PutBack() { ::MoveFileW(from.c_str(), to.c_str()); }
    } putBack{away, favorites};
    view->ResetFolderTree(FALSE);
    Pump();
    const HTREEITEM before = Tree().GetSelectedItem();

    ScriptedResponder script;
    script.Then(6).Then(IDOK);
    Command(ID_GOTO_SPECIAL_FOLDER);
    ASSERT_EQ(script.Asked().size(), 2u) << "the menu, then the message";
    EXPECT_EQ(script.Asked()[1].kind, Kind::MessageBox);
    EXPECT_NE(script.Asked()[1].text.find(L"does not exist or is unreachable"), std::wstring::npos)
        << testing::PrintToString(script.Asked()[1].text);
    EXPECT_NE(script.Asked()[1].text.find(favorites), std::wstring::npos) << "the folder is named";
    EXPECT_EQ(Tree().GetSelectedItem(), before);
}

TEST_F(TreeCommands, InPlaceRenameDecisions)
{
    ScratchFolder scratch;
    const std::wstring original = scratch.MakeFolder(L"Data");
    scratch.MakeFile(L"Data\\inside.txt");
    struct Case
    {
        const char* what;
        const wchar_t* text;         // null: the edit is cancelled
        std::vector<int> answers;
        Ids asked;
        const wchar_t* nameAfter;    // on the disk and in the record
        bool modified;
    };
    const Case cases[] = {
        {"cancelled", nullptr, {}, {}, L"Data", false},
        {"the same text changes nothing", L"Data", {}, {}, L"Data", false},
        {"a character names may not hold", L"Da|ta", {IDOK}, {L"50045"}, L"Data", false},
        {"asked and refused", L"Archive", {IDNO}, {L"7160"}, L"Data", false},
        {"asked and confirmed", L"Archive", {IDYES}, {L"7160"}, L"Archive", true},
        {"a change of case only", L"ARCHIVE", {IDYES}, {L"7160"}, L"ARCHIVE", true},
    };
    std::wstring current = L"Data";
    for (const Case& c : cases)
    {
        const HTREEITEM item = Item(scratch.Sub(current.c_str()));
        ASSERT_NE(item, nullptr) << c.what;
        Rec(item).SetAltName(L"DATA~1");
        Select(item);
        ClearModified();
        ScriptedResponder script;
        for (int answer : c.answers)
            script.Then(answer);
        Command(ID_TREE_RENAME);
        ASSERT_TRUE(view->renaming) << c.what;
        CEdit* edit = Tree().GetEditControl();
        ASSERT_NE(edit, nullptr) << c.what;
        if (c.text != nullptr)
        {
            ::SetWindowTextW(edit->GetSafeHwnd(), c.text);
            Tree().EndEditLabelNow(FALSE);
        }
        else
        {
            Tree().EndEditLabelNow(TRUE);
        }
        Pump();
        EXPECT_FALSE(view->renaming) << c.what;
        EXPECT_EQ(AskedIds(script), c.asked) << c.what;
        EXPECT_TRUE(ExistsWithExactName(scratch.Sub(c.nameAfter))) << c.what;
        EXPECT_STREQ(Rec(item).GetName(), c.nameAfter) << c.what;
        EXPECT_STREQ(view->GetTreeMirror().Label(item), Tree().GetItemText(item).GetString())
            << c.what << ": the tree kept beside the control has the label the control shows";
        EXPECT_EQ(Modified(), c.modified) << c.what;
        if (!c.modified)
        {
            EXPECT_STREQ(Rec(item).GetAltName(), L"DATA~1") << c.what << ": the short name stays";
        }
        else
        {
            EXPECT_STREQ(Rec(item).GetAltName(), L"") << c.what << ": the new name is its own short name";
        }
        current = c.nameAfter;
    }
    EXPECT_TRUE(ExistsWithExactName(scratch.Sub(L"ARCHIVE\\inside.txt")));
}

TEST_F(TreeCommands, FoldersWindowsNeedsAreNotRenamedAndLabelsAreEditedOnlyByTheCommand)
{
    wchar_t windows[MAX_PATH];
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    const HTREEITEM item = Item(windows);
    ASSERT_NE(item, nullptr);
    Select(item);
    ScriptedResponder script;
    script.Then(IDOK).Then(IDNO);  // the refusal; a No should a question ever come instead
    Command(ID_TREE_RENAME);
    ASSERT_NE(Tree().GetEditControl(), nullptr);
    ::SetWindowTextW(Tree().GetEditControl()->GetSafeHwnd(), L"Windows-renamed");
    Tree().EndEditLabelNow(FALSE);
    Pump();
    EXPECT_EQ(AskedIds(script), (Ids{L"7161"}));
    EXPECT_NE(::GetFileAttributesW(windows), INVALID_FILE_ATTRIBUTES);

    EXPECT_EQ(Tree().EditLabel(item), nullptr) << "no edit without the rename command";
}

TEST_F(TreeCommands, RenameInTheDialogInGroupPolicyMode)
{
    GetAdminApp()->gpoMode = 1;
    const HTREEITEM data = InsertPathIntoTree(Tree(), L"Q:\\Data", nullptr, TRUE);
    ASSERT_NE(InsertPathIntoTree(Tree(), L"Q:\\Other", nullptr, TRUE), nullptr);
    ASSERT_NE(data, nullptr);
    Select(data);
    ClearModified();
    ScriptedResponder script;
    script.Then(IDOK, L"other").Then(IDOK, L"OTHER~1");  // a sibling's name
    script.Then(IDOK);                                  // 50164
    script.Then(IDOK, L"Renamed").Then(IDOK, L"RENAME~1");
    Command(ID_TREE_RENAME);
    EXPECT_EQ(AskedIds(script), (Ids{L"DoRename", L"DoRenameAlt", L"50164", L"DoRename", L"DoRenameAlt"}));
    EXPECT_STREQ(Rec(data).GetName(), L"Renamed");
    EXPECT_STREQ(Rec(data).GetAltName(), L"RENAME~1");
    EXPECT_EQ(Tree().GetItemText(data), L"Renamed");
    EXPECT_TRUE(Modified());
}

TEST_F(TreeCommands, PathsTypedInGroupPolicyMode)
{
    GetAdminApp()->gpoMode = 1;
    const HTREEITEM data = InsertPathIntoTree(Tree(), L"Q:\\Data", nullptr, TRUE);
    const HTREEITEM file = InsertPathIntoTree(Tree(), L"Q:\\Data\\a.txt", nullptr, FALSE);
    ASSERT_TRUE(data && file);
    Select(data);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"..\\Up").Then(IDOK);      // refused: 50046
        script.Then(IDOK, L"Q:\\Data").Then(IDOK);    // already there: 50164
        script.Then(IDOK, L"Sub\\.\\Deeper\\");
        Command(ID_TREE_ADD_FILE);
        EXPECT_EQ(AskedIds(script), (Ids{L"DoAddPath", L"50046", L"DoAddPath", L"50164", L"DoAddPath"}));
        const HTREEITEM added = FindTreeItemByPath(Tree(), L"Q:\\Data\\Sub\\Deeper", FALSE);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(view->GetSelectedItem(), added);
    }
    Select(file);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"Sub").Then(IDOK);   // not below a file
        Command(ID_TREE_ADD_FILE);
        EXPECT_EQ(AskedIds(script), (Ids{L"DoAddPath", L"50046", L"DoAddPath"}));
        EXPECT_EQ(FindTreeItemByPath(Tree(), L"Q:\\Data\\a.txt\\Sub", FALSE), nullptr);
    }
}

TEST_F(TreeCommands, AddingFilesFromThePicker)
{
    ScratchFolder scratch;
    const std::wstring folder = scratch.MakeFolder(L"Data");
    scratch.MakeFile(L"Data\\a.txt");
    scratch.MakeFile(L"Data\\b.txt");
    Select(Item(folder));
    ClearModified();
    ScriptedResponder script;
    script.Then(IDOK, folder + L'\0' + L"a.txt" + L'\0' + L"b.txt");
    Command(ID_TREE_ADD_FILE);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked().front().id, folder) << "the picker starts in the selected folder";
    EXPECT_NE(FindTreeItemByPath(Tree(), (folder + L"\\b.txt").c_str(), FALSE), nullptr);
    EXPECT_TRUE(Modified());
}

TEST_F(TreeCommands, ShowingInExplorer)
{
    ScratchFolder scratch;
    const std::wstring folder = scratch.MakeFolder(L"My, Data");
    const std::wstring file = scratch.MakeFile(L"My, Data\\a b.txt");
    std::vector<ShellLaunchRequest> launched;
    SetShellLaunchHook([&](const ShellLaunchRequest& request) {
        launched.push_back(request);
        return TRUE;
    });
    Select(Item(folder));
    Command(ID_TREE_SHOW_IN_EXPLORER);
    Select(FileItem(file));
    Command(ID_TREE_SHOW_IN_EXPLORER);
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0].verb, L"open");
    EXPECT_EQ(launched[0].file, folder);
    EXPECT_EQ(launched[1].file, L"explorer.exe");
    EXPECT_EQ(launched[1].parameters, L"/select,\"" + file + L"\"");

    GetAdminApp()->gpoMode = 1;
    Select(InsertPathIntoTree(Tree(), L"Q:\\Gone", nullptr, TRUE));
    GetAdminApp()->gpoMode = 0;
    ScriptedResponder script;
    script.Then(IDOK);
    Command(ID_TREE_SHOW_IN_EXPLORER);
    EXPECT_EQ(AskedIds(script), (Ids{L"50165"}));
    EXPECT_EQ(launched.size(), 2u);
}

TEST_F(TreeCommands, RemovingAsksFirst)
{
    ScratchFolder scratch;
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    const HTREEITEM network = NetworkNode(L"\\\\nas");
    ASSERT_TRUE(folder && network);
    Select(folder);
    {
        ScriptedResponder script;
        script.Then(IDNO);
        Command(ID_TREE_REMOVE_ITEM);
        EXPECT_EQ(AskedIds(script), (Ids{L"40136"}));
        EXPECT_NE(FindTreeItemByPath(Tree(), scratch.Sub(L"Data").c_str(), FALSE), nullptr) << "No keeps it";
    }
    {
        ScriptedResponder script;
        script.Then(IDYES);
        Command(ID_TREE_REMOVE_ITEM);
        EXPECT_EQ(FindTreeItemByPath(Tree(), scratch.Sub(L"Data").c_str(), FALSE), nullptr) << "the Delete key's command";
    }
    Select(network);
    ClearModified();
    {
        ScriptedResponder script;
        script.Then(IDYES);
        Command(ID_REMOVE_NETWORK_LOCATION);
        ASSERT_EQ(AskedIds(script), (Ids{L"40136"}));
        EXPECT_NE(script.Asked().front().text.find(L"\\\\nas"), std::wstring::npos);
        EXPECT_EQ(FindChildByName(Tree(), view->GetRootItem(), L"\\\\nas"), nullptr);
        EXPECT_TRUE(Modified());
    }
}

TEST_F(TreeCommands, AddingANetworkLocationRefusesOtherPaths)
{
    ScriptedResponder script;
    script.Then(IDOK, L"C:\\windows").Then(IDOK);  // 40137, and the browser again
    script.Then(IDCANCEL);
    Command(ID_ADD_NETWORK_LOCATION);
    EXPECT_EQ(AskedIds(script), (Ids{L"browse Network", L"40137", L"browse Network"}));
}

TEST_F(TreeCommands, RefreshingABranchReadsTheDiskAndKeepsItsSettings)
{
    ScratchFolder scratch;
    const std::wstring data = scratch.MakeFolder(L"Data");
    scratch.MakeFolder(L"Data\\Keep");
    scratch.MakeFolder(L"Data\\Plain");
    const HTREEITEM item = Item(data);
    HTREEITEM keep = Item(scratch.Sub(L"Data\\Keep"));
    ASSERT_TRUE(item && keep);
    Rec(keep).SetLevels(0, 3, 0);
    Tree().Expand(item, TVE_EXPAND);
    scratch.MakeFolder(L"Data\\New");
    Select(item);
    ClearModified();

    Command(ID_TREE_REFRESH_BRANCH);

    EXPECT_EQ(ChildLabels(item), L"Keep|New|Plain");
    keep = FindTreeItemByPath(Tree(), scratch.Sub(L"Data\\Keep").c_str(), FALSE);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(OwnAccess(keep), 3) << "the branch's settings are applied again";
    EXPECT_EQ(Rec(keep).effAccess, 3);
    EXPECT_TRUE(Rec(FindTreeItemByPath(Tree(), scratch.Sub(L"Data\\Plain").c_str(), FALSE)).IsUnrestricted());
    EXPECT_TRUE(Tree().GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) << "expanded as before";
    EXPECT_EQ(GetAdminApp()->GetProgressWindow(), nullptr);
    EXPECT_EQ(g_pMainFrame->skipCompile, 0);
    EXPECT_TRUE(Modified());
}

TEST_F(TreeCommands, ExpandingShowsTheInheritedLevelsAtOnce)
{
    ScratchFolder scratch;
    const std::wstring data = scratch.MakeFolder(L"Closed");
    scratch.MakeFolder(L"Closed\\Inner");
    const HTREEITEM item = Item(data);
    ASSERT_NE(item, nullptr);
    Rec(item).SetLevels(0, 3, 0);
    view->ComputeEffectiveLevels(0);
    Tree().Expand(item, TVE_EXPAND);
    const HTREEITEM inner = FindTreeItemByPath(Tree(), scratch.Sub(L"Closed\\Inner").c_str(), FALSE);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Rec(inner).effAccess, 3);
}

TEST_F(TreeCommands, SelectionInvalidatesTheFramesCachedSelection)
{
    ScratchFolder scratch;
    const HTREEITEM folder = Item(scratch.MakeFolder(L"Data"));
    ASSERT_NE(folder, nullptr);
    g_pMainFrame->selectionValid = 1;
    Select(folder);
    EXPECT_EQ(g_pMainFrame->selectionValid, 0);
}

TEST_F(TreeCommands, KeyTables)
{
    auto table = [](UINT id) {
        HACCEL accel = ::LoadAcceleratorsW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
        std::vector<std::pair<WORD, WORD>> keys;
        if (accel == nullptr)
            return keys;
        std::vector<ACCEL> entries(static_cast<size_t>(::CopyAcceleratorTableW(accel, nullptr, 0)));
        ::CopyAcceleratorTableW(accel, entries.data(), static_cast<int>(entries.size()));
        for (const ACCEL& entry : entries)
            keys.emplace_back(entry.key, entry.cmd);
        ::DestroyAcceleratorTable(accel);
        return keys;
    };
    using Keys = std::vector<std::pair<WORD, WORD>>;
    EXPECT_EQ(table(IDR_TREE_ACCEL), (Keys{{VK_INSERT, 34206}, {VK_DELETE, 34207}, {VK_RETURN, 32907}, {VK_F2, 1231}}));
    EXPECT_EQ(table(IDR_LABEL_EDIT_ACCEL), (Keys{{VK_F1, 57670}}));
}
