// The console in Hebrew, its windows mirrored: paths, masks and account names keep their own
// left-to-right order in its lists, its status bar and the edit boxes that take them, and what
// the console reads back from a list is the text it stored, without the marks it showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "app/records/FilterItemData.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/LineEditor.h"
#include "platform/core/ReadingOrder.h"
#include "platform/core/TextPrompt.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tests/common/ModalProbe.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/AdminViewFilters.h"
#include "views/filters/FilterFieldText.h"
#include "views/filters/FilterRecords.h"
#include "views/filters/FiltersIds.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/locked/AdminViewLocked.h"
#include "views/trusted/AdminViewTrusted.h"

namespace {

using qx::core::kLeftToRightEmbedding;
using qx::core::kPopDirectionalFormatting;
using qx::prompt::ScriptedResponder;

std::wstring Embedded(const std::wstring& text)
{
    return kLeftToRightEmbedding + text + kPopDirectionalFormatting;
}

// What a list view cell holds, read from the control itself.
std::wstring CellText(HWND list, int row, int column)
{
    wchar_t text[512] = {};
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 512;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// Which pixels of a picture differ from its background, cut to the box they fill: the same text
// drawn in the same font in the same order gives the same ink wherever it is drawn.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> marked;
    bool operator==(const Ink&) const = default;
};

Ink InkOf(const std::vector<DWORD>& pixels, int stride, const RECT& box)
{
    std::map<DWORD, int> counts;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ++counts[pixels[static_cast<size_t>(y * stride + x)] & 0xFFFFFF];
    const DWORD background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    auto inked = [&](int x, int y) { return (pixels[static_cast<size_t>(y * stride + x)] & 0xFFFFFF) != background; };
    RECT ink = {box.right, box.bottom, box.left, box.top};
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (inked(x, y))
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                       std::max<LONG>(ink.bottom, y + 1)};
    Ink out;
    if (ink.left >= ink.right)
        return out;
    out.width = ink.right - ink.left;
    out.height = ink.bottom - ink.top;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            out.marked.push_back(inked(x, y));
    return out;
}

