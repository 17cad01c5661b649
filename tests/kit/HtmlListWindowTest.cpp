// The HTML item list as a window under a real parent: rows, clicks, links, check boxes, keys,
// scrolling and the notifications the parent hears.
#include "kit/htmllist/HTMLListCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/classlib/Gdi.h"
#include "tests/kit/htmllist_parent.h"

using qx::test::Command;
using qx::test::Note;

namespace {

constexpr UINT kListId = 155;
constexpr DWORD kOwnerStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP;

class HtmlListWindow : public ::testing::Test {
protected:
    void SetUp() override { Create(0); }

    void TearDown() override { list.reset(); }

    // A list as the console's panes make one: created over the parent, styled, then given margins.
    void Create(int style)
    {
        list = std::make_unique<CHTMLListCtrl>(0, 0);
        ASSERT_TRUE(list->CreateEx(parent.wnd(), {0, 0, 300, 200}, kListId, kOwnerStyle));
        list->SetListStyle(style);
        list->SetMargins(10, 10, 10, 3);
        list->SetImageMargins(10, 0);
        parent.list = list.get();
    }

    void Recreate(int style)
    {
        list.reset();
        Create(style);
    }

    // Rows of the same given height, so that the arithmetic of the test is plain.
    void AddFixedRows(int count, int height)
    {
        for (int i = 0; i < count; ++i)
            list->InsertItem(L"Row <a>link</a>", 0, height);
    }

    SCROLLINFO ScrollInfo() const
    {
        SCROLLINFO info = {sizeof info, SIF_ALL};
        ::GetScrollInfo(list->GetSafeHwnd(), SB_VERT, &info);
        return info;
    }

    int ScrollPos() const { return ::GetScrollPos(list->GetSafeHwnd(), SB_VERT); }

    void Paint() { ::RedrawWindow(list->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

    void Scroll(UINT code) { list->SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0); }

    void Wheel(short delta)
    {
        POINT screen = {10, 10};
        list->ClientToScreen(&screen);
        list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(screen.x, screen.y));
    }

    qx::test::HtmlListParent parent;
    std::unique_ptr<CHTMLListCtrl> list;
};

// ---------------------------------------------------------------------------------------------
// Creation and rows.

TEST_F(HtmlListWindow, CreatedAsTheOwnersAskWithDoubleClicksAndArrowKeys)
{
    HWND hwnd = list->GetSafeHwnd();
    EXPECT_EQ(::GetDlgCtrlID(hwnd), static_cast<int>(kListId));
    EXPECT_EQ(::GetParent(hwnd), parent.hwnd());
    wchar_t title[32] = L"";
    ::GetWindowTextW(hwnd, title, 32);
    EXPECT_STREQ(title, L"HTMLListCtrl");
    EXPECT_TRUE(::GetClassLongW(hwnd, GCL_STYLE) & CS_DBLCLKS);
    EXPECT_EQ(list->SendMessage(WM_GETDLGCODE), static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTCHARS));
    EXPECT_EQ(ScrollInfo().nMax, 0);

    CHTMLListCtrl orphan;
    EXPECT_FALSE(orphan.CreateEx(nullptr, {0, 0, 100, 100}, kListId, kOwnerStyle)) << "a child needs a parent";
}

TEST_F(HtmlListWindow, InsertedRowsAreMeasuredStackedAndCountedInTheScrollRange)
{
    const int one = list->InsertItem(L"<a>C:\\Data</a>");
    const int two = list->InsertItem(L"<a>C:\\Data</a><br>Read-only");
    const int fixed = list->InsertItem(L"given height", -1, 37);
    const int hidden = list->InsertItem(L"hidden", -1, 0, FALSE, FALSE);
    EXPECT_EQ(one, 0);
    EXPECT_EQ(two, 1);
    EXPECT_EQ(fixed, 2);
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(list->GetItemCount(), 4);

    const HTMLLIST_ITEM* first = list->FindItem(0);
    const HTMLLIST_ITEM* second = list->FindItem(1);
    const int line = first->height - 20;   // the margins above and below are 10 each
    EXPECT_GT(line, 0);
    EXPECT_EQ(second->height - 20, 2 * line);
    EXPECT_FALSE(first->fixedHeight);
    EXPECT_EQ(list->FindItem(2)->height, 37);
    EXPECT_TRUE(list->FindItem(2)->fixedHeight);

    EXPECT_EQ(first->rect.top, 0);
    EXPECT_EQ(second->rect.top, first->rect.bottom);
    EXPECT_EQ(list->GetItemRect(2)->top, second->rect.bottom);
    EXPECT_EQ(list->GetItemRect(9), nullptr);
    EXPECT_EQ(ScrollInfo().nMax, first->height + second->height + 37) << "the hidden row takes no space";
}

