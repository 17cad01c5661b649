// The filters pane in the running console: the predefined rows, the "Filters" section, the item
// commands and their guards, in-place renaming, the shortcut menu, the keys, the user list's
// operations and the records the image compiler asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/legacy/LegacyArchive.h"
#include "app/records/FilterItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/Exceptions.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"
#include "tests/common/RecordedCmdUI.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/AdminViewFilters.h"
#include "views/filters/FiltersIds.h"

using qx::prompt::Kind;
using qx::prompt::ScriptedResponder;
using viewtest::ConsoleFixture;

namespace {

class FiltersView : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        ConsoleFixture::SetUp();
        filters = g_pViewFilters;
        ASSERT_NE(filters, nullptr);
        ASSERT_EQ(GetFilterViewPart(), filters);
        g_pMainFrame->SwitchView(kPaneFilters);
        Pump();
    }
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneFilters, nullptr);
    }

    CListCtrl& List() { return filters->GetListCtrl(); }
    std::wstring Label(int row) { return List().GetItemText(row, 0).GetString(); }
    std::wstring Labels()
    {
        std::wstring labels;
        for (int row = 0; row < filters->GetFilterCount(); ++row)
            labels += (row ? L"|" : L"") + Label(row);
        return labels;
    }
    int StateImage(int row) { return static_cast<int>(List().GetItemState(row, LVIS_STATEIMAGEMASK) >> 12); }
    // A command as the menu bar or an accelerator sends it: through the main frame's routing,
    // where a command that the update pass disables is dropped.
    void Command(UINT id)
    {
        g_pMainFrame->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    void Select(int row) { filters->SelectFilter(row, FALSE); }
    BYTE OwnAccess(int row, WORD user)
    {
        BYTE access = 0, visibility = 0;
        filters->GetFilterData(row)->GetLevels(user, &access, &visibility);
        return access;
    }

    // A configuration tree whose "Filters" section holds the given items; fills in "Attr"
    // "0,0" unless the item sets it (an empty value leaves it out).
    struct Item {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> children;
        const wchar_t* element = kElemItem;
    };
    std::unique_ptr<QXTree> TreeWith(const std::vector<Item>& items)
    {
        auto tree = std::make_unique<QXTree>();
        XmlTree* section = QXTree::AddSection(AddConfigRoot(tree.get()), kSectionFilters);
        for (const Item& item : items)
        {
            XmlTreeItem* element = section->AddItem(item.element);
            bool hasAttr = false;
            for (const auto& [name, value] : item.attributes)
            {
                hasAttr = hasAttr || std::wstring(name) == kAttrAttr;
                if (value[0] != L'\0')
                    element->SetAttrib(name, value);
            }
            if (!hasAttr)
                element->SetAttrib(kAttrAttr, L"0,0");
            if (!item.children.empty())
            {
                XmlTree* children = section->AddSubTree(element);
                for (const auto& [name, body] : item.children)
                    children->AddItem(name, body);
            }
        }
        return tree;
    }
    bool LoadFails(XmlTree* tree)
    {
        try
        {
            filters->LoadFromTree(tree);
        }
        catch (CException* e)
        {
            e->Delete();
            return true;
        }
        return false;
    }

    CAdminViewFilters* filters = nullptr;
};

const wchar_t kPredefinedLabels[] =
    L"Lock applications|Run only allowed applications|Lock MP3 files|Lock video files|Lock MS Office "
    L"documents|Lock external drives|Stop common downloads";

}  // namespace

TEST_F(FiltersView, ShowsThePredefinedFiltersWithColumnsAndImages)
{
    EXPECT_EQ(Labels(), kPredefinedLabels);
    EXPECT_EQ((filters->GetStyle() & LVS_TYPEMASK), static_cast<DWORD>(LVS_REPORT));
    wchar_t heading[64] = {};
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT;
    column.pszText = heading;
    column.cchTextMax = 64;
    ASSERT_TRUE(List().GetColumn(5, &column));
    EXPECT_STREQ(heading, L"Apply to programs");
    ASSERT_TRUE(List().GetColumn(7, &column));
    EXPECT_STREQ(heading, L"Comments");
    EXPECT_GT(List().GetColumnWidth(7), 0);
    EXPECT_EQ(List().GetItemText(2, 1), L"*.mp3");
    EXPECT_EQ(List().GetItemText(2, 4), L"C:*");
    EXPECT_EQ(StateImage(2), 1) << "access 0 shows the first state image";
    ASSERT_NE(List().GetImageList(LVSIL_STATE), nullptr);
    ASSERT_NE(List().GetImageList(LVSIL_SMALL), nullptr);
    EXPECT_EQ(List().GetImageList(LVSIL_SMALL)->GetImageCount(), 1);
}

