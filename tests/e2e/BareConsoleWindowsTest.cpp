// The bench's bare console windows next to the console they stand for: once each start has
// ended on the locked folders, the main window holds the same windows, in the same order, with
// the same classes (a class of the program's own aside), ids, styles, visibility, sizes, item
// counts and toolbar buttons. A change to the console's windows that the bare ones do not follow
// would leave the bench comparing the console with something else.
#include "tests/e2e/ConsoleSession.h"

#include "tools/bench/barewindow/BareWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace qx::e2e {
namespace {

constexpr wchar_t kMasterPassword[] = L"e2e bare windows";
constexpr int kPasswordEdit = 100;
constexpr DWORD kSettleTimeoutMs = 5000;

// One window under the main window, as far as the comparison goes.
struct Shape {
    int depth = 0;
    std::wstring className;  // "(own)" for a class of the program's own, named Qx... by both
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool visible = false;
    LONG width = 0;
    LONG height = 0;
    LRESULT items = -1;      // the control's items, columns, parts or buttons; -1 for other windows
    std::wstring buttons;    // a toolbar's buttons: caption and state, without their commands
    bool operator==(const Shape&) const = default;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << std::string(static_cast<size_t>(shape.depth) * 2, ' ') << auto_::ToUtf8(shape.className)
         << " id=" << shape.id << std::hex << " style=" << shape.style << " ex=" << shape.exStyle << std::dec
         << (shape.visible ? " shown " : " hidden ") << shape.width << "x" << shape.height << " items=" << shape.items
         << " " << auto_::ToUtf8(shape.buttons);
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0)
{
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(window, message, wParam, 0, SMTO_ABORTIFHUNG, auto_::kMessageTimeoutMs, &result))
        return -2;
    return static_cast<LRESULT>(result);
}

// The count a control keeps of its items; -1 for a window that is none of these.
LRESULT ItemCount(HWND window, const std::wstring& className)
{
    if (className == WC_TREEVIEWW)
        return Ask(window, TVM_GETCOUNT);
    if (className == WC_LISTVIEWW)
        return Ask(window, LVM_GETITEMCOUNT);
    if (className == WC_HEADERW)
        return Ask(window, HDM_GETITEMCOUNT);
    if (className == WC_COMBOBOXW)
        return Ask(window, CB_GETCOUNT);
    if (className == STATUSCLASSNAMEW)
        return Ask(window, SB_GETPARTS);
    if (className == TOOLBARCLASSNAMEW)
        return Ask(window, TB_BUTTONCOUNT);
    return -1;
}

std::wstring Buttons(HWND toolbar)
{
    std::wstring text;
    const std::optional<std::vector<auto_::ToolbarButton>> buttons = auto_::ReadToolbarButtons(toolbar);
    if (!buttons)
        return L"(unreadable)";
    for (const auto_::ToolbarButton& button : *buttons) {
        text += button.separator ? L"|" : L"[" + button.text;
        if (!button.separator)
            text += std::wstring(button.hidden ? L" hidden" : L"") + (button.enabled ? L"" : L" disabled") +
                    (button.checked ? L" checked" : L"") + L"]";
    }
    return text;
}

void Describe(HWND parent, int depth, std::vector<Shape>& shapes)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[256] = {};
        ::GetClassNameW(child, name, 256);
        Shape shape;
        shape.depth = depth;
        shape.className = name;
        if (shape.className.starts_with(L"Qx"))
            shape.className = L"(own)";
        shape.id = ::GetDlgCtrlID(child);
        shape.style = static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE));
        shape.exStyle = static_cast<DWORD>(::GetWindowLongW(child, GWL_EXSTYLE));
        shape.visible = ::IsWindowVisible(child) != FALSE;
        RECT rect = {};
        ::GetWindowRect(child, &rect);
        shape.width = rect.right - rect.left;
        shape.height = rect.bottom - rect.top;
        shape.items = ItemCount(child, name);
        if (shape.className == TOOLBARCLASSNAMEW)
            shape.buttons = Buttons(child);
        shapes.push_back(shape);
        Describe(child, depth + 1, shapes);
    }
}

// The main window's windows once the program has done with them: its last idle updates (the
// toolbar buttons' states among them) come after the start's end shows.
std::vector<Shape> SettledShapes(HWND main)
{
    std::vector<Shape> last;
    const ULONGLONG deadline = ::GetTickCount64() + kSettleTimeoutMs;
    for (;;) {
        ::PostMessageW(main, WM_NULL, 0, 0);
        ::Sleep(200);
        std::vector<Shape> shapes;
        Describe(main, 0, shapes);
        if (shapes == last || ::GetTickCount64() >= deadline)
            return shapes;
        last = std::move(shapes);
    }
}

// Ends the program if it still runs when the test is over: a failed test leaves nothing behind.
struct EndedWithTest {
    auto_::Process& process;
    ~EndedWithTest()
    {
        if (process.IsRunning())
            process.Terminate();
    }
};

using BareConsoleWindows = ConsoleTest;

TEST_F(BareConsoleWindows, MakeTheWindowsTheConsoleShowsAtTheEndOfItsStart)
{
    // A start after the first, as the bench times it: the master password is asked once.
    ASSERT_TRUE(console_.RunFirstTime(kMasterPassword)) << console_.Windows();
    ASSERT_NE(console_.StartWithPassword(kMasterPassword), nullptr) << console_.Windows();
    const std::vector<Shape> console = SettledShapes(console_.MainWindow());
    ASSERT_FALSE(console.empty());
    ASSERT_EQ(console_.CloseAnswering(L"No"), 0u);

    const std::wstring program = ConsoleProgram().substr(0, ConsoleProgram().find_last_of(L'\\') + 1) +
                                 qxbench::kBareWindowProgram;
    std::optional<auto_::Process> bare =
        auto_::Process::Start(auto_::BuildCommandLine({program, qxbench::kBareWindowConsoleWindows}));
    ASSERT_TRUE(bare.has_value());
    const EndedWithTest ended{*bare};
    const HWND question = auto_::WaitForWindow({.className = auto_::kDialogClass, .processId = bare->Id()},
                                               kConsoleStartTimeoutMs);
    ASSERT_NE(question, nullptr) << "no password question";
    ASSERT_TRUE(auto_::SetEditText(question, kPasswordEdit, kMasterPassword));
    ASSERT_TRUE(auto_::ClickButton(question, IDOK));
    const HWND main = auto_::WaitForWindow({.className = qxbench::kConsoleWindowsClass, .processId = bare->Id()},
                                           kConsoleStartTimeoutMs);
    ASSERT_NE(main, nullptr) << "no main window";
    const ULONGLONG deadline = ::GetTickCount64() + kConsoleStartTimeoutMs;
    while (!auto_::ShowsLockedFolders(main) && ::GetTickCount64() < deadline)
        ::Sleep(20);
    ASSERT_TRUE(auto_::ShowsLockedFolders(main)) << "the bench takes the locked folders shown as the end";
    const std::vector<Shape> windows = SettledShapes(main);
    ASSERT_TRUE(auto_::RequestClose(main));
    EXPECT_EQ(bare->WaitForEnd(kConsoleEndTimeoutMs), 0u);

    // Window by window, so that a difference names the window it is in.
    for (size_t i = 0; i < std::min(windows.size(), console.size()); ++i)
        EXPECT_EQ(windows[i], console[i]) << "window " << i << " under the main window, in their order";
    EXPECT_EQ(windows.size(), console.size()) << "windows under the main window";
}

}  // namespace
}  // namespace qx::e2e