TEST_F(HtmlListWindow, InsertingInTheMiddleRenumbersButLeavesTheSelectedIndex)
{
    list->InsertItem(L"a");
    list->InsertItem(L"b");
    list->SetCurSel(1);
    EXPECT_EQ(list->InsertItem(L"front", -1, 0, FALSE, TRUE, 0), 0);
    EXPECT_EQ(list->InsertItem(L"end", -1, 0, FALSE, TRUE, 3), 3) << "at the count: appended";
    EXPECT_EQ(list->InsertItem(L"far", -1, 0, FALSE, TRUE, 40), 4);

    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(list->GetItemText(1), CString(L"a")) << "the selection now names the row before";
    EXPECT_EQ(list->GetItemText(2), CString(L"b"));
    EXPECT_EQ(list->GetItemText(7), CString());
    for (int i = 0; i < list->GetItemCount(); ++i)
        EXPECT_EQ(list->FindItem(i)->index, i);
}

TEST_F(HtmlListWindow, RowPropertiesByIndexAndMissingRows)
{
    int data = 7;
    list->InsertItem(L"row", 3);
    EXPECT_TRUE(list->SetItemData(0, &data));
    EXPECT_EQ(list->GetItemData(0), &data);
    EXPECT_TRUE(list->SetItemOverlays(0, 6, -1));
    EXPECT_EQ(list->FindItem(0)->overlay1, 6);
    EXPECT_EQ(list->GetItemImage(0), 3);

    EXPECT_FALSE(list->SetItemData(1, &data));
    EXPECT_EQ(list->GetItemData(1), nullptr);
    EXPECT_FALSE(list->GetCheck(1));
    EXPECT_FALSE(list->SetCheck(1, TRUE));
    EXPECT_EQ(list->GetItemImage(1), 0);
    EXPECT_FALSE(list->SetItemText(1, L"x", TRUE));
    EXPECT_FALSE(list->SetCurSel(1));
    EXPECT_FALSE(list->SetCurSel(-1));
    EXPECT_EQ(list->FindItem(-1), nullptr);

    std::vector<int> seen;
    list->InsertItem(L"two");
    list->InsertItem(L"three");
    list->EnumItems([](HTMLLIST_ITEM* row, void* user) -> int {
        static_cast<std::vector<int>*>(user)->push_back(row->index);
        return row->index < 1;   // stops after the second
    }, &seen);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST_F(HtmlListWindow, NewTextIsMeasuredOnlyWhenAsked)
{
    list->InsertItem(L"one line");
    const int height = list->FindItem(0)->height;
    list->SetItemText(0, L"one<br>two<br>three", FALSE);
    EXPECT_EQ(list->FindItem(0)->height, height);
    EXPECT_EQ(list->GetItemText(0), CString(L"one<br>two<br>three"));
    list->SetItemText(0, L"one<br>two<br>three", TRUE);
    EXPECT_EQ(list->FindItem(0)->height - 20, 3 * (height - 20));
}

TEST_F(HtmlListWindow, ANewSizeMeasuresTheRowsForTheNewWidth)
{
    list->InsertItem(L"Every word of this description wraps onto another line when the list is narrow");
    list->RecalcItemHeights();
    const int wide = list->FindItem(0)->height;

    list->SetWindowPos(nullptr, 0, 0, 120, 200, SWP_NOZORDER | SWP_NOMOVE);
    const int narrow = list->FindItem(0)->height;
    EXPECT_GT(narrow, wide) << "measured as it will be drawn, not as it was last painted";
    EXPECT_EQ(ScrollInfo().nMax, narrow);

    list->SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(list->FindItem(0)->height, wide);

    // While the user drags the frame, once at the end.
    list->SendMessage(WM_ENTERSIZEMOVE);
    list->SetWindowPos(nullptr, 0, 0, 120, 200, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(list->FindItem(0)->height, wide);
    list->SendMessage(WM_EXITSIZEMOVE);
    EXPECT_EQ(list->FindItem(0)->height, narrow);
}

TEST_F(HtmlListWindow, ACustomFontReachesTheRendererAndTheWindow)
{
    list->InsertItem(L"text");
    const int before = list->FindItem(0)->height;
    CFont big;
    ASSERT_TRUE(big.CreatePointFont(360, L"Tahoma"));
    list->SetListFont(&big, FALSE);
    EXPECT_EQ(list->FindItem(0)->height, before) << "not re-measured until asked";
    list->RecalcItemHeights();
    EXPECT_GT(list->FindItem(0)->height, before);

    list->SetListFont(nullptr, TRUE);
    list->RecalcItemHeights();
    EXPECT_EQ(list->FindItem(0)->height, before);
}

// ---------------------------------------------------------------------------------------------
// Clicks and links.

TEST_F(HtmlListWindow, AClickOnALinkSendsTheParentTheListIdPlusTheLinkNumber)
{
    list->InsertItem(L"<a>C:\\Data</a><br><A1>first</A1> then <A9>ninth</A9>");
    list->InsertItem(L"second row <A3>third</A3>");
    Paint();
    const struct { UINT command; int row; } cases[] = {{155, 0}, {156, 0}, {164, 0}, {158, 1}};
    for (const auto& c : cases) {
        const POINT at = qx::test::FindLinkPoint(*list, c.command);
        ASSERT_GE(at.x, 0) << "link " << c.command;
        parent.sequence.Flush();
        qx::test::SendHover(*list, at);
        qx::test::SendClick(*list, at);
        qx::test::PumpWaiting();
        EXPECT_SEQUENCE(parent.sequence,
                        {Note(HTMLLIST_LBUTTONDOWN, c.row), Note(HTMLLIST_SELECTIONCHANGED, c.row),
                         Note(HTMLLIST_LBUTTONUP, c.row), {WM_COMMAND, qx::test::lowWord | qx::test::lparam, c.command, 0}},
                        "link click");
        EXPECT_EQ(list->GetCurSel(), c.row) << "the owner acts on the selected row";
    }
}

TEST_F(HtmlListWindow, APointerThatMovesStraightOntoTheNextLinkClicksThatLink)
{
    list->InsertItem(L"<A1>1.</A1><A2>Local users, full access</A2>");
    Paint();
    const POINT number = qx::test::FindLinkPoint(*list, 156);
    const POINT properties = qx::test::FindLinkPoint(*list, 157);
    ASSERT_GE(number.x, 0);
    ASSERT_GE(properties.x, 0);

    qx::test::SendHover(*list, number);
    qx::test::SendHover(*list, properties);
    parent.sequence.Flush();
    qx::test::SendClick(*list, properties);
    qx::test::PumpWaiting();
    EXPECT_SEQUENCE(parent.sequence,
                    {Note(HTMLLIST_LBUTTONDOWN, 0), Note(HTMLLIST_SELECTIONCHANGED, 0), Note(HTMLLIST_LBUTTONUP, 0),
                     Command(157)},
                    "second link");
}

TEST_F(HtmlListWindow, OffTheLinksTheCursorIsTheArrowAndAClickSendsNoCommand)
{
    list->InsertItem(L"plain words and <a>a link</a>");
    Paint();
    const POINT link = qx::test::FindLinkPoint(*list, 155);
    ASSERT_GE(link.x, 0);
    const LPARAM fromMouse = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    const WPARAM self = reinterpret_cast<WPARAM>(list->GetSafeHwnd());

    qx::test::SendHover(*list, link);
    EXPECT_TRUE(list->SendMessage(WM_SETCURSOR, self, fromMouse)) << "the hand stays";
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));

    const POINT words = {20, link.y};
    ASSERT_EQ(list->FindLinkAt(words), 0u);
    qx::test::SendHover(*list, words);
    EXPECT_FALSE(list->SendMessage(WM_SETCURSOR, self, fromMouse));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));

    parent.sequence.Flush();
    qx::test::SendClick(*list, words);
    qx::test::PumpWaiting();
    EXPECT_SEQUENCE(parent.sequence,
                    {Note(HTMLLIST_LBUTTONDOWN, 0), Note(HTMLLIST_SELECTIONCHANGED, 0), Note(HTMLLIST_LBUTTONUP, 0)},
                    "no command");
}