TEST_F(FiltersView, SectionRoundTripWithPredefinedAndChangedRows)
{
    filters->GetFilterData(0)->SetLevels(0, 3, 0);
    filters->GetFilterData(0)->SetLevels(5, 2, 1);
    FilterItemData* data = nullptr;
    std::wstring name;
    std::wstring fields[kFilterFieldTotal];
    ASSERT_TRUE(filters->GetFilterRow(2, &data, &name, fields));
    fields[kFieldComments] = L"Changed comment";
    filters->SetFilterRow(FALSE, 2, nullptr, name, fields);
    std::wstring empty[kFilterFieldTotal];
    filters->SetFilterRow(TRUE, -1, new FilterItemData, L"Only a name", empty);

    QXTree tree;
    AddConfigRoot(&tree);
    filters->SaveToTree(&tree);
    XmlTree* section = QXTree::FindSection(GetConfigRoot(&tree), kSectionFilters);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetCount(), 8);
    std::vector<const XmlTreeItem*> items;
    for (POSITION pos = section->GetHeadPos(); pos != nullptr;)
        items.push_back(section->GetNextItem(pos));
    wchar_t text[64] = {};
    items[0]->GetAttrib(kAttrStd, text, 64);
    EXPECT_STREQ(text, L"0");
    EXPECT_FALSE(items[0]->HasAttrib(kAttrName));
    items[0]->GetAttrib(kAttrAttr, text, 64);
    EXPECT_STREQ(text, L"3,0;5:2,1");
    EXPECT_EQ(items[0]->GetChild(), nullptr) << "a predefined row is stored by its index alone";

    EXPECT_FALSE(items[2]->HasAttrib(kAttrStd));
    items[2]->GetAttrib(kAttrName, text, 64);
    EXPECT_STREQ(text, L"Lock MP3 files");
    ASSERT_NE(items[2]->GetChild(), nullptr);
    std::wstring children;
    for (POSITION pos = items[2]->GetChild()->GetHeadPos(); pos != nullptr;)
    {
        const XmlTreeItem* child = items[2]->GetChild()->GetNextItem(pos);
        children += std::wstring(child->GetName()) + L"=" + child->GetBody() + L";";
    }
    EXPECT_EQ(children, L"ApplyToFiles=*.mp3;ExcludeFolders=C:*;Comment=Changed comment;");
    EXPECT_EQ(items[7]->GetChild(), nullptr) << "a named row without texts has no children";

    filters->ResetToPredefined();
    filters->LoadFromTree(&tree);
    EXPECT_EQ(filters->GetFilterCount(), 8);
    EXPECT_EQ(Label(2), L"Lock MP3 files");
    EXPECT_EQ(List().GetItemText(2, 7), L"Changed comment");
    EXPECT_EQ(List().GetItemText(1, 2), L"winword.exe,excel.exe");
    EXPECT_EQ(OwnAccess(0, 0), 3);
    EXPECT_EQ(OwnAccess(0, 5), 2);
    EXPECT_EQ(StateImage(0), 4) << "the effective access of the current user is shown";
    EXPECT_EQ(filters->GetSelectedFilter(), 0);
}

