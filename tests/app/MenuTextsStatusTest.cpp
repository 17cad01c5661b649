// Status-bar and tooltip texts of commands: the frame's table, the texts that follow the pane,
// the protection state and the Group Policy mode, and commands the table has no entry for.
#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MenuTexts.h"
#include "app/frame/PaneViews.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cwchar>
#include <string>

namespace {

TEST(MenuTextsStatusIds, TheStatusTextFollowsThePaneTheProtectionAndTheGroupPolicyMode)
{
    constexpr UINT kIdle = AFX_IDS_IDLEMESSAGE;
    const struct {
        UINT id;
        StatusTextState state;
        UINT expected;
    } cases[] = {
        // The idle text says what the protection does, or which object is managed.
        {kIdle, {kPaneFolders, FALSE, FALSE}, ID_STATUS_PROTECTION_OFF},
        {kIdle, {kPaneFolders, FALSE, TRUE}, ID_STATUS_PROTECTION_ON},
        {kIdle, {kPaneFolders, TRUE, TRUE}, ID_STATUS_GPO},
        // The toggle says what choosing it would do.
        {ID_TOGGLE_PROTECTION, {kPaneLocked, FALSE, TRUE}, ID_PROTECT_OFF},
        {ID_TOGGLE_PROTECTION, {kPaneLocked, TRUE, FALSE}, ID_PROTECT_ON},
        // In the filters view the access commands speak of the filter's files...
        {ID_ACCESS_DEFAULT, {kPaneFilters, FALSE, TRUE}, IDS_FILTER_ACCESS_DEFAULT},
        {ID_ACCESS_NONE, {kPaneFilters, FALSE, TRUE}, IDS_FILTER_ACCESS_NONE},
        {ID_TOGGLE_READONLY, {kPaneFilters, FALSE, TRUE}, IDS_FILTER_TOGGLE_READONLY},
        // ...and what does not apply to filters shows the idle text, which then follows the state.
        {ID_TOGGLE_HIDDEN, {kPaneFilters, FALSE, TRUE}, ID_STATUS_PROTECTION_ON},
        {ID_PROTECT_FOLDER, {kPaneFilters, TRUE, FALSE}, ID_STATUS_GPO},
        // Elsewhere they keep their own texts.
        {ID_ACCESS_DEFAULT, {kPaneFolders, FALSE, TRUE}, ID_ACCESS_DEFAULT},
        {ID_PROTECT_FOLDER, {kPaneLocked, FALSE, TRUE}, ID_PROTECT_FOLDER},
        {ID_REFRESH_ALL, {kPaneFilters, FALSE, TRUE}, ID_REFRESH_ALL},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MapStatusTextId(row.id, row.state), row.expected)
            << row.id << " in view " << row.state.view << " gpo " << row.state.gpoMode << " on "
            << row.state.protectionOn;
    }
}

class MenuTextsStatus : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunMonitor(nullptr);
        app = new CAdminApp;
        app->SetRegistryKey(L"Tavelor Tests");
        ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
        ASSERT_TRUE(app->AddConsoleDocTemplate());
        app->OnFileNew();
        frame = g_pMainFrame;
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override
    {
        if (tip)
            ::DestroyWindow(tip);
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        delete app;
    }

    std::wstring Status(UINT id)
    {
        CString text;
        frame->GetMessageString(id, text);
        return text.GetString();
    }

    void ManageGpo(const wchar_t* path)
    {
        app->gpoMode = 1;
        wcscpy(app->uiOptions.gpoPath, path);
    }

    // Asks the frame for a tooltip's text as a toolbar's tooltip control does; the text is
    // "untouched" when the frame gives none.
    struct Tip {
        LRESULT handled;
        std::wstring text;
    };
    Tip AskTooltip(UINT_PTR idFrom, UINT flags = 0)
    {
        if (!tip)
            tip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP, 0, 0, 0, 0, frame->GetSafeHwnd(), nullptr,
                                    nullptr, nullptr);
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = tip;
        info.hdr.idFrom = idFrom;
        info.hdr.code = TTN_GETDISPINFOW;
        info.uFlags = flags;
        wcscpy(info.szText, L"untouched");
        const LRESULT handled = frame->SendMessage(WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(&info));
        const wchar_t* text = info.lpszText ? info.lpszText : info.szText;
        return {handled, text};
    }

    CAdminApp* app = nullptr;
    CMainFrame* frame = nullptr;
    HWND tip = nullptr;
};

