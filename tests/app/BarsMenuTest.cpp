// The console's bars: the bars menu built into a real menu and read back, its place when asked
// for from the keyboard, and the toolbars' buttons, styles and captions read from the controls.
#include "app/bars/BarsMenu.h"
#include "app/bars/MainToolBar.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/core/CSMenu.h"
#include "platform/util/RegKey.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MenuRow {
    UINT id;   // 0 for a separator
    std::wstring text;
    bool checked;
};

std::vector<MenuRow> ReadMenu(HMENU menu)
{
    std::vector<MenuRow> rows;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        MENUITEMINFOW info = {sizeof info};
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 64;
        ::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        rows.push_back({separator ? 0u : info.wID, text, (info.fState & MFS_CHECKED) != 0});
    }
    return rows;
}

TEST(BarsMenu, ItemsFollowTheBarsAndTheViewBarOnlyWhereThereIsOne)
{
    BarsMenuState state;
    state.toolBarVisible = true;
    state.userBarVisible = true;
    state.viewBarVisible = true;
    state.hasViewBar = true;
    CSMenu withView;
    AppendBarsMenuItems(withView, state);
    const std::vector<MenuRow> rows = ReadMenu(withView.m_hMenu);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(ID_VIEW_TOOLBAR, rows[0].id);
    EXPECT_EQ(L"Show &Toolbar", rows[0].text);
    EXPECT_TRUE(rows[0].checked);
    EXPECT_EQ(ID_VIEW_STATUS_BAR, rows[1].id);
    EXPECT_FALSE(rows[1].checked);
    EXPECT_EQ(static_cast<UINT>(ID_VIEW_VIEW_BAR), rows[2].id);
    EXPECT_EQ(L"Show &View bar", rows[2].text);
    EXPECT_EQ(static_cast<UINT>(ID_VIEW_USER_BAR), rows[3].id);
    EXPECT_TRUE(rows[3].checked);

    state.hasViewBar = false;
    CSMenu withoutView;
    AppendBarsMenuItems(withoutView, state);
    const std::vector<MenuRow> plain = ReadMenu(withoutView.m_hMenu);
    ASSERT_EQ(3u, plain.size());
    for (const MenuRow& row : plain)
        EXPECT_NE(static_cast<UINT>(ID_VIEW_VIEW_BAR), row.id);
}

TEST(BarsMenu, ItemsAfterOwnItemsAreSeparated)
{
    CSMenu menu;
    ASSERT_TRUE(menu.CreatePopup());
    menu.AppendItem(ID_USERS_EDIT, L"Add/remove &users...");
    AppendBarsMenuItems(menu, BarsMenuState{});
    const std::vector<MenuRow> rows = ReadMenu(menu.m_hMenu);
    ASSERT_EQ(5u, rows.size());
    EXPECT_EQ(static_cast<UINT>(ID_USERS_EDIT), rows[0].id);
    EXPECT_EQ(0u, rows[1].id);
    EXPECT_EQ(ID_VIEW_TOOLBAR, rows[2].id);
}

TEST(BarsMenu, KeyboardMenuOpensAtTheBar)
{
    const RECT bar = {300, 120, 900, 160};
    const POINT mouse = BarsMenuPoint(POINT{410, 130}, bar);
    EXPECT_EQ(410, mouse.x);
    EXPECT_EQ(130, mouse.y);
    // The menu key gives the point -1, -1: the menu opens inside the bar, not at the corner.
    const POINT key = BarsMenuPoint(POINT{-1, -1}, bar);
    EXPECT_TRUE(key.x >= bar.left && key.x < bar.right) << key.x;
    EXPECT_TRUE(key.y >= bar.top && key.y < bar.bottom) << key.y;
}

class BarsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegKey(FrameBar::LayoutKeyPath().c_str(), RegKey::modeWrite).DelValue(CMainTB::kLayoutValue);
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, L"Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500)));
    }
    void TearDown() override { frame->DestroyWindow(); }

    static std::wstring ButtonText(CToolBar& bar, int index)
    {
        wchar_t text[64] = {};
        TBBUTTONINFOW info = {sizeof info};
        info.dwMask = TBIF_BYINDEX | TBIF_TEXT;
        info.pszText = text;
        info.cchText = 64;
        bar.SendMessage(TB_GETBUTTONINFOW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
        return text;
    }

    CFrameWnd* frame = nullptr;
};

TEST_F(BarsWindow, MainToolBarDefaultLayoutWithCaptionsAndImages)
{
    CMainTB bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    // As the frame makes it: captions beside the images, flat.
    bar.SendMessage(TB_SETSTYLE, 0, bar.SendMessage(TB_GETSTYLE) | TBSTYLE_LIST);
    bar.SetFlat(TRUE);
    ASSERT_TRUE(bar.images.Install(bar, IDB_MAIN_TOOLBAR, 32));
    EXPECT_EQ(8, ::ImageList_GetImageCount(bar.images.Get()));
    bar.SetLayoutStore(CMainTB::kLayoutValue, CMainTB::kDefaultLayout, CMainTB::kDefaultLayoutCount);
    SetBarCaptions(bar);

    EXPECT_EQ((std::vector<WORD>{ID_GPO_STATE, ID_PROTECT_ON, ID_PROTECT_OFF, ID_APPLY_CHANGES, 0,
                                 ID_PROTECT_WIZARD_ROOT, ID_PROTECT_FOLDER, ID_RESTRICT_SELECTED, 0, ID_SETTINGS}),
              bar.GetLayout());
    const wchar_t* captions[] = {L"GPO State", L"Protect", L"Pause", L"Apply", L"",
                                 L"Wizard",    L"Password", L"Restrict", L"", L"Settings"};
    for (int i = 0; i < 10; ++i) {
        TBBUTTON button = {};
        bar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        const bool separator = (button.fsStyle & BTNS_SEP) != 0;
        EXPECT_EQ(captions[i][0] == 0, separator) << i;
        if (!separator) {
            EXPECT_TRUE(button.fsStyle & BTNS_SHOWTEXT) << i;
            EXPECT_EQ(captions[i], ButtonText(bar, i)) << i;
        }
    }
    // The buttons are measured with their captions: wider than the image alone.
    CRect item;
    bar.SendMessage(TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(static_cast<LPRECT>(&item)));
    EXPECT_GT(item.Width(), 32 + 7 + 8);
    EXPECT_TRUE(bar.SendMessage(TB_GETSTYLE) & TBSTYLE_LIST);
    EXPECT_TRUE(bar.IsFlat());
    // The image is the command's place in the button table.
    TBBUTTON settings = {};
    bar.SendMessage(TB_GETBUTTON, 9, reinterpret_cast<LPARAM>(&settings));
    EXPECT_EQ(7, settings.iBitmap);
}

TEST_F(BarsWindow, ViewBarButtonsFromItsResource)
{
    CViewBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_LEFT, ID_VIEW_VIEW_BAR));
    bar.LoadToolBar(IDR_VIEW_BAR);
    ASSERT_TRUE(bar.images.Install(bar, IDB_VIEW_BAR, 32));
    SetBarCaptions(bar);
    EXPECT_EQ((std::vector<WORD>{ID_VIEW_LOCKED, ID_VIEW_RESTRICTED, ID_VIEW_FOLDERS, ID_VIEW_FILTERS,
                                 ID_VIEW_TRUSTED, ID_VIEW_OPTIONS}),
              bar.GetLayout());
    const wchar_t* captions[] = {L"Locked", L"Restricted", L"Folders", L"Filters", L"Trusted", L"Options"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(captions[i], ButtonText(bar, i)) << i;
    EXPECT_EQ(6, ::ImageList_GetImageCount(bar.images.Get()));
}

} // namespace