TEST_F(HtmlListWindow, ClicksOnRowsCheckBoxesAndEmptySpace)
{
    Recreate(HTMLLIST_STYLE_CHECKBOX | HTMLLIST_STYLE_GRIDLINES);
    AddFixedRows(2, 40);   // boxes at (3, 12) and (3, 52), 15 pixels square
    const POINT box0 = {10, 20}, text0 = {150, 20}, box1 = {10, 60}, empty = {150, 150};
    struct Case {
        const char* what;
        POINT point;
        UINT down;
        std::vector<qx::test::MsgRow> sequence;
        BOOL check0, check1;
        int selected;
    };
    const Case cases[] = {
        {"left on a box", box0, WM_LBUTTONDOWN,
         {Note(2, 0), Note(5, 0), Note(1, 0), Note(3, 0)}, TRUE, FALSE, 0},
        {"left on the text", text0, WM_LBUTTONDOWN, {Note(2, 0), Note(1, 0), Note(3, 0)}, TRUE, FALSE, 0},
        {"right on a box", box1, WM_RBUTTONDOWN,
         {Note(6, 1), Note(5, 1), Note(1, 1), Note(7, 1)}, TRUE, TRUE, 1},
        {"left on empty space", empty, WM_LBUTTONDOWN, {Note(2, -1), Note(1, -1), Note(3, -1)}, TRUE, TRUE, -1},
        {"double click", text0, WM_LBUTTONDBLCLK, {Note(4, 0)}, TRUE, TRUE, -1},
    };
    for (const Case& c : cases) {
        parent.sequence.Flush();
        const LPARAM at = MAKELPARAM(c.point.x, c.point.y);
        if (c.down == WM_LBUTTONDBLCLK)
            list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        else
            qx::test::SendClick(*list, c.point, c.down == WM_RBUTTONDOWN);
        EXPECT_SEQUENCE(parent.sequence, c.sequence, c.what);
        EXPECT_EQ(list->GetCheck(0), c.check0) << c.what;
        EXPECT_EQ(list->GetCheck(1), c.check1) << c.what;
        EXPECT_EQ(list->GetCurSel(), c.selected) << c.what;
    }
    EXPECT_EQ(parent.selectionSeenOnCheck, 1) << "a check change names the selected row";

    parent.sequence.Flush();
    EXPECT_TRUE(list->SetCheck(0, FALSE));
    EXPECT_FALSE(list->GetCheck(0));
    EXPECT_SEQUENCE(parent.sequence, {}, "setting a check tells nobody");
}