TEST_F(FiltersView, LoadingKeepsDropsOrRefusesItems)
{
    // What each "Std" value loads: the first predefined filter only for "0".
    struct StdCase {
        const wchar_t* std;
        int rows;
    };
    for (const StdCase& c : {StdCase{L"0", 1}, {L"6", 1}, {L"00", 0}, {L"x", 0}, {L"-1", 0}, {L"7", 0}, {L"123", 0}})
    {
        auto tree = TreeWith({Item{{{kAttrStd, c.std}}}});
        filters->LoadFromTree(tree.get());
        EXPECT_EQ(filters->GetFilterCount(), c.rows) << "Std " << ::testing::PrintToString(std::wstring(c.std));
    }
    auto first = TreeWith({Item{{{kAttrStd, L"0"}}}});
    filters->LoadFromTree(first.get());
    EXPECT_EQ(Label(0), L"Lock applications");

    // Named items take their children; an item without a name is skipped.
    auto named = TreeWith({Item{{{kAttrName, L"Mine"}, {kAttrAttr, L"2,0"}},
                                {{L"ApplyToFiles", L"*.a"}, {L"Other", L"x"}, {L"ApplyToFiles", L"*.b"}}},
                           Item{{{kAttrName, L""}}}});
    filters->LoadFromTree(named.get());
    ASSERT_EQ(filters->GetFilterCount(), 1);
    EXPECT_EQ(List().GetItemText(0, 1), L"*.b") << "a later child of the same name wins";
    EXPECT_EQ(OwnAccess(0, 0), 2);

    auto none = std::make_unique<QXTree>();
    AddConfigRoot(none.get());
    filters->LoadFromTree(none.get());
    EXPECT_EQ(filters->GetFilterCount(), 0) << "no section: an empty list, not the predefined filters";

    // Malformed: not an "Item", no "Attr", levels the record refuses (a level above 3 included).
    auto notItem = TreeWith({Item{{{kAttrName, L"A"}}, {}, L"Filter"}});
    EXPECT_TRUE(LoadFails(notItem.get()));
    auto noAttr = TreeWith({Item{{{kAttrName, L"A"}, {kAttrAttr, L""}}}});
    EXPECT_TRUE(LoadFails(noAttr.get()));
    for (const wchar_t* attr : {L"4,0", L"0,0;3:9,0", L"x"})
    {
        auto bad = TreeWith({Item{{{kAttrName, L"A"}, {kAttrAttr, attr}}}});
        EXPECT_TRUE(LoadFails(bad.get())) << ::testing::PrintToString(std::wstring(attr));
    }
    QXTree noRoot;
    EXPECT_TRUE(LoadFails(&noRoot)) << "no root element";
}

TEST_F(FiltersView, RowCommandsGuardTheirOwnRow)
{
    ScriptedResponder script;
    const std::wstring before = Labels();
    Select(0);
    Command(ID_FILTER_MOVE_UP);
    Select(6);
    Command(ID_FILTER_MOVE_DOWN);
    EXPECT_EQ(Labels(), before);

    Select(-1);
    for (UINT id : std::initializer_list<UINT>{ID_FILTER_MOVE_UP, ID_FILTER_MOVE_DOWN, ID_FILTER_PROPERTIES,
                                               ID_FILTER_DELETE, ID_FILTER_RENAME, ID_ACCESS_NONE,
                                               ID_TOGGLE_NO_ACCESS, ID_RESTRICT_SELECTED})
        Command(id);
    Pump();
    EXPECT_EQ(Labels(), before);
    EXPECT_EQ(script.Asked().size(), 0u) << "nothing asked without a row";
    EXPECT_EQ(filters->labelEditing, 0);

    // Moving carries the levels along and keeps the row selected.
    filters->GetFilterData(1)->SetLevels(0, 2, 0);
    Select(1);
    Command(ID_FILTER_MOVE_DOWN);
    EXPECT_EQ(Label(2), L"Run only allowed applications");
    EXPECT_EQ(OwnAccess(2, 0), 2);
    EXPECT_EQ(filters->GetSelectedFilter(), 2);
    Command(ID_FILTER_MOVE_UP);
    EXPECT_EQ(Labels(), before);
}

TEST_F(FiltersView, DeleteAsksAndSelectsTheNextRow)
{
    ScriptedResponder script;
    script.Then(IDNO).Then(IDYES).Then(IDYES);
    Select(6);
    Command(ID_FILTER_DELETE);
    EXPECT_EQ(filters->GetFilterCount(), 7) << "No keeps the row";
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].text, L"Are you sure you want to delete the selected item(s) ?");
    Command(ID_FILTER_DELETE);
    EXPECT_EQ(filters->GetFilterCount(), 6);
    EXPECT_EQ(filters->GetSelectedFilter(), 5) << "deleting the last row selects the new last";
    Select(0);
    Command(ID_FILTER_DELETE);
    EXPECT_EQ(Label(0), L"Run only allowed applications");
    EXPECT_EQ(filters->GetSelectedFilter(), 0);
}

TEST_F(FiltersView, NewFilterGoesBeforeTheSelectedRowAndIsRenamed)
{
    {
        ScriptedResponder script;
        script.Then(IDOK);
        Select(3);
        Command(ID_FILTER_NEW);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].kind, Kind::Dialog);
        EXPECT_EQ(script.Asked()[0].id, L"514");
    }
    EXPECT_EQ(Label(3), L"New filter");
    EXPECT_EQ(Label(4), L"Lock video files");
    EXPECT_EQ(filters->GetSelectedFilter(), 3);
    Pump();
    EXPECT_EQ(filters->labelEditing, 1) << "the new row's label goes into editing";
    CEdit* edit = List().GetEditControl();
    ASSERT_NE(edit, nullptr);
    ::SendMessageW(edit->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    EXPECT_EQ(filters->labelEditing, 0);

    // Cancelled, nothing changes; with nothing selected the new filter is appended.
    ScriptedResponder script;
    script.Then(IDCANCEL).Then(IDOK);
    Command(ID_FILTER_NEW);
    EXPECT_EQ(filters->GetFilterCount(), 8);
    Select(-1);
    Command(ID_FILTER_NEW);
    EXPECT_EQ(Label(8), L"New filter");
    Pump();
}

// What the properties dialog showed while it was up: the lines of two boxes, and whether the
// lines beyond a box can be scrolled to.
struct ShownFields
{
    int applyFilesLines = 0;
    int exceptFoldersLines = 0;
    bool applyFilesScrolls = false;
    bool exceptFoldersScrolls = false;
};

// Runs a command that opens the filter properties: once the dialog is up, "..." of "Apply to
// files" (whose editor the responder answers) when pressMore, then the boxes are read, then OK.
ShownFields RunProperties(const std::function<void()>& command, bool pressMore)
{
    static ShownFields s_shown;
    static bool s_done = false;
    static bool s_pressMore = false;
    s_shown = {};
    s_done = false;
    s_pressMore = pressMore;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND window, LPARAM found) -> BOOL {
            if (!::IsWindowVisible(window) || ::GetDlgItem(window, IDC_FILTER_MORE_APPLY_FILES) == nullptr)
                return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }, reinterpret_cast<LPARAM>(&dialog));
        if (s_done || dialog == nullptr)
            return;
        s_done = true;
        if (s_pressMore)
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_FILTER_MORE_APPLY_FILES, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_FILTER_MORE_APPLY_FILES)));
        auto read = [&](int id, int* lines, bool* scrolls) {
            HWND edit = ::GetDlgItem(dialog, id);
            *lines = static_cast<int>(::SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
            SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE};
            *scrolls = ::GetScrollInfo(edit, SB_VERT, &info) && info.nMax - info.nMin >= *lines - 1;
        };
        read(IDC_FILTER_EDIT_APPLY_FILES, &s_shown.applyFilesLines, &s_shown.applyFilesScrolls);
        read(IDC_FILTER_EDIT_EXCEPT_FOLDERS, &s_shown.exceptFoldersLines, &s_shown.exceptFoldersScrolls);
        ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    command();
    ::KillTimer(nullptr, timer);
    return s_shown;
}

