#include "platform/core/CSMenu.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring ItemText(HMENU menu, UINT id) {
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, id, text, 64, MF_BYCOMMAND);
    return text;
}

TEST(CoreMenu, ItemsByCommandAndTrackAnsweredByTheScript) {
    CSMenu menu(nullptr, 1);
    ASSERT_TRUE(menu.CreatePopup());
    menu.AppendItem(32912, L"Enabled");
    menu.AppendItem(32913, L"Disabled");
    menu.AppendSeparator();
    menu.AppendItem(32914, L"Not configured");
    EXPECT_EQ(menu.GetCount(), 4);

    ASSERT_TRUE(menu.SetStrByID(32913, L"Off"));
    ASSERT_TRUE(menu.SetStrByPos(0, L"On"));
    menu.CheckItemByID(32914);
    menu.SetDefaultByID(32914);
    menu.EnableItemByID(32913, FALSE);
    EXPECT_EQ(ItemText(menu, 32912), L"On");
    EXPECT_EQ(ItemText(menu, 32913), L"Off");
    EXPECT_TRUE(::GetMenuState(menu, 32914, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, 0), 32914u);

    qx::prompt::ScriptedResponder script;
    script.Then(32914);
    EXPECT_EQ(menu.Track(nullptr, 10, 10), 32914u);
    ASSERT_EQ(script.Asked().size(), 1u);
    // The disabled item is not offered.
    EXPECT_EQ(script.Asked()[0].choices, (std::vector<std::wstring>{L"On", L"Not configured"}));

    ASSERT_TRUE(menu.DeleteItemByID(32912));
    EXPECT_EQ(menu.GetCount(), 3);
}

TEST(CoreMenu, ABorrowedMenuOutlivesItsWrapper) {
    HMENU handle = ::CreatePopupMenu();
    ::AppendMenuW(handle, MF_STRING, 1, L"x");
    {
        CSMenu borrowed(handle);
        EXPECT_TRUE(borrowed.IsReady());
        EXPECT_EQ(borrowed.GetCount(), 1);
    }
    EXPECT_TRUE(::IsMenu(handle));
    ::DestroyMenu(handle);
}

} // namespace
