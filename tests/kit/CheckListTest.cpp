// The check-box list: its state images, the three check states with the owner choosing the look
// of the third, and the mark cycling on clicks and Space.
#include "kit/controls/CCheckListCtrl.h"
#include "tests/kit/dialog_resources.h"
#include "platform/classlib/Geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list's owner: answers the third-state query with answer (not at all when it is -1).
class CheckListOwner : public CWnd
{
public:
    int answer = -1;
    std::vector<int> askedRows;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        auto* query = reinterpret_cast<NMCHECKLISTTHIRDSTATE*>(lParam);
        if (query->hdr.code == kCheckListThirdStateQuery)
        {
            askedRows.push_back(query->item);
            if (answer >= 0)
                query->result = answer;
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    }
};

class CheckList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, AfxDefaultWndClass(), L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                   nullptr, nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 180), &owner,
                                IDC_TEST_CHECKLIST));
        list.Init(IDB_TEST_CHECK_STATES, RGB(255, 0, 255), FALSE);
        for (const wchar_t* text : {L"Documents", L"Pictures", L"Music"})
            list.AddItem(text);
        list.SetAllChecks(CCheckListCtrl::unchecked);
    }

    void TearDown() override { owner.DestroyWindow(); }

    int StateImage(int row) const { return static_cast<int>(list.GetItemState(row, LVIS_STATEIMAGEMASK) >> 12); }

    // A point of the row where the hit test finds exactly the state image, or the label.
    POINT PointOn(int row, bool onMark) const
    {
        RECT bounds;
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        for (int x = bounds.left; x < bounds.right; ++x)
        {
            POINT point{x, (bounds.top + bounds.bottom) / 2};
            UINT flags = 0;
            if (list.HitTest(point, &flags) == row && (flags == LVHT_ONITEMSTATEICON) == onMark &&
                (onMark || flags == LVHT_ONITEMLABEL))
                return point;
        }
        ADD_FAILURE() << "no such point on row " << row;
        return {};
    }

    // A click as the control reports it to its owner, with the cursor at point.
    void Click(POINT point, UINT code = NM_CLICK)
    {
        POINT screen = point;
        list.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        NMITEMACTIVATE click{};
        click.hdr = {list.m_hWnd, IDC_TEST_CHECKLIST, code};
        click.ptAction = point;
        owner.SendMessage(WM_NOTIFY, IDC_TEST_CHECKLIST, reinterpret_cast<LPARAM>(&click));
    }

    void Key(WORD key)
    {
        NMLVKEYDOWN down{};
        down.hdr = {list.m_hWnd, IDC_TEST_CHECKLIST, static_cast<UINT>(LVN_KEYDOWN)};
        down.wVKey = key;
        owner.SendMessage(WM_NOTIFY, IDC_TEST_CHECKLIST, reinterpret_cast<LPARAM>(&down));
    }

    CheckListOwner owner;
    CCheckListCtrl list;
};

} // namespace

TEST_F(CheckList, InitMakesFiveStateImagesAndOneWideColumn)
{
    for (BOOL asColor32 : {FALSE, TRUE})
    {
        CCheckListCtrl other;
        ASSERT_TRUE(other.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 200, 100), &owner, IDC_TEST_CHECKLIST + 1));
        other.Init(IDB_TEST_CHECK_STATES, RGB(255, 0, 255), asColor32);
        HIMAGELIST images = reinterpret_cast<HIMAGELIST>(other.SendMessage(LVM_GETIMAGELIST, LVSIL_STATE));
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(images, other.GetStateImages()->GetSafeHandle());
        EXPECT_EQ(::ImageList_GetImageCount(images), 5) << "32-bit " << asColor32;
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(images, &cx, &cy);
        EXPECT_EQ(cx, 16);
        EXPECT_EQ(cy, 16);
        RECT client;
        other.GetClientRect(&client);
        EXPECT_EQ(other.GetColumnWidth(0), client.right + 100);

        // The images belong to the list object, not to its window.
        other.DestroyWindow();
        EXPECT_EQ(::ImageList_GetImageCount(images), 5);
    }

    CCheckListCtrl bare;
    ASSERT_TRUE(bare.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 200, 100), &owner, IDC_TEST_CHECKLIST + 2));
    bare.Init(0, RGB(255, 0, 255), FALSE);
    EXPECT_EQ(bare.GetStateImages(), nullptr);
    EXPECT_EQ(bare.SendMessage(LVM_GETIMAGELIST, LVSIL_STATE), 0);
}

TEST_F(CheckList, CheckStatesAndTheirImages)
{
    struct Case
    {
        int state;
        int answer;   // the owner's, -1 none
        int image;
        int readBack;
    };
    const Case cases[] = {
        {0, -1, 1, 0}, {1, -1, 5, 1}, {2, -1, 3, 2}, {2, 0, 2, 2},
        {2, 1, 4, 2},  {2, 2, 3, 2},  {2, 7, 0, 0},  {9, -1, 0, 0},
    };
    for (const Case& c : cases)
    {
        owner.answer = c.answer;
        owner.askedRows.clear();
        list.SetCheck(1, c.state);
        EXPECT_EQ(StateImage(1), c.image) << "state " << c.state << " answer " << c.answer;
        EXPECT_EQ(list.GetCheck(1), c.readBack) << "state " << c.state << " answer " << c.answer;
        EXPECT_EQ(owner.askedRows, c.state == 2 ? std::vector<int>{1} : std::vector<int>{});
    }
    EXPECT_EQ(list.GetCheck(0), 0);   // the other rows are untouched
    EXPECT_EQ(list.SetAllChecks(1), 3);
    EXPECT_EQ(list.GetCheck(2), 1);
}

TEST_F(CheckList, ClicksOnTheMarkCycleItAndSelectTheRow)
{
    const POINT mark = PointOn(2, true);
    std::vector<int> seen;
    for (UINT code : {NM_CLICK, NM_CLICK, NM_DBLCLK})
    {
        Click(mark, code);
        seen.push_back(StateImage(2));
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(list.GetFocusedItem(), 2);
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));

    Click(PointOn(1, false));
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
}

TEST_F(CheckList, SpaceCyclesTheFocusedRowOnly)
{
    Key(VK_SPACE);   // no row has the focus yet
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list.GetCheck(row), 0);

    list.SelectItem(0);
    Key(VK_SPACE);
    Key(VK_RETURN);
    EXPECT_EQ(list.GetCheck(0), 1);
    Key(VK_SPACE);
    EXPECT_EQ(list.GetCheck(0), 2);
    EXPECT_EQ(list.GetCheck(1), 0);
}
