// The folder tree's menus in the running console: the item menu opened with the menu key on the
// selected item, where a level command chosen from its access popup changes that item; and the
// special-folder menu, whose chosen folder is selected in the tree.
#include "tests/e2e/ConsoleSession.h"
#include "tests/e2e/ConsoleTree.h"

#include <cstdlib>

namespace qx::e2e {
namespace {

constexpr UINT kGoToSpecialFolder = 34709;
constexpr DWORD kMenuTimeoutMs = 10000;
constexpr wchar_t kMenuClass[] = L"#32768";

// Keys reach a menu through its thread's queue, which the menu's loop reads.
void PostKey(HWND menu, WPARAM key)
{
    ::PostMessageW(menu, WM_KEYDOWN, key, 1);
    ::PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
}

// Someone looking at the display (QX_E2E_HOLD_MS) gets that long to see the open menu.
void HoldForALook()
{
    if (const char* hold = std::getenv("QX_E2E_HOLD_MS"))
        ::Sleep(static_cast<DWORD>(std::strtoul(hold, nullptr, 10)));
}

using FolderItemMenu = ConsoleTest;

TEST_F(FolderItemMenu, LevelCommandFromTheItemMenuChangesTheItem)
{
    const HWND main = console_.StartFirstTime(L"item menu");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(auto_::SendCommand(main, kViewFolders));
    const HWND tree = FindTree(main);
    ASSERT_NE(tree, nullptr) << "the folder tree pane is shown";
    const auto root = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    const HTREEITEM drive = ChildNamed(tree, root, L"Z:");
    ASSERT_NE(drive, nullptr);
    ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    ::SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(drive));
    Select(tree, drive);
    const UINT before = State(tree, drive);
    ASSERT_EQ(before & TVIS_BOLD, 0u);

    // The menu key: the menu comes up below the selected item.
    ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::SetForegroundWindow(main);
    ::PostMessageW(tree, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), MAKELPARAM(-1, -1));
    const HWND menu = auto_::WaitForWindow({.className = kMenuClass, .processId = console_.Process().Id()},
                                           kMenuTimeoutMs);
    ASSERT_NE(menu, nullptr) << console_.Windows();
    HoldForALook();

    // "&Access" opens its popup at "Default"; two down is "Read-only".
    ::PostMessageW(menu, WM_CHAR, L'a', 1);
    ::Sleep(300);
    const std::vector<HWND> menus = auto_::FindWindows({.className = kMenuClass, .processId = console_.Process().Id()});
    ASSERT_EQ(menus.size(), 2u) << "the access popup is open";
    PostKey(menus.front(), VK_DOWN);
    PostKey(menus.front(), VK_DOWN);
    PostKey(menus.front(), VK_RETURN);
    ASSERT_TRUE(auto_::WaitForNoWindow({.className = kMenuClass, .processId = console_.Process().Id()},
                                       kMenuTimeoutMs));

    // The chosen command is posted to the main window and reaches the item.
    UINT after = before;
    for (int wait = 0; wait < 50 && after == before; ++wait)
    {
        ::Sleep(100);
        after = State(tree, drive);
    }
    EXPECT_EQ(after, TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2)) << "own level, read-only";

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

TEST_F(FolderItemMenu, SpecialFolderChosenFromItsMenuIsSelected)
{
    const HWND main = console_.StartFirstTime(L"special folder");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(auto_::SendCommand(main, kViewFolders));
    const HWND tree = FindTree(main);
    ASSERT_NE(tree, nullptr);

    ::SetForegroundWindow(main);
    ::PostMessageW(main, WM_COMMAND, kGoToSpecialFolder, 0);
    const HWND menu = auto_::WaitForWindow({.className = kMenuClass, .processId = console_.Process().Id()},
                                           kMenuTimeoutMs);
    ASSERT_NE(menu, nullptr) << console_.Windows();
    HoldForALook();

    // Desktop, Documents, Pictures, Music, Videos, Favorites: the sixth entry. A greyed entry
    // would not take the Enter key and the menu would stay open.
    for (int down = 0; down < 6; ++down)
        PostKey(menu, VK_DOWN);
    PostKey(menu, VK_RETURN);
    ASSERT_TRUE(auto_::WaitForNoWindow({.className = kMenuClass, .processId = console_.Process().Id()},
                                       kMenuTimeoutMs))
        << "the menu took the choice";

    std::wstring selected;
    for (int wait = 0; wait < 50 && selected != L"Favorites"; ++wait) {
        ::Sleep(100);
        const auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        selected = item ? ItemText(tree, item) : L"";
    }
    EXPECT_EQ(selected, L"Favorites");

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
