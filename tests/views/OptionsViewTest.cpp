// The options view in the console: its rows and their texts, the option bits it shows and takes
// back, its links answered through the prompt layer, and restoring the defaults.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/core/Options.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/options/AdminViewOptions.h"
#include "views/options/OptionRows.h"
#include "views/trusted/AdminViewTrusted.h"

namespace {

using qx::prompt::ScriptedResponder;

class OptionsView : public viewtest::ConsoleFixture
{
protected:
    void SetUp() override
    {
        UseTrustedPane(true);
        SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
        ConsoleFixture::SetUp();
        // The pane is made by its first show.
        g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        Pump();
        options = g_pViewOptions;
        ASSERT_NE(options, nullptr);
        ASSERT_NE(options->GetList().GetSafeHwnd(), nullptr);
        g_pDocument->SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        UseTrustedPane(false);
        SetPaneViewClass(kPaneOptions, nullptr);
    }

    CHTMLListCtrl& List() { return options->GetList(); }
    std::wstring RowText(DWORD bit) { return List().GetItemText(options->FindRow(bit)).GetString(); }
    bool Modified() { return g_pDocument->IsModified() != FALSE; }
    // The list's notification, as a click sends it.
    void Notify(UINT code, int row)
    {
        HTMLLIST_NOTIFY notify = {};
        notify.hdr.hwndFrom = List().GetSafeHwnd();
        notify.hdr.idFrom = CAdminViewOptions::kListId;
        notify.hdr.code = code;
        notify.pItem = List().FindItem(row);
        options->SendMessage(WM_NOTIFY, CAdminViewOptions::kListId, reinterpret_cast<LPARAM>(&notify));
    }
    // A click on the link of the row. The click's selection marks the document modified on its
    // own, so the flag is cleared between it and the link: what is left is the link's part.
    void ClickLink(DWORD bit)
    {
        ASSERT_TRUE(List().SetCurSel(options->FindRow(bit)));
        g_pDocument->SetModifiedFlag(FALSE);
        options->SendMessage(WM_COMMAND, MAKEWPARAM(CAdminViewOptions::kListId, 0), 0);
    }
    // A left click at the middle of the row's text, as the mouse sends it.
    void ClickRow(int row)
    {
        const RECT* rect = List().GetItemRect(row);
        ASSERT_NE(rect, nullptr);
        const LPARAM at = MAKELPARAM(rect->right - 4, (rect->top + rect->bottom) / 2);
        List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        List().SendMessage(WM_LBUTTONUP, 0, at);
    }

    CAdminViewOptions* options = nullptr;
};

}  // namespace

TEST_F(OptionsView, TheRowsShowTheirLabelsAndLinks)
{
    AppOpts2 set;
    set.hotKeyVk = 'L';
    set.hotKeyModifiers = HOTKEYF_CONTROL | HOTKEYF_ALT;
    set.purgeHours = 12;
    options->LoadOptions(set);

    ASSERT_EQ(List().GetItemCount(), 15);
    const std::wstring expected[15] = {
        L"Show the Unlock button for the password-protected folders",
        L"Add the Lock/Unlock commands to Windows shortcut menu",
        L"Resume protection when screen is locked or a user logs off",
        L"Clear Windows Explorer history when protection is resumed",
        L"Enable protection in the safe mode <a>Read more...</a>",
        L"Use the following key combination as the hot key: <a>Ctrl+Alt+L</a>",
        L"Enable the hot key for All users",
        L"Show the notification icon",
        L"Show notifications when the protection status changes",
        L"Flash the icon when the protection is paused",
        L"Hide the icon when the protection is in effect",
        L"Show the icon for All users",
        L"How often to purge inactive user sessions (hours) <a>12</a>",
        L"Report events to Windows Event Log",
        L"Allow temporary passwords (<a>Key</a>)",
    };
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(std::wstring(List().GetItemText(row).GetString()), expected[row]) << "row " << row;

    set.hotKeyVk = 0;
    set.hotKeyModifiers = 0;
    options->LoadOptions(set);
    EXPECT_EQ(RowText(kProtOptHotKey), L"Use the following key combination as the hot key: <a>None</a>");
}

TEST_F(OptionsView, TheRowsShowTheBitsAndASaveKeepsEveryBitWithoutARow)
{
    const DWORD withoutRow = ~OptionRowMask();
    AppOpts2 set;
    set.SetAll(withoutRow | kProtOptTrayIcon | kProtOptTempPasswords);
    options->LoadOptions(set);
    for (const OptionRowDef& row : kOptionRows)
        EXPECT_EQ(options->IsOptionChecked(row.bit), row.bit == kProtOptTrayIcon || row.bit == kProtOptTempPasswords)
            << std::hex << row.bit;

    options->UncheckOption(kProtOptTrayIcon);
    options->CheckOption(kProtOptEventLog);
    options->SaveOptions(set);
    EXPECT_EQ(set.GetAll(), withoutRow | kProtOptEventLog | kProtOptTempPasswords);
    EXPECT_EQ(MergeOptionRowBits(0xF0F0F0F0, 0x00FF00FF, 0x12345678), (0xF0F0F0F0 & ~0x00FF00FFu) | 0x00340078u);
}

