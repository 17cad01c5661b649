// The frame's bars: a toolbar from the toolbar resource form, its buttons updated through the
// frame's command routing, the status bar's panes, a dialog bar, and where each lands in the
// frame's layout.
#include <gtest/gtest.h>

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/MessageMap.h"
#include "tests/classlib/dialogs/DialogTestResources.h"

namespace {

// A frame whose map decides the buttons' and panes' states.
class BarFrame : public CFrameWnd
{
public:
    BarFrame() { Create(nullptr, L"Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)); }
    ~BarFrame() override
    {
        // The test owns the object; the window goes first, without the frame deleting itself.
        if (m_hWnd)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    int firstCommands = 0;
    int userPicks = 0;
    CString indicatorText = L"Changed";
    BOOL indicatorEnabled = TRUE;

protected:
    void OnFirst() { ++firstCommands; }
    void OnUpdateFirst(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdateSecond(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdateIndicator(CCmdUI* ui)
    {
        ui->SetText(indicatorText);
        ui->Enable(indicatorEnabled);
    }
    void OnUserPicked() { ++userPicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_FIRST, &BarFrame::OnFirst)
    ON_UPDATE_COMMAND_UI(ID_TEST_FIRST, &BarFrame::OnUpdateFirst)
    ON_UPDATE_COMMAND_UI(ID_TEST_SECOND, &BarFrame::OnUpdateSecond)
    ON_UPDATE_COMMAND_UI(IDS_TEST_INDICATOR, &BarFrame::OnUpdateIndicator)
    ON_CBN_SELCHANGE(IDC_TEST_BAR_COMBO, &BarFrame::OnUserPicked)
END_MESSAGE_MAP()

CString PartText(CStatusBar& bar, int pane)
{
    wchar_t buffer[128] = {};
    bar.SendMessage(SB_GETTEXTW, pane, reinterpret_cast<LPARAM>(buffer));
    return CString(buffer);
}

TEST(ToolBar, LoadsButtonsAndImagesFromTheToolbarResource)
{
    BarFrame frame;
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));

    ASSERT_EQ(4, bar.GetCount());
    struct Expected { UINT id; bool separator; int image; };
    const Expected expected[] = {{ID_TEST_FIRST, false, 0}, {ID_TEST_SECOND, false, 1}, {0, true, 0}, {ID_TEST_THIRD, false, 2}};
    for (int i = 0; i < 4; ++i) {
        UINT id = 0, style = 0;
        int image = -1;
        bar.GetButtonInfo(i, id, style, image);
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].id, id);
        EXPECT_EQ(expected[i].separator, (style & TBBS_SEPARATOR) != 0);
        if (!expected[i].separator) {
            EXPECT_EQ(expected[i].image, image);
        }
    }
    EXPECT_EQ(3, bar.CommandToIndex(ID_TEST_THIRD));
    EXPECT_EQ(-1, bar.CommandToIndex(12345));
    // The resource's image size, buttons 7 larger, and the bitmap's three images.
    EXPECT_EQ(MAKELONG(23, 22), static_cast<LONG>(bar.GetToolBarCtrl().GetButtonSize()));
    CImageList* images = bar.GetToolBarCtrl().GetImageList();
    ASSERT_NE(nullptr, images);
    EXPECT_EQ(3, images->GetImageCount());
}

struct BadToolbar
{
    UINT id;
    int buttonsAfter;   // what the bar holds afterwards
};

class ToolBarRefusal : public ::testing::TestWithParam<BadToolbar>
{
};

TEST_P(ToolBarRefusal, FailsOnAResourceItCannotUse)
{
    BarFrame frame;
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    EXPECT_FALSE(bar.LoadToolBar(GetParam().id));
    EXPECT_EQ(GetParam().buttonsAfter, bar.GetCount());
}

INSTANTIATE_TEST_SUITE_P(Resources, ToolBarRefusal,
                         ::testing::Values(BadToolbar{IDR_TEST_TOOLBAR_VERSION2, 0},   // another version
                                           BadToolbar{IDR_TEST_TOOLBAR_SHORT, 0},      // count beyond its end
                                           BadToolbar{4242, 0},                        // no such resource
                                           BadToolbar{IDR_TEST_TOOLBAR_NOBITMAP, 2})); // buttons, but no bitmap

TEST(ToolBar, IdleUpdateEnablesAndChecksThroughTheFrame)
{
    BarFrame frame;
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));

    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);

    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    EXPECT_TRUE(ctrl.IsButtonEnabled(ID_TEST_FIRST));
    EXPECT_TRUE(ctrl.IsButtonChecked(ID_TEST_FIRST));
    EXPECT_FALSE(ctrl.IsButtonEnabled(ID_TEST_SECOND));   // its update handler disables it
    EXPECT_FALSE(ctrl.IsButtonEnabled(ID_TEST_THIRD));    // no handler at all
    EXPECT_EQ(TBBS_DISABLED, bar.GetButtonStyle(1) & TBBS_DISABLED);