TEST_F(FiltersView, TextsOfSeveralLinesShowEveryLineAndAreKeptAsTheyWere)
{
    // The editor answers "*.tmp" Enter "*.bak"; the properties dialog itself is the real one.
    qx::prompt::SetResponder([](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
        if (q.id == L"DoEditFilterText")
            return qx::prompt::Answer{IDOK, L"*.tmp\r\n*.bak"};
        return std::nullopt;
    });
    struct ResponderEnds {
        ~ResponderEnds() { qx::prompt::SetResponder({}); }
    } ends;
    constexpr int kLockApplications = 0;   // its "Except folders" has five lines
    Select(kLockApplications);
    const ShownFields edited = RunProperties([&] { Command(ID_FILTER_PROPERTIES); }, true);
    EXPECT_EQ(edited.applyFilesLines, 2);
    EXPECT_TRUE(edited.applyFilesScrolls) << "the second line of a one-line box can be reached";
    EXPECT_GE(edited.exceptFoldersLines, 5) << "five lines, some of them wrapped";
    EXPECT_TRUE(edited.exceptFoldersScrolls);

    // The list shows each text on one line; the row keeps the texts as they were edited.
    EXPECT_EQ(List().GetItemText(kLockApplications, 1 + kFieldApplyFiles), L"*.tmp; *.bak");
    FilterItemData* data = nullptr;
    std::wstring name;
    std::wstring fields[kFilterFieldTotal];
    ASSERT_TRUE(filters->GetFilterRow(kLockApplications, &data, &name, fields));
    EXPECT_EQ(fields[kFieldApplyFiles], L"*.tmp\r\n*.bak");
    for (int row = 0; row < filters->GetFilterCount(); ++row)
        for (int column = 1; column <= kFilterFieldTotal; ++column)
            EXPECT_EQ(std::wstring(List().GetItemText(row, column).GetString()).find_first_of(L"\r\n"),
                      std::wstring::npos)
                << "row " << row << " column " << column;

    // Read back from a file, the lines end in bare line feeds: the box still shows them as
    // lines, and the file's text comes back unchanged.
    std::unique_ptr<QXTree> tree = TreeWith({{{{kAttrName, L"From a file"}}, {{L"ApplyToFiles", L"*.tmp\n*.bak"}}}});
    filters->LoadFromTree(tree.get());
    Select(0);
    const ShownFields loaded = RunProperties([&] { Command(ID_FILTER_PROPERTIES); }, false);
    EXPECT_EQ(loaded.applyFilesLines, 2);
    EXPECT_EQ(List().GetItemText(0, 1 + kFieldApplyFiles), L"*.tmp; *.bak");
    ASSERT_TRUE(filters->GetFilterRow(0, &data, &name, fields));
    EXPECT_EQ(fields[kFieldApplyFiles], L"*.tmp\n*.bak") << "OK of the dialog changes no text";
}

