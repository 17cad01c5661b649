// Menus: loading, sub-menus and texts, and popup menus chosen through the prompt layer after
// their owner has updated them.
#include <gtest/gtest.h>

#include "tests/classlib/windows/WindowsTestSupport.h"

using qx::test::MessageSequence;

namespace {

constexpr UINT kMenuResource = 200;

class MenuOwner : public qx::test::RecordingWnd
{
public:
    using RecordingWnd::RecordingWnd;

protected:
    // An owner that disables 301 when a menu opens, as a frame's update handlers do.
    void OnInitMenuPopup(CMenu* popup, UINT, BOOL) { popup->EnableMenuItem(301, MF_BYCOMMAND | MF_GRAYED); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuOwner, CWnd)
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class Menu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, AfxDefaultWndClass(), L"owner", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
        ASSERT_TRUE(menu.LoadMenu(kMenuResource));
        popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        seq.Flush();
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        CMenu::DeleteTempMap();
    }

    qx::test::TestApp app;
    MessageSequence seq;
    MenuOwner owner{seq};
    CMenu menu;
    CMenu* popup = nullptr;
};

TEST_F(Menu, LoadedMenuGivesItsPopupsAndTexts)
{
    EXPECT_EQ(menu.GetMenuItemCount(), 1u);
    EXPECT_EQ(popup->GetMenuItemCount(), 4u);
    EXPECT_EQ(popup->GetMenuItemID(0), 300u);
    EXPECT_EQ(popup->GetMenuItemID(2), 0u) << "a separator";
    CString text;
    EXPECT_GT(menu.GetMenuString(0, text, MF_BYPOSITION), 0);
    EXPECT_STREQ(text, L"&File");
    EXPECT_EQ(CMenu::FromHandle(popup->m_hMenu), popup) << "one wrapper per handle until idle";

    popup->ModifyMenu(300, MF_BYCOMMAND | MF_STRING, 300, L"Renamed");
    popup->CheckMenuItem(300, MF_BYCOMMAND | MF_CHECKED);
    popup->GetMenuString(300, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Renamed");
    EXPECT_TRUE(popup->GetMenuState(300, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(Menu, ChosenCommandIsPostedToTheOwnerAfterItsUpdate)
{
    qx::prompt::ScriptedResponder responder;
    responder.Then(300);
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 10, 10, &owner));

    const auto asked = responder.Asked();
    ASSERT_EQ(asked.size(), 1u);
    const auto& question = asked[0];
    EXPECT_EQ(question.kind, qx::prompt::Kind::PopupMenu);
    EXPECT_EQ(question.choices, (std::vector<std::wstring>{L"&Three hundred", L"No handler"}))
        << "301 was disabled by the owner when the menu opened";

    qx::test::PumpPending();
    EXPECT_SEQUENCE(seq, {{WM_INITMENUPOPUP}, {WM_COMMAND, qx::test::wparam | qx::test::lparam, 300, 0}},
                    "owner of the popup");
}

TEST_F(Menu, ReturnCmdGivesTheChoiceWithoutPostingIt)
{
    qx::prompt::ScriptedResponder responder;
    responder.Then(399).Then(0);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &owner), 399);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &owner), 0) << "dismissed";
    qx::test::PumpPending();
    EXPECT_SEQUENCE(seq, {}, "TPM_NONOTIFY and TPM_RETURNCMD: the owner hears nothing");
}

} // namespace