TEST_F(HtmlListWindow, ABoxIsOnlyHitInAListWithCheckBoxes)
{
    AddFixedRows(1, 40);
    qx::test::SendClick(*list, {10, 20});
    EXPECT_FALSE(list->GetCheck(0));
    EXPECT_EQ(list->GetCurSel(), 0);
}

// ---------------------------------------------------------------------------------------------
// Keys.

TEST_F(HtmlListWindow, ArrowHomeAndEndKeysMoveTheSelection)
{
    AddFixedRows(5, 30);   // 150 pixels: everything in view, empty space below
    const int none = -1;
    struct Case {
        int from;
        UINT key;
        int to;
        bool notified;
    };
    const Case cases[] = {
        {none, VK_DOWN, 4, true}, {none, VK_UP, 0, true}, {2, VK_UP, 1, true}, {0, VK_UP, 0, true},
        {2, VK_DOWN, 3, true},    {4, VK_DOWN, 4, true},  {3, VK_HOME, 0, true}, {1, VK_END, 4, true},
        {2, VK_LEFT, 2, false},
    };
    for (const Case& c : cases) {
        if (c.from == none)
            qx::test::SendClick(*list, {150, 180});
        else
            list->SetCurSel(c.from);
        parent.sequence.Flush();
        qx::test::SendKey(*list, c.key);
        EXPECT_EQ(list->GetCurSel(), c.to) << "key " << c.key << " from " << c.from;
        if (c.notified)
            EXPECT_SEQUENCE(parent.sequence, {Note(HTMLLIST_SELECTIONCHANGED, c.to)}, "key");
        else
            EXPECT_SEQUENCE(parent.sequence, {}, "key");
    }
}