TEST_F(FiltersView, RenamingToAnEmptyLabelIsRefused)
{
    auto rename = [&](int row, const wchar_t* text) {
        Select(row);
        filters->SetFocus();
        Command(ID_FILTER_RENAME);
        CEdit* edit = List().GetEditControl();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(filters->labelEditing, 1);
        ::SetWindowTextW(edit->GetSafeHwnd(), text);
        ::SendMessageW(edit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
        Pump();
        EXPECT_EQ(filters->labelEditing, 0);
    };
    g_pDocument->SetModifiedFlag(FALSE);
    rename(1, L"");
    EXPECT_EQ(Label(1), L"Run only allowed applications");
    EXPECT_FALSE(g_pDocument->IsModified());
    rename(1, L"Allowed only");
    EXPECT_EQ(Label(1), L"Allowed only");
    EXPECT_TRUE(g_pDocument->IsModified());
}

TEST_F(FiltersView, TheItemMenuOpensOncePerRightClick)
{
    ScriptedResponder script;
    script.Then(0);
    RECT label = {};
    List().GetItemRect(2, &label, LVIR_LABEL);
    POINT point = {label.left + 4, (label.top + label.bottom) / 2};
    POINT screen = point;
    ::ClientToScreen(filters->GetSafeHwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELPARAM(point.x, point.y);
    filters->PostMessage(WM_RBUTTONUP, 0, at);
    filters->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, at);
    Pump();
    Pump();
    size_t menus = 0;
    for (const auto& question : script.Asked())
        menus += question.kind == Kind::PopupMenu ? 1 : 0;
    EXPECT_EQ(menus, 1u);
    EXPECT_EQ(filters->GetSelectedFilter(), 2);
    ASSERT_FALSE(script.Asked().empty());
    const std::vector<std::wstring> choices = script.Asked()[0].choices;
    EXPECT_NE(std::find(choices.begin(), choices.end(), L"&Properties..."), choices.end())
        << ::testing::PrintToString(choices);
    EXPECT_EQ(g_pMainFrame->lastHitFlags, 0);
}

TEST_F(FiltersView, KeysOfTheUserBarDoNotReachTheFilterCommands)
{
    ScriptedResponder script;
    script.Then(IDNO);
    Select(2);
    CComboBox* combo = g_pMainFrame->GetUserCombo();
    ASSERT_NE(combo, nullptr);
    HWND inCombo = ::GetWindow(combo->GetSafeHwnd(), GW_CHILD);
    for (HWND target : {combo->GetSafeHwnd(), inCombo})
    {
        if (target == nullptr)
            continue;
        for (WPARAM key : {VK_DELETE, VK_INSERT, VK_RETURN})
        {
            MSG msg = {target, WM_KEYDOWN, key, 0};
            EXPECT_FALSE(filters->TranslateAccel(&msg));
        }
    }
    EXPECT_TRUE(script.Asked().empty());

    MSG del = {filters->GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 0};
    EXPECT_TRUE(filters->TranslateAccel(&del));
    ASSERT_EQ(script.Asked().size(), 1u) << "Del in the list asks to delete";
    filters->labelEditing = 1;
    EXPECT_FALSE(filters->TranslateAccel(&del)) << "keys go to the label's edit box";
    filters->labelEditing = 0;
}

TEST_F(FiltersView, AccessCommandsAndTheirStates)
{
    Select(2);
    Command(ID_ACCESS_NONE);
    EXPECT_EQ(OwnAccess(2, 0), 3);
    EXPECT_EQ(StateImage(2), 4);
    EXPECT_TRUE(g_pDocument->IsModified());
    Command(ID_TOGGLE_NO_ACCESS);
    EXPECT_EQ(OwnAccess(2, 0), 0) << "a second press of the toggle goes back to the default";
    Command(ID_TOGGLE_READONLY);
    EXPECT_EQ(OwnAccess(2, 0), 2);

    filters->GetFilterData(2)->SetMaxLevels(2, 0);
    Command(ID_ACCESS_NONE);
    EXPECT_EQ(OwnAccess(2, 0), 2) << "lowered to the row's maximum";

    // The states the main frame's update pass gives the menu items.
    auto state = [&](UINT id) {
        RecordedCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(g_pMainFrame, FALSE);
        return std::pair{ui.enabled, ui.checked};
    };
    EXPECT_EQ(state(ID_ACCESS_READONLY), (std::pair{1, 1}));
    EXPECT_EQ(state(ID_ACCESS_NONE), (std::pair{0, 0}));
    EXPECT_EQ(state(ID_TOGGLE_HIDDEN), (std::pair{0, 0})) << "no visibility in this view";
    EXPECT_EQ(state(ID_FILTER_MOVE_UP).first, 1);
    Select(0);
    EXPECT_EQ(state(ID_FILTER_MOVE_UP).first, 0);
    EXPECT_EQ(state(ID_FILTER_MOVE_DOWN).first, 1);
}

TEST_F(FiltersView, RemoveRestrictionsFromTheMenuBarAndFromTheItemMenu)
{
    RecordedCmdUI menuItem;
    menuItem.m_nID = ID_UNRESTRICT_SELECTED;
    menuItem.DoUpdate(g_pMainFrame, FALSE);
    EXPECT_EQ(menuItem.enabled, 1) << "enabled in this pane, whatever the folder tree holds";

    // The menu bar: the frame routes the command to the view, which asks first.
    filters->GetFilterData(2)->SetLevels(0, 3, 0);
    filters->GetFilterData(2)->SetLevels(5, 2, 0);
    Select(2);
    {
        ScriptedResponder script;
        script.Then(IDCANCEL).Then(IDOK);
        Command(ID_UNRESTRICT_SELECTED);
        EXPECT_EQ(OwnAccess(2, 0), 3) << "Cancel keeps the levels";
        Command(ID_UNRESTRICT_SELECTED);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].id, L"40130");
    }
    EXPECT_EQ(OwnAccess(2, 0), 0);
    EXPECT_EQ(OwnAccess(2, 5), 0) << "every user's levels go";
    EXPECT_EQ(StateImage(2), 1);

    // The item menu posts the command to the main frame; it arrives the same way.
    filters->GetFilterData(4)->SetLevels(0, 2, 0);
    Select(4);
    {
        ScriptedResponder script;
        script.Then(ID_UNRESTRICT_SELECTED).Then(IDOK);
        filters->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(filters->GetSafeHwnd()), MAKELPARAM(-1, -1));
        Pump();
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[0].kind, Kind::PopupMenu);
    }
    EXPECT_EQ(OwnAccess(4, 0), 0);
}

