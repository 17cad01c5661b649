// The locked and restricted lists in the console: the rows the folder tree builds for the shown
// pane, the selection that follows the tree, the links and commands (recorded through stand-in
// actions), the level commands and dropped items.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>
#include "app/frame/DroppedItems.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Folders.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/locked/AdminViewLocked.h"
#include "views/locked/LockedListActions.h"
#include "views/locked/LockedListRow.h"
#include "views/locked/LockedRowText.h"

namespace {

// Stands in for the folder tree's operations and the wizard, and writes down each call.
class RecordedActions : public LockedListActions
{
public:
    BOOL SetPasswords(HTREEITEM item, int index, UINT flags) override
    {
        calls.push_back(L"passwords " + Name(item) + L" " + std::to_wstring(index) + L" " + Hex(flags));
        return FALSE;
    }
    BOOL Restrict(HTREEITEM item, int user) override
    {
        calls.push_back(L"restrict " + Name(item) + L" " + std::to_wstring(user));
        return FALSE;
    }
    int RunProtectionWizard(HWND, int pages) override
    {
        calls.push_back(L"wizard " + std::to_wstring(pages));
        return 0;
    }
    void SelectItem(HTREEITEM item, BOOL switchView) override
    {
        calls.push_back(L"select " + Name(item) + (switchView ? L" switch" : L""));
    }
    void PostFrameCommand(UINT command, BOOL idleFirst) override
    {
        calls.push_back(L"post " + std::to_wstring(command) + (idleFirst ? L" idle" : L""));
    }
    UINT TrackItemMenu(HWND, POINT) override
    {
        calls.push_back(L"menu");
        return 0;
    }

    // The last call that asked for something: a list's selection handed to the tree as it
    // changes is left out.
    std::wstring Last() const
    {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->rfind(L"select ", 0) != 0 || call->find(L" switch") != std::wstring::npos)
                return *call;
        return L"";
    }
    std::vector<std::wstring> calls;

private:
    static std::wstring Name(HTREEITEM item)
    {
        const FolderItemData* record = g_pViewFolders->GetItemData(item);
        return record != nullptr && record->GetName()[0] ? record->GetName() : L"(root)";
    }
    static std::wstring Hex(UINT value)
    {
        wchar_t text[16];
        swprintf(text, 16, L"0x%X", value);
        return text;
    }
};