TEST_F(HtmlListWindow, KeysInAnEmptyList)
{
    const struct { UINT key; int selected; } cases[] = {
        {VK_END, -1}, {VK_DOWN, -1}, {VK_HOME, 0}, {VK_DOWN, 0}, {VK_END, -1}, {VK_UP, 0}, {VK_NEXT, 0},
    };
    for (const auto& c : cases) {
        qx::test::SendKey(*list, c.key);
        EXPECT_EQ(list->GetCurSel(), c.selected) << "key " << c.key;
    }
    EXPECT_SEQUENCE(parent.sequence, {}, "no row, no notification");
}

TEST_F(HtmlListWindow, SpaceFlipsTheSelectedRowsBoxAndRepaintsIt)
{
    Recreate(HTMLLIST_STYLE_CHECKBOX);
    AddFixedRows(3, 40);
    list->SetCurSel(1);
    Paint();
    parent.sequence.Flush();

    qx::test::SendKey(*list, VK_SPACE);
    EXPECT_TRUE(list->GetCheck(1));
    EXPECT_SEQUENCE(parent.sequence, {Note(HTMLLIST_ITEMCHECKED, 1), Note(HTMLLIST_SELECTIONCHANGED, 1)}, "space");
    RECT dirty = {};
    EXPECT_TRUE(::GetUpdateRect(list->GetSafeHwnd(), &dirty, FALSE)) << "the box is drawn again";
    RECT common;
    EXPECT_TRUE(::IntersectRect(&common, &dirty, list->GetItemRect(1)));

    Recreate(0);
    AddFixedRows(1, 40);
    list->SetCurSel(0);
    parent.sequence.Flush();
    qx::test::SendKey(*list, VK_SPACE);
    EXPECT_FALSE(list->GetCheck(0));
    EXPECT_SEQUENCE(parent.sequence, {}, "no boxes, nothing to flip");
}

// ---------------------------------------------------------------------------------------------
// Scrolling.

TEST_F(HtmlListWindow, ScrollBarAndWheelStepsAndPaintedRowsFollowThePosition)
{
    AddFixedRows(30, 40);   // 1200 pixels in a client height of 200
    EXPECT_EQ(ScrollInfo().nMax, 1200);
    EXPECT_EQ(ScrollInfo().nPage, 200u);

    const struct { const char* what; UINT code; short wheel; int position; } steps[] = {
        {"line down", SB_LINEDOWN, 0, 50},   {"page down", SB_PAGEDOWN, 0, 100}, {"line up", SB_LINEUP, 0, 50},
        {"page up", SB_PAGEUP, 0, 0},        {"line up at the top", SB_LINEUP, 0, 0},
        {"wheel down", 0, -120, 40},         {"fine wheel down", 0, -15, 80},    {"fast wheel down", 0, -960, 120},
        {"wheel up", 0, 120, 80},
    };
    for (const auto& s : steps) {
        if (s.wheel)
            Wheel(s.wheel);
        else
            Scroll(s.code);
        EXPECT_EQ(ScrollPos(), s.position) << s.what;
    }

    Paint();
    EXPECT_EQ(list->GetItemRect(0)->top, -80) << "rows laid out where they are painted";
    EXPECT_EQ(list->GetItemRect(2)->top, 0);
    EXPECT_EQ(list->HitTestItem({100, 10}), list->FindItem(2));

    list->SetCurSel(29);
    EXPECT_EQ(ScrollPos(), 1000) << "the last row's bottom at the view's bottom";
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(ScrollPos(), 1001) << "the bar's own limit";
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(ScrollPos(), 1001);
    list->SetCurSel(0);
    EXPECT_EQ(ScrollPos(), 0);
}