    // Without the disable flag a button without a handler stays as it is.
    ctrl.EnableButton(ID_TEST_THIRD, TRUE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
    EXPECT_TRUE(ctrl.IsButtonEnabled(ID_TEST_THIRD));

    // A hidden bar is not updated.
    bar.ShowWindow(SW_HIDE);
    ctrl.EnableButton(ID_TEST_SECOND, TRUE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(ctrl.IsButtonEnabled(ID_TEST_SECOND));
}

TEST(ToolBar, SetButtonsAndButtonInfoReplaceButtons)
{
    BarFrame frame;
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame));
    const UINT ids[] = {ID_TEST_FIRST, ID_SEPARATOR, ID_TEST_SECOND};
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    EXPECT_EQ(3, bar.GetCount());
    EXPECT_EQ(ID_TEST_SECOND, bar.GetItemID(2));

    bar.SetButtonInfo(1, ID_TEST_THIRD, TBBS_BUTTON, 5);
    UINT id = 0, style = 0;
    int image = 0;
    bar.GetButtonInfo(1, id, style, image);
    EXPECT_EQ(static_cast<UINT>(ID_TEST_THIRD), id);
    EXPECT_EQ(0u, style & TBBS_SEPARATOR);
    EXPECT_EQ(5, image);

    ASSERT_TRUE(bar.SetButtonText(0, L"Protect"));
    EXPECT_EQ(CString(L"Protect"), bar.GetButtonText(0));
}

TEST(StatusBar, IndicatorsMakePanesWithTheirTexts)
{
    BarFrame frame;
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT indicators[] = {ID_SEPARATOR, IDS_TEST_INDICATOR};
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));

    EXPECT_EQ(2, bar.GetCount());
    EXPECT_EQ(1, bar.CommandToIndex(IDS_TEST_INDICATOR));
    EXPECT_EQ(0, bar.CommandToIndex(ID_SEPARATOR));
    EXPECT_EQ(CString(L"Modified"), bar.GetPaneText(1));
    EXPECT_EQ(CString(L"Modified"), PartText(bar, 1));
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(SBPS_STRETCH | SBPS_NOBORDERS, style & (SBPS_STRETCH | SBPS_NOBORDERS));
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(static_cast<UINT>(IDS_TEST_INDICATOR), id);
    EXPECT_GT(width, 0);

    // The window's text is the message pane's.
    bar.SetWindowText(L"Ready");
    EXPECT_EQ(CString(L"Ready"), bar.GetPaneText(0));
    EXPECT_EQ(CString(L"Ready"), PartText(bar, 0));
    CString windowText;
    bar.GetWindowText(windowText);
    EXPECT_EQ(CString(L"Ready"), windowText);
}

TEST(StatusBar, MissingIndicatorStringFails)
{
    BarFrame frame;
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT indicators[] = {ID_SEPARATOR, IDS_TEST_MISSING};
    EXPECT_FALSE(bar.SetIndicators(indicators, 2));
}

TEST(StatusBar, PaneInfoWidthsAndTheStretchingPane)
{
    BarFrame frame;
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT indicators[] = {ID_SEPARATOR, IDS_TEST_INDICATOR};
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    frame.RecalcLayout();

    bar.SetPaneInfo(1, IDS_TEST_INDICATOR, SBPS_POPOUT, 100);
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(SBPS_POPOUT, style);
    EXPECT_EQ(100, width);

    // The fixed pane keeps its width at the right; the message pane takes the rest.
    int edges[2] = {};
    ASSERT_EQ(2, bar.SendMessage(SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges)));
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_EQ(-1, edges[1]);
    EXPECT_GT(edges[0], 0);
    EXPECT_LT(edges[0], client.Width() - 100);
}