// A 32-bit picture to draw into, laid out as the window it stands for.
class Picture {
public:
    Picture(int width, int height, bool mirrored) : width_(width), height_(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
        HDC screen = ::GetDC(nullptr);
        dc_ = ::CreateCompatibleDC(screen);
        ::ReleaseDC(nullptr, screen);
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
        if (mirrored)
            ::SetLayout(dc_, LAYOUT_RTL);
        const RECT all = {0, 0, width, height};
        ::FillRect(dc_, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    ~Picture()
    {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    std::vector<DWORD> Pixels() const
    {
        ::GdiFlush();
        return std::vector<DWORD>(bits_, bits_ + static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }
    // The ink inside a rectangle given in the picture's own (logical) coordinates.
    Ink InkIn(RECT logical, bool mirrored) const
    {
        if (mirrored)
            logical = {width_ - logical.right, logical.top, width_ - logical.left, logical.bottom};
        return InkOf(Pixels(), width_, logical);
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD* bits_ = nullptr;
};

// The text as the window's font draws it left to right on a plain picture.
Ink LeftToRightInk(HWND window, const std::wstring& text)
{
    Picture picture(900, 60, false);
    HGDIOBJ old = ::SelectObject(picture.dc(), reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    ::SetBkMode(picture.dc(), TRANSPARENT);
    ::ExtTextOutW(picture.dc(), 10, 10, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    ::SelectObject(picture.dc(), old);
    return picture.InkIn({0, 0, 900, 60}, false);
}

bool Mirrored(HWND window)
{
    return (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// An edit box reads left to right: neither laid out nor reading right to left.
bool ReadsLeftToRight(HWND edit)
{
    return edit != nullptr && (::GetWindowLongW(edit, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) == 0;
}

class RightToLeftConsole : public viewtest::ConsoleFixture {
protected:
    void SetUp() override
    {
        const LangInfo* hebrew = FindLangByCode(L"HE");
        ASSERT_NE(hebrew, nullptr);
        language = hebrew->resId;
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        SetPaneViewClass(kPaneLocked, RUNTIME_CLASS(CAdminViewLocked));
        SetPaneViewClass(kPaneRestricted, RUNTIME_CLASS(CAdminViewLocked));
        UseTrustedPane(true);
        ConsoleFixture::SetUp();
        ASSERT_TRUE(Mirrored(g_pMainFrame->GetSafeHwnd()));
    }
    void TearDown() override
    {
        qx::prompt::SetResponder({});
        ConsoleFixture::TearDown();
        UseTrustedPane(false);
        SetPaneViewClass(kPaneFilters, nullptr);
        SetPaneViewClass(kPaneLocked, nullptr);
        SetPaneViewClass(kPaneRestricted, nullptr);
    }
    void Command(UINT id)
    {
        g_pMainFrame->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    CAdminViewFilters& Filters()
    {
        Command(ID_VIEW_FILTERS);
        return *g_pViewFilters;
    }
    CAdminViewTrusted& Trusted()
    {
        Command(ID_VIEW_TRUSTED);
        return *g_pViewTrusted;
    }
};

// The texts of a filter row, in column order 1 to 7: masks, paths (one with a Hebrew folder
// name) and a Hebrew comment, which reads as the language does.
std::vector<std::wstring> FilterFields()
{
    return {L"*.mp3; *.wav",
            L"~*.tmp",
            L"C:\\Program Files\\Windows Defender*",
            L"C:\\\u05E0\u05EA\u05D5\u05E0\u05D9\u05DD\\",
            L"*\\player.exe",
            L"C:\\Tools\\*.exe\nD:\\*.com",
            L"\u05DE\u05E1\u05E0\u05DF \u05DC\u05D1\u05D3\u05D9\u05E7\u05D4"};
}

TEST_F(RightToLeftConsole, FilterListShowsMasksAndPathsLeftToRightAndReadsBackWhatItStored)
{
    CAdminViewFilters& filters = Filters();
    HWND list = filters.GetListCtrl().GetSafeHwnd();
    ASSERT_TRUE(Mirrored(list));
    const std::wstring name = L"\u05DE\u05D5\u05E1\u05D9\u05E7\u05D4";
    const std::vector<std::wstring> fields = FilterFields();
    // A row with its record, as the console's rows are, and one that keeps its texts in the list.
    const int withRecord = filters.SetFilterRow(TRUE, -1, new FilterItemData, name, fields.data());
    const int withoutRecord = filters.SetFilterRow(TRUE, -1, nullptr, name, fields.data());
    ASSERT_GE(withRecord, 0);
    ASSERT_GE(withoutRecord, 0);
    for (int row : {withRecord, withoutRecord}) {
        SCOPED_TRACE(row == withRecord ? "with a record" : "without a record");
        EXPECT_EQ(CellText(list, row, 0), name);
        for (int field = 0; field < kFilterFieldTotal; ++field) {
            const bool prose = field == kFieldComments;
            const std::wstring oneLine = row == withRecord ? FilterTextOnOneLine(fields[field], prose) : fields[field];
            EXPECT_EQ(CellText(list, row, field + 1), prose ? oneLine : Embedded(oneLine)) << "column " << field + 1;
        }
        std::wstring readName;
        std::wstring readFields[kFilterFieldTotal];
        ASSERT_TRUE(filters.GetFilterRow(row, nullptr, &readName, readFields));
        EXPECT_EQ(readName, name);
        EXPECT_EQ(std::vector<std::wstring>(readFields, readFields + kFilterFieldTotal), fields);
    }
}

TEST_F(RightToLeftConsole, FilterListDrawsAMaskInItsOwnOrder)
{
    // Read right to left, the wildcard that ends a mask, a path's last separator and the closing
    // parenthesis would be drawn in front. Windows reads the texts of a mirrored list view right
    // to left; Wine's list view reads them left to right unless its context says otherwise. The
    // cell is drawn both ways, and each way shows the mask in its own order.
    CAdminViewFilters& filters = Filters();
    CListCtrl& list = filters.GetListCtrl();
    std::vector<std::wstring> fields(kFilterFieldTotal);
    const wchar_t* masks[] = {L"C:\\Program Files\\Windows Defender*", L"*.mp3", L"C:\\Program Files (x86)\\"};
    for (const wchar_t* mask : masks) {
        fields[kFieldApplyFolders] = mask;
        const int row = filters.SetFilterRow(TRUE, -1, new FilterItemData, L"x", fields.data());
        ASSERT_GE(row, 0);
        list.SendMessage(LVM_SETCOLUMNWIDTH, 1 + kFieldApplyFolders, 500);
        list.EnsureVisible(row, FALSE);
        Pump();
        RECT client = {};
        list.GetClientRect(&client);
        for (UINT reading : {0u, static_cast<UINT>(TA_RTLREADING)}) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(mask)) + (reading ? " read right to left" : " as Wine reads"));
            Picture picture(client.right, client.bottom, true);
            ::SetTextAlign(picture.dc(), reading);
            list.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.dc()), PRF_CLIENT | PRF_ERASEBKGND);
            RECT cell = {};
            cell.top = 1 + kFieldApplyFolders;
            cell.left = LVIR_LABEL;
            ASSERT_TRUE(list.SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell)));
            // Inside the grid lines, and the part of the cell the window shows.
            ::InflateRect(&cell, -1, -1);
            ::IntersectRect(&cell, &cell, &client);
            const Ink shown = picture.InkIn(cell, true);
            ASSERT_GT(shown.width, 0) << "the cell was drawn";
            EXPECT_TRUE(shown == LeftToRightInk(list.GetSafeHwnd(), mask));
        }
        list.DeleteItem(row);
    }
}

TEST_F(RightToLeftConsole, TrustedRowsShowNamesLeftToRightAndStoreThemAsTyped)
{
    CAdminViewTrusted& trusted = Trusted();
    ASSERT_TRUE(Mirrored(trusted.GetList().GetSafeHwnd()));
    const struct {
        UINT command;
        const wchar_t* typed;
        bool user;
    } cases[] = {
        {ID_TRUSTED_ADD_PROGRAM_FILE, L"C:\\Program Files\\Windows Defender*", false},
        {ID_TRUSTED_ADD_PROGRAM_FILE, L"C:\\\u05DB\u05DC\u05D9\u05DD\\*.exe", false},
        {ID_TRUSTED_ADD_LOCAL_USER, L"CORP\\alice", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        {
            ScriptedResponder script;
            script.Then(IDOK, c.typed);
            trusted.SendMessage(WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
            Pump();
            ASSERT_EQ(script.Asked().size(), 1u);
            EXPECT_EQ(script.Asked()[0].id, L"DoEditLine");
        }
        CHTMLListCtrl& list = trusted.GetList();
        const int row = list.GetCurSel();
        ASSERT_GE(row, 0);
        const std::wstring expected = c.user ? std::wstring(GetLangString(40110)) + L" " + Embedded(c.typed)
                                             : Embedded(c.typed);
        EXPECT_EQ(std::wstring(list.GetItemText(row).GetString()), expected);
        const CStringList& stored = c.user ? g_pMainFrame->trustedUsers : g_pMainFrame->trustedPrograms;
        EXPECT_NE(stored.Find(c.typed), nullptr) << "stored as typed";
    }
}

TEST_F(RightToLeftConsole, LockedAndRestrictedRowsShowPathsAndAccountsLeftToRight)
{
    // Folders named in Hebrew: a path would come apart at its separators.
    const std::wstring lockedPath = L"Q:\\\u05E0\u05EA\u05D5\u05E0\u05D9\u05DD\\Locked";
    const std::wstring restrictedPath = L"Q:\\\u05E0\u05EA\u05D5\u05E0\u05D9\u05DD\\Shared";
    HTREEITEM locked = InsertPathIntoTree(Tree(), lockedPath.c_str(), nullptr, TRUE);
    HTREEITEM restricted = InsertPathIntoTree(Tree(), restrictedPath.c_str(), nullptr, TRUE);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(restricted, nullptr);
    FolderItemData& lockedRecord = *view->GetItemData(locked);
    lockedRecord.passwords = std::make_unique<FolderPasswordList>();
    lockedRecord.passwords->SetEntry(0, L"pw", FolderPasswordEntry::kAnyLocalUser);
    g_pMainFrame->SetLockedLevels(&lockedRecord);
    CComboBox* users = g_pMainFrame->GetUserCombo();
    const int alice = users->AddString(L"CORP\\alice");
    users->SetItemDataPtr(alice, new UserListEntry(static_cast<WORD>(alice), L"CORP\\alice"));
    view->GetItemData(restricted)->SetLevels(static_cast<WORD>(alice), 3, 3);
    view->ComputeEffectiveLevels(0);
    const struct {
        int pane;
        HTREEITEM item;
        std::wstring path;
    } cases[] = {{kPaneLocked, locked, lockedPath}, {kPaneRestricted, restricted, restrictedPath}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane == kPaneLocked ? "locked" : "restricted");
        g_pMainFrame->SwitchView(c.pane);
        Pump();
        CAdminViewLocked* list = c.pane == kPaneLocked ? g_pViewLocked : g_pViewRestricted;
        ASSERT_NE(list, nullptr);
        const int row = list->FindRowByItem(c.item);
        ASSERT_GE(row, 0);
        const std::wstring text = list->GetList().GetItemText(row).GetString();
        const std::wstring pathLine = L"<a>" + Embedded(c.path) + L"</a><br>";
        EXPECT_EQ(text.substr(0, pathLine.size()), pathLine);
        if (c.pane == kPaneRestricted)
            EXPECT_NE(text.find(Embedded(L"CORP\\alice") + L": "), std::wstring::npos) << "the account, read left to right";
    }
}

TEST_F(RightToLeftConsole, StatusBarShowsTheSelectedPathAndTheAccountLeftToRight)
{
    // A folder named in Hebrew: the path would come apart at its separators.
    viewtest::ScratchFolder scratch;
    const std::wstring path = scratch.MakeFolder(L"\u05E0\u05EA\u05D5\u05E0\u05D9\u05DD");
    CTreeCtrl& tree = Tree();
    HTREEITEM item = FindTreeItemByPath(tree, path.c_str(), TRUE);
    ASSERT_NE(item, nullptr);
    tree.SelectItem(item);
    Pump();
    EXPECT_EQ(std::wstring(g_pMainFrame->statusBar.GetPaneText(0).GetString()), Embedded(path));

    std::wcscpy(app->windowsUserName, L"CORP\\alice");
    app->PumpIdle();
    const int pane = g_pMainFrame->statusBar.CommandToIndex(ID_INDICATOR_USER);
    ASSERT_GE(pane, 0);
    EXPECT_EQ(std::wstring(g_pMainFrame->statusBar.GetPaneText(pane).GetString()), Embedded(L"CORP\\alice"));
}

// What the probe read from the dialog it saw: each control's edit box, reading left to right or
// not, and whether the dialog itself was mirrored.
struct EditBoxes {
    std::vector<int> ids;
    std::map<int, bool> leftToRight;
    bool dialogMirrored = false;
};

void ReadEditBoxes(HWND dialog, void* context)
{
    auto* boxes = static_cast<EditBoxes*>(context);
    boxes->dialogMirrored = Mirrored(dialog);
    for (int id : boxes->ids) {
        HWND control = ::GetDlgItem(dialog, id);
        if (HWND edit = control ? ::FindWindowExW(control, nullptr, L"Edit", nullptr) : nullptr)
            control = edit;
        boxes->leftToRight[id] = ReadsLeftToRight(control);
    }
}

TEST_F(RightToLeftConsole, EditBoxesForPathsMasksAndNamesReadLeftToRight)
{
    std::vector<std::wstring> fields = FilterFields();
    CAdminViewFilters& filters = Filters();
    const int row = filters.SetFilterRow(TRUE, -1, new FilterItemData, L"x", fields.data());
    filters.SelectFilter(row, FALSE);
    Pump();
    CAdminViewTrusted& trusted = Trusted();
    const struct {
        const char* dialog;
        std::function<void()> open;
        std::map<int, bool> leftToRight;   // by control id
    } cases[] = {
        {"filter properties",
         [&] {
             Filters();
             filters.SendMessage(WM_COMMAND, ID_FILTER_PROPERTIES, 0);
         },
         {{IDC_FILTER_EDIT_APPLY_FILES, true},
          {IDC_FILTER_EDIT_EXCEPT_FILES, true},
          {IDC_FILTER_EDIT_APPLY_FOLDERS, true},
          {IDC_FILTER_EDIT_EXCEPT_FOLDERS, true},
          {IDC_FILTER_EDIT_APPLY_PROGRAMS, true},
          {IDC_FILTER_EDIT_EXCEPT_PROGRAMS, true},
          {IDC_FILTER_EDIT_COMMENTS, false}}},
        {"trusted program",
         [&] { trusted.SendMessage(WM_COMMAND, MAKEWPARAM(ID_TRUSTED_ADD_PROGRAM_FILE, 0), 0); },
         {{qx::core::kLineEditorText, true}}},
        {"trusted user",
         [&] { trusted.SendMessage(WM_COMMAND, MAKEWPARAM(ID_TRUSTED_ADD_LOCAL_USER, 0), 0); },
         {{qx::core::kLineEditorText, true}}},
        // The core library's editors of a filter's texts and of a path typed in.
        {"files editor",
         [] {
             wchar_t text[MAX_PATH] = L"*.mp3";
             DoEditFilterText(g_pMainFrame->GetSafeHwnd(), L"", nullptr, text, MAX_PATH, 8);
         },
         {{qx::core::kTextPromptEdit, true}}},
        {"comments editor",
         [] {
             wchar_t text[MAX_PATH] = L"";
             DoEditFilterText(g_pMainFrame->GetSafeHwnd(), L"", nullptr, text, MAX_PATH, 0);
         },
         {{qx::core::kTextPromptEdit, false}}},
        {"path to add",
         [] {
             wchar_t path[MAX_PATH] = L"";
             int isFolder = 1;
             DoAddPath(g_pMainFrame->GetSafeHwnd(), path, 0, 0, &isFolder);
         },
         {{qx::core::kTextPromptEdit, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        EditBoxes boxes;
        for (const auto& [id, leftToRight] : c.leftToRight)
            boxes.ids.push_back(id);
        {
            qx::test::ModalProbe probe;
            probe.inspect = ReadEditBoxes;
            probe.context = &boxes;
            c.open();
            Pump();
        }
        EXPECT_TRUE(boxes.dialogMirrored) << "the dialog is laid out right to left";
        EXPECT_EQ(boxes.leftToRight, c.leftToRight);
    }
}

}  // namespace
