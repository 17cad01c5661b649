#include "platform/core/IconMenu.h"
#include "platform/core/ShellHelpers.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(IconMenus, PopupsBelongToTheirParentAndItemsKeepTheirStates) {
    IconMenu menu;
    ASSERT_TRUE(menu.CreatePopup());
    HMENU popupHandle = nullptr;
    {
        IconMenu popup;
        ASSERT_TRUE(popup.CreatePopup());
        ASSERT_TRUE(popup.AppendItem(34011, L"Full access", 221));  // no such icon here: text only
        ASSERT_TRUE(popup.AppendItem(34015, L"No access", 0, MF_GRAYED | MF_DISABLED));
        popupHandle = popup;
        ASSERT_TRUE(menu.AppendPopup(popup, L"Access"));
    }
    EXPECT_TRUE(::IsMenu(popupHandle)) << "the parent owns it now";
    EXPECT_EQ(CMenu::FromHandlePermanent(popupHandle), nullptr) << "the handle names no dead object";
    EXPECT_EQ(::GetSubMenu(menu, 0), popupHandle);
    EXPECT_TRUE(::GetMenuState(popupHandle, 34015, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(menu.AppendPopup(menu, L"self"));
}

TEST(RunningPrograms, ExcludedProgramsAreNotOffered) {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring name = wcsrchr(self, L'\\') + 1;
    name.resize(name.rfind(L'.'));

    auto offered = [](const wchar_t* exclude) {
        qx::prompt::ScriptedResponder script;
        script.Then(0);
        wchar_t path[264];
        EXPECT_FALSE(BrowseForRunningModule(nullptr, nullptr, path, exclude, 0));
        return script.Asked().empty() ? std::vector<std::wstring>() : script.Asked()[0].choices;
    };
    auto has = [&](const std::vector<std::wstring>& choices) {
        return std::any_of(choices.begin(), choices.end(),
                           [&](const std::wstring& c) { return _wcsicmp(c.c_str(), self) == 0; });
    };
    EXPECT_TRUE(has(offered(L"QXA64|QX64")));
    EXPECT_FALSE(has(offered((L"QXA64|" + name).c_str())));

    qx::prompt::ScriptedResponder script;
    script.Then(1);
    wchar_t path[264] = {};
    ASSERT_TRUE(BrowseForRunningModule(nullptr, nullptr, path, L"", 0));
    EXPECT_GT(wcslen(path), 3u);
}

TEST(ComputerFolder, HasADisplayName) {
    wchar_t name[MAX_PATH];
    ASSERT_TRUE(GetComputerFolderName(name, MAX_PATH));
    EXPECT_GT(wcslen(name), 0u);
}

} // namespace
