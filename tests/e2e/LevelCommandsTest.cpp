// The level commands in the running console: chosen for the selected item of the folder tree,
// they set and clear its level, and the computer is refused with its message.
#include "tests/e2e/ConsoleSession.h"
#include "tests/e2e/ConsoleTree.h"

#include <commctrl.h>

#include <string>

namespace qx::e2e {
namespace {

constexpr UINT kAccessNone = 34015;
constexpr DWORD kBoxTimeoutMs = 10000;

using LevelCommands = ConsoleTest;

TEST_F(LevelCommands, SetAndClearALevelOfTheSelectedItem)
{
    const HWND main = console_.StartFirstTime(L"level commands");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(auto_::SendCommand(main, kViewFolders));
    const HWND tree = FindTree(main);
    ASSERT_NE(tree, nullptr) << "the folder tree pane is shown";
    const auto root = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_NE(root, nullptr);

    // The computer cannot be protected: the command shows why and changes nothing.
    Select(tree, root);
    ASSERT_TRUE(auto_::PostCommand(main, kAccessNone));
    const HWND box = auto_::WaitForWindow({.className = L"#32770", .processId = console_.Process().Id()},
                                          kBoxTimeoutMs);
    ASSERT_NE(box, nullptr) << "no message for the computer";
    EXPECT_NE(auto_::GetMessageBoxText(box).value_or(L"").find(L"The Computer item cannot be protected"),
              std::wstring::npos);
    ASSERT_TRUE(auto_::ClickButton(box, L"OK"));
    ASSERT_TRUE(auto_::WaitForNoWindow({.className = L"#32770", .processId = console_.Process().Id()},
                                       kBoxTimeoutMs));

    // A drive that holds no sensitive folder of its own becomes read-only, and the same button
    // again gives it its default back.
    const HTREEITEM drive = ChildNamed(tree, root, L"Z:");
    ASSERT_NE(drive, nullptr);
    Select(tree, drive);
    const UINT before = State(tree, drive);
    EXPECT_EQ(before & TVIS_BOLD, 0u);
    ASSERT_TRUE(auto_::SendCommand(main, kToggleReadOnly)) << console_.Windows();
    EXPECT_EQ(State(tree, drive), TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2)) << "own level, read-only";
    ASSERT_TRUE(auto_::SendCommand(main, kToggleReadOnly)) << console_.Windows();
    EXPECT_EQ(State(tree, drive), before);

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

// A drive's first restriction brings the removable-drive note; the next one, within ten
// minutes, does not.
TEST_F(LevelCommands, ADrivesRestrictionBringsTheRemovableDriveNoteOnce)
{
    const HWND main = console_.StartFirstTime(L"level commands", kConsoleOptionUserBar);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(auto_::SendCommand(main, kViewFolders));
    const HWND tree = FindTree(main);
    ASSERT_NE(tree, nullptr);
    const auto root = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    const HTREEITEM drive = ChildNamed(tree, root, L"Z:");
    ASSERT_NE(drive, nullptr);
    Select(tree, drive);

    ASSERT_TRUE(auto_::PostCommand(main, kToggleReadOnly));
    const HWND note = auto_::WaitForWindow({.className = L"#32770", .processId = console_.Process().Id()},
                                           kBoxTimeoutMs);
    ASSERT_NE(note, nullptr) << "no removable-drive note";
    ASSERT_TRUE(auto_::ClickButton(note, IDOK)) << console_.Windows();
    ASSERT_TRUE(auto_::WaitForNoWindow({.className = L"#32770", .processId = console_.Process().Id()},
                                       kBoxTimeoutMs));
    EXPECT_EQ(State(tree, drive), TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2)) << "the change is made after the note";
    ASSERT_TRUE(auto_::SendCommand(main, kToggleReadOnly)) << "a second note within ten minutes";

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