TEST_F(OptionsView, AFlippedCheckGoesIntoTheOptionsAtOnce)
{
    CAdminApp* adminApp = GetAdminApp();
    adminApp->protOptions.SetAll(0);
    options->LoadOptions(adminApp->protOptions);
    g_pDocument->SetModifiedFlag(FALSE);

    const int row = options->FindRow(kProtOptEventLog);
    List().SetCurSel(row);
    List().SetCheck(row, TRUE);
    Notify(HTMLLIST_ITEMCHECKED, row);
    EXPECT_TRUE(adminApp->protOptions.IsOn(kProtOptEventLog));
    EXPECT_TRUE(Modified());
}

TEST_F(OptionsView, EveryClickOrSelectionMoveInTheListMarksTheDocumentModified)
{
    options->LoadOptions(GetAdminApp()->protOptions);
    const DWORD before = GetAdminApp()->protOptions.GetAll();
    struct Case
    {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a click that only selects a row", [&] { ClickRow(1); }},
        {"a click on the selected row again", [&] { ClickRow(1); }},
        {"a click beside every row", [&] {
             // A frame tall enough for room below the rows in the shown pane.
             g_pMainFrame->SetWindowPos(nullptr, 0, 0, 800, 1000, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
             g_pMainFrame->RecalcLayout();
             const RECT* last = List().GetItemRect(List().GetItemCount() - 1);
             CRect client;
             List().GetClientRect(&client);
             ASSERT_LT(last->bottom, client.bottom) << "the fixture's list has room below its rows";
             const LPARAM at = MAKELPARAM(client.right / 2, client.bottom - 2);
             List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
             List().SendMessage(WM_LBUTTONUP, 0, at);
         }},
        {"the selection moved with the keyboard", [&] { List().SendMessage(WM_KEYDOWN, VK_DOWN, 0); }},
    };
    for (const Case& c : cases)
    {
        g_pDocument->SetModifiedFlag(FALSE);
        c.act();
        EXPECT_TRUE(Modified()) << c.what;
    }
    EXPECT_EQ(GetAdminApp()->protOptions.GetAll(), before) << "no option changed on the way";
}

TEST_F(OptionsView, TheHotKeyLinkTakesTheKeyChosenAndLeavesAnUnchangedOneAlone)
{
    AppOpts2 set;
    options->LoadOptions(set);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"0,0");   // the chosen key as it was: no change
        ClickLink(kProtOptHotKey);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, std::to_wstring(IDD_EDIT_HOTKEY));
    }
    EXPECT_FALSE(Modified());
    {
        ScriptedResponder script;
        script.Then(IDOK, L"76,6");
        ClickLink(kProtOptHotKey);
    }
    EXPECT_TRUE(Modified());
    EXPECT_EQ(options->hotKeyVk, 76);
    EXPECT_EQ(options->hotKeyModifiers, HOTKEYF_CONTROL | HOTKEYF_ALT);
    EXPECT_EQ(RowText(kProtOptHotKey), L"Use the following key combination as the hot key: <a>Ctrl+Alt+L</a>");
    options->SaveOptions(set);
    EXPECT_EQ(set.hotKeyVk, 76);
}

TEST_F(OptionsView, ThePurgeIntervalTakesZeroTo32000)
{
    AppOpts2 set;
    set.purgeHours = 24;
    options->LoadOptions(set);
    struct Case
    {
        const wchar_t* answer;
        int shown;
    };
    const Case cases[] = {{L"0", 0},         {L"32000", 32000},       {L"32001", 32000},
                          {L"-1", 32000},    {L"ten", 32000},         {L"99999999999", 32000},
                          {L"99999999999999999999999", 32000}};
    for (const Case& c : cases)
    {
        ScriptedResponder script;
        script.Then(IDOK, c.answer);
        ClickLink(kProtOptPurgeSessions);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].caption, L"Options");
        EXPECT_EQ(script.Asked()[0].text, L"How often to purge inactive user sessions (hours) (0 ... 32000)");
        EXPECT_EQ(options->purgeHours, c.shown) << testing::PrintToString(c.answer);
    }
    EXPECT_EQ(RowText(kProtOptPurgeSessions), L"How often to purge inactive user sessions (hours) <a>32000</a>");
}