TEST(StatusBar, IdleUpdateSetsPaneTextAndHidesDisabledPanes)
{
    BarFrame frame;
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT indicators[] = {ID_SEPARATOR, IDS_TEST_INDICATOR};
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));

    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(CString(L"Changed"), bar.GetPaneText(1));
    EXPECT_EQ(CString(L"Changed"), PartText(bar, 1));
    // The message pane has no handler and is not disabled for it.
    EXPECT_EQ(0u, bar.GetPaneStyle(0) & SBPS_DISABLED);

    frame.indicatorEnabled = FALSE;
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(SBPS_DISABLED, bar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_EQ(CString(L""), PartText(bar, 1));           // shown empty
    EXPECT_EQ(CString(L"Changed"), bar.GetPaneText(1));  // but kept
}

// Bars take their room in the order they were made, as the console's frame makes them: the
// status bar, the main toolbar, the view bar on the left, the user bar under the toolbar.
TEST(FrameLayout, BarsTakeTheirEdgesInCreationOrder)
{
    BarFrame frame;
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    const UINT indicators[] = {ID_SEPARATOR};
    status.SetIndicators(indicators, 1);
    CToolBar toolbar;
    ASSERT_TRUE(toolbar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(toolbar.LoadToolBar(IDR_TEST_TOOLBAR));
    CToolBar sidebar;
    ASSERT_TRUE(sidebar.CreateEx(&frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_LEFT, CRect(0, 0, 0, 0), 59402));
    ASSERT_TRUE(sidebar.LoadToolBar(IDR_TEST_TOOLBAR));
    CDialogBar userBar;
    ASSERT_TRUE(userBar.Create(&frame, IDD_TEST_BAR, WS_VISIBLE | CBRS_TOP, 59396));

    frame.RecalcLayout();

    CRect client;
    frame.GetClientRect(&client);
    auto placed = [&](CWnd& bar) {
        CRect rect;
        bar.GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return rect;
    };
    CRect bottom = placed(status), top = placed(toolbar), left = placed(sidebar), dialog = placed(userBar);

    EXPECT_EQ(client.bottom, bottom.bottom);
    EXPECT_EQ(client.Width(), bottom.Width());
    EXPECT_EQ(0, top.top);
    EXPECT_EQ(client.Width(), top.Width());
    EXPECT_EQ(toolbar.CalcFixedLayout(TRUE, TRUE).cy, top.Height());
    EXPECT_EQ(CRect(0, top.bottom, left.right, bottom.top), left);
    EXPECT_GT(left.Height(), left.Width());   // its buttons stacked
    EXPECT_EQ(top.bottom, dialog.top);
    EXPECT_EQ(left.right, dialog.left);
    EXPECT_EQ(userBar.m_sizeDefault.cy, dialog.Height());

    // A hidden bar gives its room back.
    frame.ShowControlBar(&toolbar, FALSE, FALSE);
    EXPECT_EQ(0, placed(userBar).top);
}

TEST(DialogBar, ControlsTalkToTheFrame)
{
    BarFrame frame;
    CDialogBar userBar;
    ASSERT_TRUE(userBar.Create(&frame, IDD_TEST_BAR, CBRS_TOP, 59396));
    EXPECT_FALSE(userBar.IsWindowVisible());   // not asked to be visible
    EXPECT_EQ(59396, userBar.GetDlgCtrlID());
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(userBar.GetSafeHwnd()));
    EXPECT_EQ(&userBar, frame.GetControlBar(59396));
    EXPECT_GT(userBar.m_sizeDefault.cx, 0);

    HWND combo = ::GetDlgItem(userBar.GetSafeHwnd(), IDC_TEST_BAR_COMBO);
    ASSERT_NE(nullptr, combo);
    userBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST_BAR_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    EXPECT_EQ(1, frame.userPicks);
}

} // namespace