TEST_F(MenuTextsStatus, CommandsTakeTheirStatusTextFromTheFramesTable)
{
    EXPECT_EQ(Status(ID_REFRESH_ALL), L"Refresh the folder tree");
    EXPECT_EQ(Status(ID_PROTECT_WIZARD_ROOT), L"Launch the Wizard ");
    EXPECT_EQ(Status(ID_TOOLBAR_TEMP_PW_GENERATE), L"Generate temporary password");
    EXPECT_EQ(Status(ID_TEMP_PW_GENERATE), L"Generate temporary password");
    EXPECT_EQ(Status(ID_CHECK_UPDATES), L"Check whether a newer version of Quorvex is available");
    EXPECT_EQ(Status(ID_STATUS_APPLYING), L"Applying the protection settings...");

    // Without an entry: the first line of the command's string, or nothing.
    EXPECT_EQ(Status(IDS_DROP_ONE_ITEM), L"Please drag and drop only one file or a folder at a time.");
    EXPECT_EQ(Status(IDR_MAINFRAME), L"Quorvex");
    EXPECT_EQ(frame->CommandStatusText(IDS_DROP_ONE_ITEM), nullptr);
    EXPECT_EQ(Status(34999), L"");
}

TEST_F(MenuTextsStatus, IdleTextTogglePromptAndFilterTextsFollowTheState)
{
    app->protEnabled = 0;
    EXPECT_EQ(Status(AFX_IDS_IDLEMESSAGE), L"The protection is paused");
    EXPECT_EQ(Status(ID_TOGGLE_PROTECTION), L"Resume the protection of the computer");
    app->protEnabled = 1;
    EXPECT_EQ(Status(AFX_IDS_IDLEMESSAGE), L"The protection is active");
    EXPECT_EQ(Status(ID_TOGGLE_PROTECTION), L"Pause the protection of the computer");

    frame->currentView = kPaneFilters;
    EXPECT_EQ(Status(ID_ACCESS_FULL), L"Allow full access to the files matching the selected filter");
    EXPECT_EQ(Status(ID_TOGGLE_NO_ACCESS), L"Prevent access to the files matching the selected filter");
    EXPECT_EQ(Status(ID_PROTECT_FOLDER), L"The protection is active");
    frame->currentView = kPaneLocked;
    EXPECT_EQ(Status(ID_PROTECT_FOLDER), L"Protect a folder with a password");

    ManageGpo(L"LDAP://CN={31B2F340},CN=Policies|Sales desktops");
    EXPECT_EQ(Status(AFX_IDS_IDLEMESSAGE), L"Managing the GPO: Sales desktops");

    // The message pane shows it when the frame goes idle.
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(std::wstring(frame->statusBar.GetPaneText(0).GetString()), L"Managing the GPO: Sales desktops");
}

TEST_F(MenuTextsStatus, TooltipsShowTheTableTextAndLeaveOtherCommandsToTheClassLibrary)
{
    Tip refresh = AskTooltip(ID_REFRESH_ALL);
    EXPECT_EQ(refresh.handled, 0);
    EXPECT_EQ(refresh.text, L"Refresh the folder tree");

    // A tool registered by its window: the window's control id is the command.
    HWND button = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, frame->GetSafeHwnd(),
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ID_VIEW_FILTERS)), nullptr,
                                    nullptr);
    EXPECT_EQ(AskTooltip(reinterpret_cast<UINT_PTR>(button), TTF_IDISHWND).text, L"Switch to the Filters view");
    ::DestroyWindow(button);

    // No entry: the class library's tip (the string's text), or none at all.
    EXPECT_EQ(AskTooltip(IDS_DROP_ONE_ITEM).text, L"Please drag and drop only one file or a folder at a time.");
    EXPECT_EQ(AskTooltip(34999).text, L"untouched");
}

TEST_F(MenuTextsStatus, ATooltipLongerThanItsBufferIsCut)
{
    ManageGpo(L"LDAP://CN=Policies|A Group Policy object whose name is far too long for the tooltip buffer");
    const std::wstring caption = frame->CommandStatusText(ID_STATUS_GPO);
    ASSERT_GT(caption.size(), 79u);
    const Tip tipText = AskTooltip(ID_STATUS_GPO);
    EXPECT_EQ(tipText.text, caption.substr(0, 79));
}

} // namespace