TEST_F(OptionsView, TheTemporaryPasswordsKeyIsOfferedOnlyAfterTheWarningAndNeverZero)
{
    AppOpts2 set;
    set.SetTempPWKey(777);
    options->LoadOptions(set);
    {
        ScriptedResponder script;
        script.Then(IDNO);
        ClickLink(kProtOptTempPasswords);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, L"42253");
    }
    {
        ScriptedResponder script;
        script.Then(IDYES).Then(IDOK, L"0");
        ClickLink(kProtOptTempPasswords);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].text, L"Temporary passwords key (1 ... 2147483647)");
    }
    EXPECT_EQ(options->tempPWKey, 777u);
    EXPECT_FALSE(Modified());
    {
        ScriptedResponder script;
        script.Then(IDYES).Then(IDOK, L"2147483647");
        ClickLink(kProtOptTempPasswords);
    }
    EXPECT_EQ(options->tempPWKey, 2147483647u);
    EXPECT_TRUE(Modified());
    options->SaveOptions(set);
    EXPECT_EQ(set.GetTempPWKey(), 2147483647u);
}

TEST_F(OptionsView, RestoreDefaultsShowsTheDefaultsKeepsTheKeyAndLeavesTheOptionsUntilSaved)
{
    CAdminApp* adminApp = GetAdminApp();
    adminApp->protOptions.SetAll(kProtOptEventLog);
    adminApp->protOptions.purgeHours = 5;
    adminApp->protOptions.SetTempPWKey(4242);
    options->LoadOptions();
    g_pDocument->SetModifiedFlag(FALSE);
    {
        ScriptedResponder script;
        script.Then(IDNO).Then(IDYES);
        options->SendMessage(WM_COMMAND, MAKEWPARAM(ID_RESTORE_DEFAULT_OPTIONS, 0), 0);
        EXPECT_FALSE(Modified());
        options->SendMessage(WM_COMMAND, MAKEWPARAM(ID_RESTORE_DEFAULT_OPTIONS, 0), 0);
        EXPECT_EQ(script.Asked().at(1).id, L"42321");
    }
    EXPECT_TRUE(Modified());
    const AppOpts2 defaults;
    for (const OptionRowDef& row : kOptionRows)
        EXPECT_EQ(options->IsOptionChecked(row.bit), defaults.IsOn(row.bit)) << std::hex << row.bit;
    EXPECT_EQ(options->purgeHours, defaults.purgeHours);
    EXPECT_EQ(options->tempPWKey, 4242u);
    EXPECT_EQ(adminApp->protOptions.GetAll(), static_cast<DWORD>(kProtOptEventLog));

    options->SaveOptions();
    EXPECT_EQ(adminApp->protOptions.GetAll(), defaults.GetAll());
    EXPECT_EQ(adminApp->protOptions.GetTempPWKey(), 4242u);
}

TEST_F(OptionsView, ANewOptionSetHasARandomKeyOfItsOwn)
{
    AppOpts2 first;
    AppOpts2 second;
    EXPECT_NE(first.GetTempPWKey(), 0u);
    EXPECT_NE(first.GetTempPWKey(), second.GetTempPWKey());
    EXPECT_LE(first.GetTempPWKey(), 2147483647u);
}

TEST_F(OptionsView, TheContextMenuOffersRestoreDefaults)
{
    ScriptedResponder script;
    script.Then(0);
    Notify(HTMLLIST_RBUTTONUP, 0);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].choices, std::vector<std::wstring>{L"Restore default options..."});
}

// A console whose options pane was never shown: the application's options are the only copy.
class OptionsFirstShow : public viewtest::ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
        ConsoleFixture::SetUp();
    }
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneOptions, nullptr);
    }
};

// What a loaded file or the temporary-password wizard changed while the pane was not made is
// what the pane shows when the menu first shows it, and what a save gives back.
TEST_F(OptionsFirstShow, ThePaneShowsTheOptionsTheApplicationHoldsWhenItIsMade)
{
    ASSERT_EQ(g_pViewOptions, nullptr);
    AppOpts2& held = GetAdminApp()->protOptions;
    const DWORD withoutRow = ~OptionRowMask();
    held.SetAll(withoutRow | kProtOptTrayIcon | kProtOptTempPasswords);
    held.purgeHours = 17;

    g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
    Pump();
    ASSERT_NE(g_pViewOptions, nullptr);
    EXPECT_EQ(g_pMainFrame->GetActiveView(), g_pViewOptions);
    for (const OptionRowDef& row : kOptionRows)
        EXPECT_EQ(g_pViewOptions->IsOptionChecked(row.bit), row.bit == kProtOptTrayIcon || row.bit == kProtOptTempPasswords)
            << std::hex << row.bit;

    g_pViewOptions->SaveOptions();
    EXPECT_EQ(held.GetAll(), withoutRow | kProtOptTrayIcon | kProtOptTempPasswords);
    EXPECT_EQ(held.purgeHours, 17);
}