class LockedLists : public viewtest::ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneLocked, RUNTIME_CLASS(CAdminViewLocked));
        SetPaneViewClass(kPaneRestricted, RUNTIME_CLASS(CAdminViewLocked));
        ConsoleFixture::SetUp();
        frame = g_pMainFrame;
        ASSERT_NE(g_pViewLocked, nullptr);
        ASSERT_NE(g_pViewLocked->GetList().GetSafeHwnd(), nullptr);
        // The restricted list comes with its first show (Show).
    }
    void TearDown() override
    {
        SetLockedListActions(nullptr);
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneLocked, nullptr);
        SetPaneViewClass(kPaneRestricted, nullptr);
    }

    // The path's item, made when it is not there yet (a folder on the disk may be, from the
    // standard folders of the new configuration).
    HTREEITEM Place(const wchar_t* path, BOOL isFolder = TRUE)
    {
        HTREEITEM item = InsertPathIntoTree(Tree(), path, nullptr, isFolder);
        if (item == nullptr)
            item = FindTreeItemByPath(Tree(), path, FALSE);
        EXPECT_NE(item, nullptr);
        return item;
    }
    FolderItemData& Rec(HTREEITEM item) { return *view->GetItemData(item); }
    void Lock(HTREEITEM item, UINT passwords)
    {
        Rec(item).passwords = std::make_unique<FolderPasswordList>();
        for (UINT i = 0; i < passwords; ++i)
            Rec(item).passwords->SetEntry(i, L"pw", FolderPasswordEntry::kAnyLocalUser);
        frame->SetLockedLevels(&Rec(item));
    }
    void AddUser(const wchar_t* name)
    {
        CComboBox* combo = frame->GetUserCombo();
        const int row = combo->AddString(name);
        combo->SetItemDataPtr(row, new UserListEntry(static_cast<WORD>(row), name));
    }
    // Effective levels for the default entry, then the pane shown (which rebuilds its list).
    void Show(int pane)
    {
        view->ComputeEffectiveLevels(0);
        frame->SwitchView(pane);
        Pump();
    }
    static std::wstring Paths(CAdminViewLocked* list)
    {
        std::wstring paths;
        for (int i = 0; i < list->GetRowCount(); ++i)
            paths += (i ? L"|" : L"") + std::wstring(list->GetRowPath(i));
        return paths;
    }
    void Select(CAdminViewLocked* list, HTREEITEM item)
    {
        const int row = list->FindRowByItem(item);
        ASSERT_GE(row, 0);
        list->GetList().SetCurSel(row);
    }
    void Command(CAdminViewLocked* list, UINT id) { list->SendMessage(WM_COMMAND, id, 0); }

    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(LockedLists, EachPaneShowsItsOwnItemsAndTheClosingRow)
{
    wchar_t working[MAX_PATH] = {};
    ASSERT_TRUE(WorkingFolder(0, working));
    const HTREEITEM locked = Place(L"Q:\\Locked");
    const HTREEITEM closed = Place(L"Q:\\Closed");
    const HTREEITEM inner = Place(L"Q:\\Closed\\Inner");
    const HTREEITEM plain = Place(L"Q:\\Plain");
    const HTREEITEM readOnly = Place(L"Q:\\ReadOnly");
    const HTREEITEM doc = Place(L"Q:\\Plain\\Doc.txt", FALSE);
    const HTREEITEM product = Place(working);
    ASSERT_NE(product, nullptr);
    Lock(locked, 1);
    Rec(closed).SetLevels(0, 3, 3);
    Rec(inner).SetLevels(0, 3, 3);       // the same as its folder, but not full access
    Rec(readOnly).SetLevels(0, 2, 0);
    Rec(doc).SetLevels(0, 2, 3);
    Rec(product).SetLevels(0, 2, 0);     // the product's own folder, read-only by standard
    (void)plain;

    // Made by its first show, after the items: the list reads the tree as it is then.
    EXPECT_EQ(g_pViewRestricted, nullptr);
    Show(kPaneRestricted);
    ASSERT_NE(g_pViewRestricted, nullptr);
    EXPECT_NE(g_pViewRestricted, g_pViewLocked);
    EXPECT_EQ(Paths(g_pViewRestricted), L"Q:\\Closed|Q:\\Closed\\Inner|Q:\\Plain\\Doc.txt|Q:\\ReadOnly|");
    EXPECT_EQ(g_pViewLocked->GetRowCount(), 0);
    CHTMLListCtrl& restricted = g_pViewRestricted->GetList();
    const int docRow = g_pViewRestricted->FindRowByItem(doc);
    EXPECT_EQ(restricted.GetItemImage(docRow), kLockedImageFileHidden);
    EXPECT_EQ(restricted.FindItem(docRow)->overlay1, kLockedOverlayReadOnly);
    EXPECT_EQ(std::wstring(restricted.GetItemText(docRow).GetString()),
              L"<a>Q:\\Plain\\Doc.txt</a><br><A1>Hidden, read-only</A1>.");
    const int last = g_pViewRestricted->GetRowCount() - 1;
    EXPECT_EQ(std::wstring(restricted.GetItemText(last).GetString()), L"<a>Restrict another folder or file...</a>");
    EXPECT_EQ(g_pViewRestricted->GetRow(last)->item, view->GetRootItem());

    Show(kPaneLocked);
    EXPECT_EQ(Paths(g_pViewLocked), L"Q:\\Locked|");
    EXPECT_EQ(g_pViewRestricted->GetRowCount(), 0);
    EXPECT_EQ(g_pViewLocked->GetList().GetItemImage(0), kLockedImageLockedFolder);
    EXPECT_EQ(std::wstring(g_pViewLocked->GetList().GetItemText(1).GetString()),
              L"<a>Lock another folder with a password...</a>");

    // Nothing is rebuilt while the folder tree is shown.
    frame->SwitchView(kPaneFolders);
    Rec(plain).SetLevels(0, 3, 0);
    view->RefreshItemLists();
    EXPECT_EQ(Paths(g_pViewLocked), L"Q:\\Locked|");
}

TEST_F(LockedLists, EmptyListAndSeveralUsers)
{
    Show(kPaneLocked);
    ASSERT_EQ(g_pViewLocked->GetRowCount(), 1);
    EXPECT_EQ(std::wstring(g_pViewLocked->GetList().GetItemText(0).GetString()),
              L"<a>Click here to lock a folder with a password...</a>");
    EXPECT_EQ(g_pViewLocked->GetList().GetCurSel(), 0);   // the tree's selection has no row

    AddUser(L"alice");
    AddUser(L"bob");
    const HTREEITEM shared = Place(L"Q:\\Shared");
    Rec(shared).SetLevels(2, 3, 3);
    Show(kPaneRestricted);
    ASSERT_EQ(Paths(g_pViewRestricted), L"Q:\\Shared|");
    // The default entry has no levels of its own here: only bob is listed.
    EXPECT_EQ(std::wstring(g_pViewRestricted->GetList().GetItemText(0).GetString()),
              L"<a>Q:\\Shared</a><br>bob: Hidden, no access. <A1>Change restrictions...</A1>");
}

