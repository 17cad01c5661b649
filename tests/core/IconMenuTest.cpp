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

// While the menu is up, the owner measures and draws the icons: the menu's own background stays
// around each icon, and a gap keeps it from the text. A timer plays the menu asking for them.
namespace drawn {

constexpr UINT kItem = 34011;
constexpr COLORREF kBackground = RGB(0x30, 0x60, 0x90);
HWND g_owner = nullptr;
IconMenu* g_menu = nullptr;
MEASUREITEMSTRUCT g_measure = {};
LRESULT g_measured = 0;
LRESULT g_drawn = 0;
COLORREF g_corner = 0;
COLORREF g_middle = 0;

void CALLBACK AskOwner(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    MENUITEMINFOW item = {sizeof item};
    item.fMask = MIIM_DATA | MIIM_BITMAP;
    ::GetMenuItemInfoW(*g_menu, kItem, FALSE, &item);
    g_measure = {ODT_MENU, 0, kItem, 0, 0, item.dwItemData};
    g_measured = ::SendMessageW(g_owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&g_measure));

    HDC dc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, 32, -32, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP canvas = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, canvas);
    const RECT all = {0, 0, 32, 32};
    HBRUSH brush = ::CreateSolidBrush(kBackground);
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    DRAWITEMSTRUCT draw = {ODT_MENU, 0, kItem, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(static_cast<HMENU>(*g_menu)),
                           dc, {0, 0, 32, 32}, item.dwItemData};
    g_drawn = ::SendMessageW(g_owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    const int cy = ::GetSystemMetrics(SM_CYSMICON);
    g_corner = ::GetPixel(dc, 0, (32 - cy) / 2);
    g_middle = ::GetPixel(dc, ::GetSystemMetrics(SM_CXSMICON) / 2, 16);
    ::SelectObject(dc, old);
    ::DeleteObject(canvas);
    ::DeleteDC(dc);
    ::EndMenu();
}

} // namespace drawn

TEST(IconMenus, OwnerDrawsTheIconsOnTheMenusBackgroundWhileTracking) {
    using namespace drawn;
    HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    IconMenu menu;
    ASSERT_TRUE(menu.CreatePopup());
    ASSERT_TRUE(menu.AppendItem(kItem, L"Full access", 2210));
    MENUITEMINFOW item = {sizeof item};
    item.fMask = MIIM_BITMAP | MIIM_DATA;
    ASSERT_TRUE(::GetMenuItemInfoW(menu, kItem, FALSE, &item));
    EXPECT_EQ(HBMMENU_CALLBACK, item.hbmpItem);
    EXPECT_TRUE(menu.HasIcon(item.dwItemData));

    g_owner = owner;
    g_menu = &menu;
    ::SetForegroundWindow(owner);
    ::SetTimer(nullptr, 0, 10, AskOwner);
    menu.Track(owner, 10, 10);
    EXPECT_TRUE(g_measured);
    EXPECT_EQ(static_cast<UINT>(::GetSystemMetrics(SM_CXSMICON) + kMenuIconGap), g_measure.itemWidth);
    EXPECT_TRUE(g_drawn);
    EXPECT_EQ(kBackground, g_corner) << "the icon's transparent corner shows the menu";
    EXPECT_NE(kBackground, g_middle) << "the icon itself is drawn";

    // Once the menu is gone the owner is itself again.
    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, kItem, 0, 0, item.dwItemData};
    EXPECT_FALSE(::SendMessageW(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure)));
    ::DestroyWindow(owner);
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