TEST_F(FiltersView, UserOperationsAndEffectiveLevels)
{
    filters->GetFilterData(0)->SetLevels(0, 2, 0);
    filters->GetFilterData(1)->SetLevels(3, 3, 0);
    filters->GetFilterData(2)->SetLevels(3, 1, 2);

    filters->ComputeEffectiveLevels(3);
    EXPECT_EQ(StateImage(0), 3) << "own 0 takes the default entry's access";
    EXPECT_EQ(StateImage(1), 4);
    EXPECT_EQ(StateImage(2), 2);

    filters->CopyUserRestrictions(3, 7);
    EXPECT_EQ(OwnAccess(1, 7), 3);
    std::vector<bool> restricted(8, false);
    filters->CollectRestrictedUsers(restricted);
    EXPECT_EQ(restricted, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    std::vector<bool> few(4, false);
    filters->CollectRestrictedUsers(few);
    EXPECT_EQ(few, (std::vector<bool>{false, false, false, true})) << "ids beyond the table are left out";

    filters->RenumberUser(7, 6);
    EXPECT_EQ(OwnAccess(1, 6), 3);
    EXPECT_EQ(OwnAccess(1, 7), 0);
    EXPECT_EQ(filters->RemoveUserRestrictions(3, TRUE), 2);
    EXPECT_EQ(OwnAccess(2, 3), 0);
    EXPECT_EQ(StateImage(1), 1);
    EXPECT_EQ(filters->RemoveUserRestrictions(0, FALSE), 1) << "user 0 clears the default entry";
    EXPECT_EQ(OwnAccess(0, 0), 0);
}

TEST_F(FiltersView, RecordsForTheImageCompiler)
{
    FilterViewPart* part = GetFilterViewPart();
    size_t words = 99;
    std::wstring error;
    ASSERT_TRUE(part->BuildFilterRecords(0, nullptr, &words, &error));
    EXPECT_EQ(words, 0u) << "no filter restricts anybody yet";

    filters->GetFilterData(2)->SetLevels(0, 3, 0);   // "Lock MP3 files": *.mp3 except C:*
    filters->GetFilterData(3)->SetLevels(5, 1, 0);
    for (WORD user : {WORD(0), WORD(4)})
    {
        part->ComputeEffectiveLevels(user);
        ASSERT_TRUE(part->BuildFilterRecords(user, nullptr, &words, &error));
        ASSERT_EQ(words, 23u);
        std::vector<WORD> block(words);
        ASSERT_TRUE(part->BuildFilterRecords(user, block.data(), &words, &error));
        EXPECT_EQ(block[0], 21);
        EXPECT_EQ(block[21], 3) << "the default entry's access for a user without an own one";
        EXPECT_EQ(block[22], 0);
    }
    part->ComputeEffectiveLevels(5);
    ASSERT_TRUE(part->BuildFilterRecords(5, nullptr, &words, &error));
    std::vector<WORD> block(words);
    ASSERT_TRUE(part->BuildFilterRecords(5, block.data(), &words, &error));
    EXPECT_EQ(block[block[0]], 3);
    EXPECT_EQ(block[block[0] + 1 + block[block[0] + 1]], 1) << "user 5's own full access on the video filter";

    std::wstring fields[kFilterFieldTotal];
    fields[kFieldApplyFolders] = L"C:\\" + std::wstring(300, L'x');
    auto* data = new FilterItemData;
    data->SetLevels(0, 2, 0);
    filters->SetFilterRow(TRUE, -1, data, L"Too long", fields);
    words = 99;
    EXPECT_FALSE(part->BuildFilterRecords(0, nullptr, &words, &error));
    EXPECT_EQ(words, 0u);
    EXPECT_NE(error.find(L"'Too long'"), std::wstring::npos) << ::testing::PrintToString(error);
}

TEST_F(FiltersView, ATokenThatCannotBeWrittenRefusesTheImageNamingTheRowAndTheToken)
{
    wchar_t absent = 0;
    for (wchar_t letter = L'Z'; absent == 0 && letter >= L'D'; --letter)
    {
        const wchar_t name[3] = {letter, L':', 0};
        wchar_t device[MAX_PATH] = {};
        if (::QueryDosDeviceW(name, device, MAX_PATH) == 0)
            absent = letter;
    }
    ASSERT_NE(absent, 0) << "this computer has a drive letter to spare";
    wchar_t device[MAX_PATH] = {};
    ASSERT_NE(::QueryDosDeviceW(L"C:", device, MAX_PATH), 0u);
    // 249 characters whose device form passes what the image holds by far, and by one.
    const std::wstring farTooLong = L"C:\\" + std::wstring(246, L'p') + L".exe";
    const std::wstring justTooLong = L"C:\\" + std::wstring(MAX_PATH - std::wcslen(device) - 5, L'q') + L".exe";
    const std::wstring elsewhere = std::wstring(1, absent) + L":\\Tools\\tool.exe";
    struct Case
    {
        std::wstring program;
        FilterField field;
        std::wstring why;  // what the message says beyond the row and the program
    };
    const Case cases[] = {
        {farTooLong, kFieldApplyPrograms, std::to_wstring(MAX_PATH - 1)},
        {justTooLong, kFieldExceptPrograms, std::to_wstring(MAX_PATH - 1)},
        {elsewhere, kFieldApplyPrograms, std::wstring(L"drive ") + absent + L":"},
        {L"\\", kFieldApplyFolders, L"backslash"},
    };
    app->SetCurrentPath(L"C:\\Quorvex.QX");
    const std::wstring none[kFilterFieldTotal];
    const int row = filters->SetFilterRow(TRUE, -1, new FilterItemData, L"Programs", none);
    ASSERT_GE(row, 0);
    ScriptedResponder answers;
    for (const Case& c : cases)
    {
        std::wstring fields[kFilterFieldTotal];
        fields[c.field] = L"notepad.exe \"" + c.program + L"\"";
        auto* data = new FilterItemData;
        data->SetLevels(0, 3, 0);
        filters->SetFilterRow(FALSE, row, data, L"Programs", fields);
        answers.Then(IDOK);
        std::vector<BYTE> image;
        EXPECT_FALSE(g_pMainFrame->CompileProtectionImage(&image)) << ::testing::PrintToString(c.program);
        EXPECT_TRUE(image.empty());
        ASSERT_FALSE(answers.Asked().empty());
        const std::wstring text = answers.Asked().back().text;
        for (const std::wstring& named : {std::wstring(L"'Programs'"), L"'" + c.program + L"'", c.why})
            EXPECT_NE(text.find(named), std::wstring::npos) << ::testing::PrintToString(named) << " in "
                                                            << ::testing::PrintToString(text);
    }
    EXPECT_EQ(answers.Asked().size(), std::size(cases));
    EXPECT_EQ(answers.Unexpected(), 0u);
}

TEST_F(FiltersView, ResetAsksAndBringsBackThePredefinedFilters)
{
    ScriptedResponder script;
    script.Then(IDYES).Then(IDNO).Then(IDYES);
    filters->GetFilterData(1)->SetLevels(0, 3, 0);
    Select(0);
    Command(ID_FILTER_DELETE);
    EXPECT_EQ(filters->GetFilterCount(), 6);
    Command(ID_FILTER_RESET);
    EXPECT_EQ(filters->GetFilterCount(), 6) << "No keeps the list";
    Command(ID_FILTER_RESET);
    EXPECT_EQ(Labels(), kPredefinedLabels);
    EXPECT_EQ(OwnAccess(1, 0), 0) << "the predefined filters come without levels";
    EXPECT_TRUE(g_pDocument->IsModified());
    ASSERT_EQ(script.Asked().size(), 3u);
    EXPECT_EQ(script.Asked()[1].style & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
}

TEST_F(FiltersView, LegacyFiltersReplaceTheRows)
{
    std::vector<LegacyFilter> legacy(2);
    legacy[0].name = L"Old one";
    legacy[0].fields[kFieldApplyFiles] = L"*.old";
    legacy[0].record = std::make_unique<FilterItemData>();
    legacy[0].record->SetLevels(0, 3, 0);
    legacy[1].name = L"Old two";
    filters->ReplaceWithLegacyFilters(legacy);
    EXPECT_EQ(Labels(), L"Old one|Old two");
    EXPECT_EQ(List().GetItemText(0, 1), L"*.old");
    EXPECT_EQ(StateImage(0), 4) << "levels computed for the default entry";
    EXPECT_EQ(OwnAccess(1, 0), 0);
    EXPECT_EQ(filters->GetSelectedFilter(), 0);
}
