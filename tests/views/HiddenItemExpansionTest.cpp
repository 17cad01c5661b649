// Opening and closing items that do not show, both ways: the expanding message (Windows) and the
// expanded state alone (Wine). Either way, once the branch's top opens, the control shows exactly
// the rows of the items left open, each in its own place. And an open branch held for a pass
// over its items, closed for it under Wine only.
//
// Wine's control, given the expanding message for an item that does not show, numbers the rows
// after it as if the item showed open: until the next item above opens, the rows after the
// closed branch lie lower than they show (the rows drawn twice, a scroll to a far place). That is
// Wine's gap on the Windows side of the seam, marked in the table below.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include "platform/classlib/Geometry.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/classlib/Wnd.h"
#include "platform/util/SystemInfo.h"
#include "tests/common/MessageCount.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/HiddenItemExpansion.h"

using viewtest::ConsoleFixture;
using Way = HiddenItemExpansion::Way;

namespace {

struct WayCase
{
    Way way;
    const char* name;
    // The system's control places the rows after a closed branch where they show.
    bool placesRowsAfter;
};

class HiddenItemExpansionTest : public ConsoleFixture, public ::testing::WithParamInterface<WayCase>
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), L"p", WS_OVERLAPPEDWINDOW, 0, 0, 300, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                                CRect(0, 0, 280, 380), &parent, 1));
        // Top: a (a1 (a11), a2), b (b1), c; then U (u1), shown after the top's branch.
        top = Add(L"Top", TVI_ROOT);
        const HTREEITEM a = Add(L"a", top);
        Add(L"a11", Add(L"a1", a));
        Add(L"a2", a);
        Add(L"b1", Add(L"b", top));
        Add(L"c", top);
        Add(L"u1", Add(L"U", TVI_ROOT));
        tree.Expand(item[L"U"], TVE_EXPAND);
        // a is open and b closed while they show, then the top closes over them.
        tree.Expand(top, TVE_EXPAND);
        tree.Expand(a, TVE_EXPAND);
        tree.Expand(top, TVE_COLLAPSE);
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        ConsoleFixture::TearDown();
    }

    HTREEITEM Add(const wchar_t* label, HTREEITEM under)
    {
        return item[label] = tree.InsertItem(label, under);
    }

    // The rows shown from the first, "|"-joined; each row must lie one item height below the one
    // before.
    std::wstring Rows(bool checkPlaces = true)
    {
        std::wstring rows;
        const int height = static_cast<int>(::SendMessageW(tree.GetSafeHwnd(), TVM_GETITEMHEIGHT, 0, 0));
        RECT first = {};
        EXPECT_TRUE(tree.GetItemRect(tree.GetRootItem(), &first, FALSE));
        int row = 0;
        for (HTREEITEM at = tree.GetRootItem(); at != nullptr; at = tree.GetNextVisibleItem(at), ++row)
        {
            RECT place = {};
            EXPECT_TRUE(tree.GetItemRect(at, &place, FALSE));
            if (checkPlaces)
                EXPECT_EQ(place.top, first.top + row * height) << tree.GetItemText(at).GetString();
            rows += (rows.empty() ? L"" : L"|") + std::wstring(tree.GetItemText(at).GetString());
        }
        return rows;
    }

    CWnd parent;
    CTreeCtrl tree;
    HTREEITEM top = nullptr;
    std::map<std::wstring, HTREEITEM> item;
};

}  // namespace

TEST_P(HiddenItemExpansionTest, ItemsSetWhileHiddenShowAsSetOnceTheTopOpens)
{
    const WayCase& c = GetParam();
    const HiddenItemExpansion hidden(tree, c.way);
    const qx::test::MessageCount expands(tree.GetSafeHwnd(), TVM_EXPAND);
    hidden.Set(item[L"a"], false);
    hidden.Set(item[L"b"], true);
    hidden.Set(item[L"a1"], true);   // below a closed item: shows only when a opens
    EXPECT_EQ(expands.Count(), c.way == Way::ExpandMessage ? 3u : 0u);
    EXPECT_EQ(Rows(c.placesRowsAfter), L"Top|U|u1") << "nothing below the closed top shows";

    tree.Expand(top, TVE_EXPAND);
    EXPECT_EQ(Rows(), L"Top|a|b|b1|c|U|u1");
    tree.Expand(item[L"a"], TVE_EXPAND);
    EXPECT_EQ(Rows(), L"Top|a|a1|a11|a2|b|b1|c|U|u1");
    tree.Expand(item[L"b"], TVE_COLLAPSE);
    EXPECT_EQ(Rows(), L"Top|a|a1|a11|a2|b|c|U|u1") << "an item opened by its state closes as any other";
}

// A pass over an open branch that shows: under Wine the branch is closed for the pass and open
// again after it, with the same first row at the top; one the selection lies below stays open.
TEST_P(HiddenItemExpansionTest, ABranchHeldForAPassIsOpenAgainAfterItAtTheSameFirstRow)
{
    const WayCase& c = GetParam();
    tree.Expand(top, TVE_EXPAND);
    const std::wstring open = L"Top|a|a1|a2|b|c|U|u1";
    ASSERT_EQ(Rows(), open);
    // Three rows high: the tree scrolls.
    const int height = static_cast<int>(::SendMessageW(tree.GetSafeHwnd(), TVM_GETITEMHEIGHT, 0, 0));
    ::SetWindowPos(tree.GetSafeHwnd(), nullptr, 0, 0, 280, 3 * height + 4, SWP_NOZORDER | SWP_NOMOVE);
    tree.SelectItem(item[L"U"]);
    tree.SelectSetFirstVisible(item[L"a"]);
    ASSERT_EQ(tree.GetFirstVisibleItem(), item[L"a"]);
    {
        const OpenBranchHold hold(tree, top, c.way);
        EXPECT_EQ(hold.Closed(), c.way == Way::StateOnly);
        EXPECT_EQ(tree.GetNextVisibleItem(top) == item[L"U"], hold.Closed());
    }
    EXPECT_EQ(tree.GetFirstVisibleItem(), item[L"a"]);
    EXPECT_EQ(tree.GetSelectedItem(), item[L"U"]);
    tree.SelectSetFirstVisible(top);
    EXPECT_EQ(Rows(), open);

    tree.SelectItem(item[L"a2"]);
    {
        const OpenBranchHold hold(tree, top, c.way);
        EXPECT_FALSE(hold.Closed()) << "closing it would move the selection";
    }
    EXPECT_EQ(tree.GetSelectedItem(), item[L"a2"]);
    EXPECT_EQ(Rows(), open);
}

INSTANTIATE_TEST_SUITE_P(BothWays, HiddenItemExpansionTest,
                         ::testing::Values(WayCase{Way::ExpandMessage, "ExpandMessage", !RunsUnderWine()},
                                           WayCase{Way::StateOnly, "StateOnly", true}),
                         [](const ::testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });
