// The main frame's toolbars as the application sets them up: button and image sizes, the main
// toolbar's images and stored layout, and the buttons' states following their commands' update
// rules at idle time.
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "kit/toolbar/FrameBar.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/util/Dpi.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

namespace {

class FrameToolbars : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunMonitor(nullptr);
        RegKey(FrameBar::LayoutKeyPath().c_str(), RegKey::modeWrite).DelValue(CMainTB::kLayoutValue);
        app = new CAdminApp;
        app->SetRegistryKey(L"Tavelor Tests");
        ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
        ASSERT_TRUE(app->AddConsoleDocTemplate());
        app->OnFileNew();
        ASSERT_NE(g_pMainFrame, nullptr);
        frame = g_pMainFrame;
    }

    void TearDown() override
    {
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        RegKey(FrameBar::LayoutKeyPath().c_str(), RegKey::modeWrite).DelValue(CMainTB::kLayoutValue);
        delete app;
    }

    static SIZE ButtonSize(CToolBar& bar)
    {
        const auto size = static_cast<DWORD>(bar.SendMessage(TB_GETBUTTONSIZE));
        return {LOWORD(size), HIWORD(size)};
    }

    static BYTE ButtonState(CToolBar& bar, UINT id)
    {
        return static_cast<BYTE>(bar.SendMessage(TB_GETSTATE, id));
    }

    CAdminApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

TEST_F(FrameToolbars, SizesImagesAndLayoutComeFromTheApplication)
{
    CMainTB& mainBar = frame->mainToolBar;
    CViewBar& viewBar = frame->viewBar;
    ASSERT_TRUE(mainBar.GetSafeHwnd());
    ASSERT_TRUE(viewBar.GetSafeHwnd());
    EXPECT_EQ(32, app->toolbarButtonCx);
    EXPECT_EQ(32, app->toolbarButtonCy);

    // The main toolbar: 32 x 32 images, one per button id, 27 more across and 22 more down.
    SIZE image = {32, 32};
    SIZE mainButton = {32 + 27, 32 + 22};
    CDPI& dpi = *PCDPI();
    if (dpi.IsCustom()) {
        mainButton = {32 + 27, 32 + 42 - dpi.ScaleY(20)};
        dpi.ScaleSize(mainButton);
        dpi.ScaleSize(image);
    }
    ASSERT_NE(mainBar.images.Get(), nullptr);
    EXPECT_EQ(8, ::ImageList_GetImageCount(mainBar.images.Get()));
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(mainBar.images.Get(), &cx, &cy);
    EXPECT_EQ(image.cx, cx);
    EXPECT_EQ(image.cy, cy);
    // The captions widen the buttons; the height is the one set.
    EXPECT_EQ(mainButton.cy, ButtonSize(mainBar).cy);
    EXPECT_GE(ButtonSize(mainBar).cx, mainButton.cx);

    // The view bar: its own six images, 27 more down, and at least 27 more across.
    ASSERT_NE(viewBar.images.Get(), nullptr);
    EXPECT_EQ(6, ::ImageList_GetImageCount(viewBar.images.Get()));
    const SIZE viewButton = ButtonSize(viewBar);
    EXPECT_EQ(dpi.IsCustom() ? dpi.ScaleY(32 + 27) : 32 + 27, viewButton.cy);
    EXPECT_GE(viewButton.cx, dpi.IsCustom() ? dpi.ScaleX(32 + 27) : 32 + 27);

    // The default layout, kept under "ToolBar" once the user changes it.
    EXPECT_EQ((std::vector<WORD>{ID_GPO_STATE, ID_PROTECT_ON, ID_PROTECT_OFF, ID_APPLY_CHANGES, 0,
                                 ID_PROTECT_WIZARD_ROOT, ID_PROTECT_FOLDER, ID_RESTRICT_SELECTED, 0, ID_SETTINGS}),
              mainBar.GetLayout());
}

TEST_F(FrameToolbars, ButtonsFollowTheUpdateRulesOfTheirCommands)
{
    CMainTB& mainBar = frame->mainToolBar;
    ASSERT_TRUE(mainBar.GetSafeHwnd());
    app->protEnabled = 1;
    app->PumpIdle();
    // Apply waits for a change; Protect is checked while the protection is on, Pause while off.
    EXPECT_FALSE(ButtonState(mainBar, ID_APPLY_CHANGES) & TBSTATE_ENABLED);
    EXPECT_TRUE(ButtonState(mainBar, ID_PROTECT_ON) & TBSTATE_CHECKED);
    EXPECT_FALSE(ButtonState(mainBar, ID_PROTECT_OFF) & TBSTATE_CHECKED);
    EXPECT_TRUE(ButtonState(mainBar, ID_SETTINGS) & TBSTATE_ENABLED);

    g_pDocument->SetModifiedFlag(TRUE);
    app->protEnabled = 0;
    app->PumpIdle();
    EXPECT_TRUE(ButtonState(mainBar, ID_APPLY_CHANGES) & TBSTATE_ENABLED);
    EXPECT_FALSE(ButtonState(mainBar, ID_PROTECT_ON) & TBSTATE_CHECKED);
    EXPECT_TRUE(ButtonState(mainBar, ID_PROTECT_OFF) & TBSTATE_CHECKED);
    g_pDocument->SetModifiedFlag(FALSE);
}