TEST_F(HtmlListWindow, HitTestsOnTheScrollBarBelongToTheBar)
{
    RECT window;
    list->GetWindowRect(&window);
    const POINT onBar = {window.right - 3, window.top + 100};
    const LPARAM at = MAKELPARAM(onBar.x, onBar.y);
    list->InsertItem(L"short", -1, 40);
    EXPECT_EQ(list->SendMessage(WM_NCHITTEST, 0, at), HTCLIENT) << "no bar while everything fits";
    AddFixedRows(10, 40);
    EXPECT_EQ(list->SendMessage(WM_NCHITTEST, 0, at), HTVSCROLL);
}

TEST_F(HtmlListWindow, PageKeysScrollAClientHeightAndSelectTheRowThatComesUnderTheSelection)
{
    AddFixedRows(30, 40);
    Paint();
    struct Case {
        const char* what;
        int from;       // -1: nothing selected
        int position;   // before the key
        UINT key;
        int toPosition;
        int selected;
    };
    const Case cases[] = {
        {"down from row 1", 1, 0, VK_NEXT, 200, 6},
        {"down near the end", 26, 960, VK_NEXT, 1001, 29},
        {"up near the top", 4, 100, VK_PRIOR, 0, 0},
        {"up from row 10", 10, 400, VK_PRIOR, 200, 5},
        {"down with nothing selected", -1, 0, VK_NEXT, 200, 5},
    };
    for (const Case& c : cases) {
        if (c.from >= 0) {
            list->SetCurSel(c.from);
        } else {
            // Deleting the selected row leaves nothing selected.
            list->SetCurSel(list->InsertItem(L"extra", 0, 40));
            list->DeleteItem(30);
            ASSERT_EQ(list->GetCurSel(), -1);
        }
        ::SetScrollPos(list->GetSafeHwnd(), SB_VERT, c.position, TRUE);
        Paint();
        parent.sequence.Flush();
        qx::test::SendKey(*list, c.key);
        EXPECT_EQ(list->GetCurSel(), c.selected) << c.what;
        EXPECT_EQ(ScrollPos(), c.toPosition) << c.what;
        EXPECT_SEQUENCE(parent.sequence, {Note(HTMLLIST_SELECTIONCHANGED, c.selected)}, c.what);
    }
}

// ---------------------------------------------------------------------------------------------
// Deleting.

TEST_F(HtmlListWindow, DeletingARowTellsTheParentFirstAndClearsItsSelection)
{
    int a = 1, b = 2, c = 3, hidden = 4;
    list->InsertItem(L"a", -1, 40);
    list->InsertItem(L"b", -1, 50);
    list->InsertItem(L"c", -1, 60);
    list->InsertItem(L"hidden", -1, 70, FALSE, FALSE);
    list->SetItemData(0, &a);
    list->SetItemData(1, &b);
    list->SetItemData(2, &c);
    list->SetItemData(3, &hidden);
    list->SetCurSel(1);
    parent.sequence.Flush();

    EXPECT_TRUE(list->DeleteItem(1));
    EXPECT_SEQUENCE(parent.sequence, {Note(HTMLLIST_ITEMDELETED, 1)}, "delete");
    EXPECT_EQ(parent.deletedData, (std::vector<void*>{&b}));
    EXPECT_EQ(list->GetCurSel(), -1);
    EXPECT_EQ(list->GetItemData(1), &c) << "renumbered";
    EXPECT_EQ(ScrollInfo().nMax, 100);

    EXPECT_TRUE(list->DeleteItem(2));
    EXPECT_EQ(ScrollInfo().nMax, 100) << "an invisible row took no space";
    EXPECT_FALSE(list->DeleteItem(2));

    list->SetCurSel(0);
    parent.sequence.Flush();
    EXPECT_TRUE(list->DeleteItem(1));
    EXPECT_EQ(list->GetCurSel(), 0) << "only the selected row's own deletion clears it";
}