TEST_F(LockedLists, SelectionFollowsTheTreeBothWays)
{
    const HTREEITEM a = Place(L"Q:\\A");
    const HTREEITEM b = Place(L"Q:\\B");
    Rec(a).SetLevels(0, 3, 0);
    Rec(b).SetLevels(0, 3, 0);
    view->SelectItem(b, FALSE);
    Show(kPaneRestricted);
    CAdminViewLocked* list = g_pViewRestricted;
    EXPECT_EQ(list->GetList().GetCurSel(), list->FindRowByItem(b));
    int isFile = -1;
    EXPECT_TRUE(list->IsItemRowSelected(&isFile));
    EXPECT_EQ(isFile, 0);
    HTREEITEM selected = nullptr;
    EXPECT_EQ(frame->GetSelectedItemData(&selected), &Rec(b));
    EXPECT_EQ(selected, b);

    // A row chosen in the list selects its item in the tree.
    list->GetList().SetCurSel(list->FindRowByItem(a));
    HTMLLIST_NOTIFY notify = {};
    notify.hdr.hwndFrom = list->GetList().GetSafeHwnd();
    notify.hdr.idFrom = CAdminViewLocked::kListId;
    notify.hdr.code = HTMLLIST_SELECTIONCHANGED;
    notify.pItem = list->GetList().FindItem(list->GetList().GetCurSel());
    list->SendMessage(WM_NOTIFY, CAdminViewLocked::kListId, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(view->GetSelectedItem(), a);
    EXPECT_EQ(frame->currentView, kPaneRestricted);

    // The closing row stands for the computer: no item for the frame's commands.
    list->GetList().SetCurSel(list->GetRowCount() - 1);
    EXPECT_FALSE(list->IsItemRowSelected());
    frame->selectionValid = 0;
    EXPECT_EQ(frame->GetSelectedItemData(&selected), nullptr);
}

TEST_F(LockedLists, LinksAndCommandsAskTheTreeAndTheWizard)
{
    const HTREEITEM five = Place(L"Q:\\Five");
    const HTREEITEM one = Place(L"Q:\\One");
    const HTREEITEM none = Place(L"Q:\\None");
    const HTREEITEM data = Place(L"Q:\\Data");
    Lock(five, 5);
    Lock(one, 1);
    Lock(none, 0);
    Rec(data).SetLevels(0, 3, 0);
    RecordedActions actions;
    SetLockedListActions(&actions);
    Show(kPaneLocked);

    struct Case
    {
        HTREEITEM row;   // null: the closing row
        UINT command;
        std::wstring call;   // empty: nothing asked
    } locked[] = {
        {five, 155, L"select Five switch"},
        {five, 156, L"passwords Five 0 0x40"},
        {five, 157, L"passwords Five 0 0x80"},
        {five, 160, L"passwords Five 2 0x40"},
        {five, 161, L"passwords Five 2 0x80"},
        {five, 163, L"post 34205 idle"},
        {five, 164, L"passwords Five 5 0xC0"},
        {none, 156, L"passwords None 0 0x40"},   // shown as one password: its first is edited
        {none, 164, L"passwords None 0 0xC0"},
        {one, 158, L""},                          // a second password that the folder has not
        {one, 161, L""},
        {nullptr, 155, L"wizard 193"},
        {nullptr, 156, L""},
        {nullptr, 164, L""},
    };
    for (const Case& c : locked)
    {
        SCOPED_TRACE(testing::Message() << "locked list, command " << c.command);
        g_pViewLocked->GetList().SetCurSel(c.row ? g_pViewLocked->FindRowByItem(c.row) : g_pViewLocked->GetRowCount() - 1);
        actions.calls.clear();
        Command(g_pViewLocked, c.command);
        EXPECT_EQ(actions.Last(), c.call);
    }

    Show(kPaneRestricted);
    const Case restricted[] = {
        {data, 155, L"select Data switch"},
        {data, 156, L"restrict Data 0"},
        {data, 157, L"restrict Data 0"},
        {data, ID_RESTRICT_SELECTED, L"restrict Data -1"},
        {nullptr, 155, L"wizard 29"},
        {nullptr, ID_RESTRICT_SELECTED, L"wizard 29"},
        {nullptr, 156, L""},
    };
    for (const Case& c : restricted)
    {
        SCOPED_TRACE(testing::Message() << "restricted list, command " << c.command);
        g_pViewRestricted->GetList().SetCurSel(c.row ? g_pViewRestricted->FindRowByItem(c.row)
                                                     : g_pViewRestricted->GetRowCount() - 1);
        actions.calls.clear();
        Command(g_pViewRestricted, c.command);
        EXPECT_EQ(actions.Last(), c.call);
    }
}

TEST_F(LockedLists, RightClickOnTheClosingRowOpensNoMenu)
{
    const HTREEITEM data = Place(L"Q:\\Data");
    Rec(data).SetLevels(0, 3, 0);
    RecordedActions actions;
    SetLockedListActions(&actions);
    Show(kPaneRestricted);
    actions.calls.clear();
    CHTMLListCtrl& list = g_pViewRestricted->GetList();
    for (int row : {g_pViewRestricted->GetRowCount() - 1, g_pViewRestricted->FindRowByItem(data)})
    {
        HTMLLIST_NOTIFY notify = {};
        notify.hdr.hwndFrom = list.GetSafeHwnd();
        notify.hdr.idFrom = CAdminViewLocked::kListId;
        notify.hdr.code = HTMLLIST_RBUTTONUP;
        notify.pItem = list.FindItem(row);
        g_pViewRestricted->SendMessage(WM_NOTIFY, CAdminViewLocked::kListId, reinterpret_cast<LPARAM>(&notify));
    }
    EXPECT_EQ(actions.calls, (std::vector<std::wstring>{L"select Data", L"menu"}));
}

TEST_F(LockedLists, LevelCommandsOnlyInTheRestrictedPane)
{
    const HTREEITEM locked = Place(L"Q:\\Locked");
    const HTREEITEM data = Place(L"Q:\\Data");
    Lock(locked, 1);
    Rec(data).SetLevels(0, 3, 0);
    Show(kPaneLocked);
    Select(g_pViewLocked, locked);
    const BYTE before = Rec(locked).defaultEntry.access;
    Command(g_pViewLocked, 34013);   // read-only
    EXPECT_EQ(Rec(locked).defaultEntry.access, before);

    Show(kPaneRestricted);
    Select(g_pViewRestricted, data);
    frame->selectionValid = 0;
    Command(g_pViewRestricted, 34013);
    EXPECT_EQ(Rec(data).defaultEntry.access, 2);
    // The change rebuilt the list: the row now says read-only.
    const int row = g_pViewRestricted->FindRowByItem(data);
    ASSERT_GE(row, 0);
    EXPECT_EQ(g_pViewRestricted->GetList().FindItem(row)->overlay1, kLockedOverlayReadOnly);
}

TEST_F(LockedLists, RemovingAUsersRestrictionsVisitsTheRows)
{
    AddUser(L"alice");
    const HTREEITEM data = Place(L"Q:\\Data");
    const HTREEITEM locked = Place(L"Q:\\Locked");
    Rec(data).SetLevels(1, 3, 3);
    Lock(locked, 1);
    Rec(locked).SetLevels(1, 2, 1);
    Show(kPaneRestricted);
    EXPECT_EQ(g_pViewRestricted->RemoveUserRestrictions(1), 1);
    EXPECT_FALSE(Rec(data).HasUserEntries());
    EXPECT_TRUE(Rec(locked).HasUserEntries());   // password-protected folders keep theirs
}

namespace {

// An HDROP holding one path, as the shell hands it over.
HDROP MakeDrop(const std::wstring& path)
{
    const size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    path.copy(reinterpret_cast<wchar_t*>(drop + 1), path.size());
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

}  // namespace

TEST_F(LockedLists, DroppedPathOver259CharactersIsRefusedNotCut)
{
    viewtest::ScratchFolder scratch;
    std::vector<std::wstring> wizard;
    SetProtectionWizardRunner([&](HWND, UINT pages, const wchar_t* path) {
        wizard.push_back(std::to_wstring(pages) + L" " + path);
    });
    Show(kPaneLocked);
    std::wstring longPath = scratch.Path();
    while (longPath.size() < 300)
        longPath += L"\\folder-with-a-long-name";
    {
        qx::prompt::ScriptedResponder answers;
        answers.Then(IDOK);
        g_pViewLocked->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(longPath)), 0);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_NE(answers.Asked()[0].text.find(L"259"), std::wstring::npos);
    }
    EXPECT_TRUE(wizard.empty());

    g_pViewLocked->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(scratch.Path())), 0);
    EXPECT_EQ(wizard, (std::vector<std::wstring>{L"193 " + scratch.Path()}));
    SetProtectionWizardRunner(nullptr);
}

TEST_F(LockedLists, TheFramesCloseEmptiesTheList)
{
    const HTREEITEM data = Place(L"Q:\\Data");
    Rec(data).SetLevels(0, 3, 0);
    Show(kPaneRestricted);
    ASSERT_EQ(g_pViewRestricted->GetRowCount(), 2);
    frame->ResetOnClose();
    EXPECT_EQ(g_pViewRestricted->GetRowCount(), 0);
    EXPECT_EQ(g_pViewRestricted->GetSelectedRow(), nullptr);
}