// A command that shows a pane and then asks questions (stealth mode) has the pane marked while
// they are up: the view bar follows the switch at once, not at the next idle time.
TEST_F(FrameToolbars, TheViewBarMarksTheShownPaneAtOnce)
{
    CViewBar& viewBar = frame->viewBar;
    ASSERT_TRUE(viewBar.GetSafeHwnd());
    frame->SwitchView(kPaneOptions);
    app->PumpIdle();
    ASSERT_TRUE(ButtonState(viewBar, ID_VIEW_OPTIONS) & TBSTATE_CHECKED);
    frame->SendMessage(WM_COMMAND, ID_VIEW_FOLDERS);   // no idle time after it
    EXPECT_TRUE(ButtonState(viewBar, ID_VIEW_FOLDERS) & TBSTATE_CHECKED);
    EXPECT_FALSE(ButtonState(viewBar, ID_VIEW_OPTIONS) & TBSTATE_CHECKED);
}

// What the customisation dialog's Reset and its changes leave on the main toolbar: the layout
// start-up makes, with its captions and the buttons the mode leaves out hidden.
TEST_F(FrameToolbars, ResetAndDialogChangesGiveBackCaptionsAndHiddenButtons)
{
    CMainTB& mainBar = frame->mainToolBar;
    ASSERT_TRUE(mainBar.GetSafeHwnd());
    const auto notify = [&](UINT code) {
        NMHDR header = {mainBar.GetSafeHwnd(), AFX_IDW_TOOLBAR, code};
        frame->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&header));
    };
    const auto hidden = [&](UINT id) { return (ButtonState(mainBar, id) & TBSTATE_HIDDEN) != 0; };
    const auto caption = [&](UINT id) {
        return std::wstring(mainBar.GetButtonText(mainBar.CommandToIndex(id)));
    };
    struct Mode {
        int gpo;
        std::vector<UINT> hiddenIds;
        std::vector<UINT> shownIds;
    };
    const Mode modes[] = {
        {0, {ID_GPO_STATE}, {ID_PROTECT_ON, ID_PROTECT_OFF, ID_SETTINGS}},
        {1, {ID_PROTECT_ON, ID_PROTECT_OFF}, {ID_GPO_STATE, ID_APPLY_CHANGES, ID_SETTINGS}},
    };
    for (const Mode& mode : modes) {
        app->gpoMode = mode.gpo;
        notify(TBN_RESET);
        EXPECT_EQ((std::vector<WORD>{ID_GPO_STATE, ID_PROTECT_ON, ID_PROTECT_OFF, ID_APPLY_CHANGES, 0,
                                     ID_PROTECT_WIZARD_ROOT, ID_PROTECT_FOLDER, ID_RESTRICT_SELECTED, 0,
                                     ID_SETTINGS}),
                  mainBar.GetLayout());
        for (UINT id : mode.hiddenIds)
            EXPECT_TRUE(hidden(id)) << "gpo " << mode.gpo << ", button " << id;
        for (UINT id : mode.shownIds)
            EXPECT_FALSE(hidden(id)) << "gpo " << mode.gpo << ", button " << id;
        EXPECT_EQ(L"Settings", caption(ID_SETTINGS));
        EXPECT_EQ(L"Protect", caption(ID_PROTECT_ON));
    }
    app->gpoMode = 0;

    // The dialog puts back a button plain, as its list describes it, and reports the change.
    const int settings = mainBar.CommandToIndex(ID_SETTINGS);
    mainBar.SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(settings));
    mainBar.SendMessage(TB_DELETEBUTTON, 0);
    TBBUTTON plain[] = {{7, ID_SETTINGS, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1},
                        {0, ID_GPO_STATE, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1}};
    mainBar.SendMessage(TB_INSERTBUTTONW, 0, reinterpret_cast<LPARAM>(&plain[0]));
    mainBar.SendMessage(TB_INSERTBUTTONW, 0, reinterpret_cast<LPARAM>(&plain[1]));
    notify(TBN_TOOLBARCHANGE);
    EXPECT_EQ(L"Settings", caption(ID_SETTINGS));
    EXPECT_TRUE(mainBar.GetButtonStyle(mainBar.CommandToIndex(ID_SETTINGS)) & BTNS_SHOWTEXT);
    EXPECT_TRUE(hidden(ID_GPO_STATE));
}

// The dialog lists each button by the caption it shows, in the console's language.
TEST_F(FrameToolbars, CustomisationDialogNamesButtonsByTheirCaptions)
{
    CMainTB& mainBar = frame->mainToolBar;
    ASSERT_TRUE(mainBar.GetSafeHwnd());
    const auto nameOf = [&](int index) {
        wchar_t text[64] = {};
        NMTOOLBARW info = {};
        info.hdr = {mainBar.GetSafeHwnd(), AFX_IDW_TOOLBAR, static_cast<UINT>(TBN_GETBUTTONINFOW)};
        info.iItem = index;
        info.pszText = text;
        info.cchText = 64;
        frame->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&info));
        return std::wstring(text);
    };
    const std::wstring english[] = {L"GPO State", L"Protect",  L"Pause",    L"Apply",
                                    L"Wizard",    L"Password", L"Restrict", L"Settings"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(english[i], nameOf(i)) << i;

    const LangInfo* german = FindLangByCode(L"de");
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), german->resId));
    EXPECT_EQ(GetLangString(42104), nameOf(1));
    EXPECT_NE(L"Protect", nameOf(1));
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
}

} // namespace