TEST_F(HtmlListWindow, DeletingAllRowsTellsTheParentOfEachAndKeepsTheScrollRange)
{
    int data[3] = {};
    for (int i = 0; i < 3; ++i) {
        list->InsertItem(L"row", -1, 100);
        list->SetItemData(i, &data[i]);
    }
    parent.sequence.Flush();
    list->DeleteAllItems();
    EXPECT_SEQUENCE(parent.sequence,
                    {Note(HTMLLIST_ITEMDELETED, 0), Note(HTMLLIST_ITEMDELETED, 1), Note(HTMLLIST_ITEMDELETED, 2)},
                    "delete all");
    EXPECT_EQ(parent.deletedData, (std::vector<void*>{&data[0], &data[1], &data[2]}));
    EXPECT_EQ(parent.countSeenOnDelete, 0);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(ScrollInfo().nMax, 300) << "until the next insertion";

    list->InsertItem(L"fresh", -1, 30);
    EXPECT_EQ(list->GetItemRect(0)->top, 0) << "laid out from the top again";
    EXPECT_EQ(ScrollInfo().nMax, 30);
}

TEST_F(HtmlListWindow, DestroyingTheListFreesEveryRowThroughTheParent)
{
    int data[2] = {};
    list->InsertItem(L"one");
    list->InsertItem(L"two");
    list->SetItemData(0, &data[0]);
    list->SetItemData(1, &data[1]);
    parent.sequence.Flush();
    list->DestroyWindow();
    EXPECT_SEQUENCE(parent.sequence, {Note(HTMLLIST_ITEMDELETED, 0), Note(HTMLLIST_ITEMDELETED, 1)}, "destroy");

    Create(0);
    list->InsertItem(L"three");
    list->SetItemData(0, &data[0]);
    parent.deletedData.clear();
    list.reset();   // the object goes while its window still exists
    EXPECT_EQ(parent.deletedData, (std::vector<void*>{&data[0]}));
}

// ---------------------------------------------------------------------------------------------
// An owner that hears the list through the class library's message map, as the console's panes do.

class MappedOwner : public CWnd
{
public:
    std::vector<int> heard;   // notification codes, and link commands as their ids

protected:
    void OnChecked(NMHDR* header, LRESULT*)
    {
        heard.push_back(static_cast<int>(header->code));
        auto* list = static_cast<CHTMLListCtrl*>(CWnd::FromHandlePermanent(header->hwndFrom));
        heard.push_back(*static_cast<int*>(list->GetItemData(list->GetCurSel())));
    }
    void OnDeleted(NMHDR* header, LRESULT*)
    {
        delete static_cast<int*>(reinterpret_cast<HTMLLIST_NOTIFY*>(header)->pItem->itemData);
        heard.push_back(static_cast<int>(header->code));
    }
    void OnPathLink() { heard.push_back(155); }
    void OnSecondLink() { heard.push_back(157); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MappedOwner, CWnd)
    ON_NOTIFY(HTMLLIST_ITEMCHECKED, kListId, &MappedOwner::OnChecked)
    ON_NOTIFY(HTMLLIST_ITEMDELETED, kListId, &MappedOwner::OnDeleted)
    ON_COMMAND(kListId, &MappedOwner::OnPathLink)
    ON_COMMAND(kListId + 2, &MappedOwner::OnSecondLink)
END_MESSAGE_MAP()

TEST(HtmlListOwner, NotificationsAndLinkCommandsReachTheOwnersMessageMap)
{
    MappedOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP | WS_VISIBLE, 40, 40, 400, 300,
                               nullptr, nullptr));
    {
        CHTMLListCtrl list(0, 0);
        ASSERT_TRUE(list.CreateEx(&owner, {0, 0, 300, 200}, kListId, kOwnerStyle));
        list.SetListStyle(HTMLLIST_STYLE_CHECKBOX);
        list.InsertItem(L"<a>C:\\Data</a> and <A2>more</A2>", 0, 40);
        list.SetItemData(0, new int(42));
        ::RedrawWindow(list.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

        qx::test::SendClick(list, {10, 20});   // the box: the owner reads the option of the selected row
        for (UINT command : {kListId, kListId + 2}) {
            const POINT link = qx::test::FindLinkPoint(list, command);
            ASSERT_GE(link.x, 0);
            qx::test::SendHover(list, link);
            qx::test::SendClick(list, link);
            qx::test::PumpWaiting();
        }
    }
    EXPECT_EQ(owner.heard, (std::vector<int>{HTMLLIST_ITEMCHECKED, 42, 155, 157, HTMLLIST_ITEMDELETED}));
    owner.DestroyWindow();
}

} // namespace
