// Drives the windows of another process from outside it: start and wait for processes, find
// top-level windows, send commands, read and fill controls, press buttons, close windows.
// Plain Win32; every call that sends a message has a time limit, so a hung target never
// hangs the caller.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::auto_ {

// How long a sent message may take before the call gives up.
constexpr UINT kMessageTimeoutMs = 5000;
// The control id of a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;
// The class of dialogs and message boxes.
constexpr wchar_t kDialogClass[] = L"#32770";

// ---- Processes (Process.cpp) ----

// A process started or opened by us. Destroying the object closes our handle only; the
// process runs on.
class Process {
public:
    // Where the child's error output goes. Its standard input and output are always the
    // null device, so the child never holds our output open.
    enum class ErrorOutput {
        Ours,       // what it complains about reaches our log
        Discarded,  // it holds nothing of ours open (for a caller that exits at once)
    };

    // Starts `commandLine` (program first, quoted where needed) in `workingFolder` (empty:
    // ours). Nothing when the program cannot be started; ::GetLastError() tells why.
    static std::optional<Process> Start(const std::wstring& commandLine,
                                        const std::wstring& workingFolder = {},
                                        ErrorOutput errors = ErrorOutput::Ours);
    // Opens a running process by id, to wait for it. Nothing when no such process runs.
    static std::optional<Process> Open(DWORD processId);

    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    DWORD Id() const { return id_; }
    bool IsRunning() const;
    // The exit code once the process has ended; nothing when it still runs after `timeoutMs`.
    std::optional<DWORD> WaitForEnd(DWORD timeoutMs) const;
    // Ends the process at once (for clean-up after a failed test).
    bool Terminate(UINT exitCode = 1) const;

private:
    Process(HANDLE handle, DWORD id) : handle_(handle), id_(id) {}
    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
};

// One argument quoted the way the C runtime's command-line parser splits it back.
std::wstring QuoteArgument(std::wstring_view argument);
// A command line of a program and its arguments, each quoted where needed.
std::wstring BuildCommandLine(const std::vector<std::wstring>& programAndArguments);

// ---- Top-level windows (WindowSearch.cpp) ----

// Which top-level windows a search accepts; an empty or zero field accepts any value.
struct WindowQuery {
    std::wstring className;  // exact, ignoring case, as Windows compares class names
    std::wstring title;      // exact
    DWORD processId = 0;
    // Hidden windows are skipped by default: a dialog becomes visible only once it has
    // initialised its controls, so a visible one is ready to be read and driven.
    bool visibleOnly = true;
    // A window owned by this one (a window's own question), when given.
    HWND owner = nullptr;
};

bool Matches(HWND window, const WindowQuery& query);
// The matching top-level windows, topmost first.
std::vector<HWND> FindWindows(const WindowQuery& query);
// Polls until a matching window exists; nullptr after `timeoutMs`.
HWND WaitForWindow(const WindowQuery& query, DWORD timeoutMs);
// Polls until no matching window is left; false when one is still there after `timeoutMs`.
bool WaitForNoWindow(const WindowQuery& query, DWORD timeoutMs);
// Polls until the window is gone (destroyed, or hidden when visibleOnly); false after `timeoutMs`.
bool WaitForWindowGone(HWND window, DWORD timeoutMs, bool visibleOnly = false);

struct WindowInfo {
    HWND window = nullptr;
    DWORD processId = 0;
    std::wstring className;
    std::wstring title;
    std::wstring message;  // a message box's text, else empty
    bool visible = false;
};

// The top-level windows of one process (0: of every process), topmost first.
std::vector<WindowInfo> ListWindows(DWORD processId = 0);
// A window handle as the list and the command-line tool print it ("0x1A2B").
std::wstring FormatHandle(HWND window);
// One line per window: handle, process id, class, title and, for a message box, its text
// (line breaks, tabs and quotes in texts written as \n, \t and \").
std::wstring FormatWindowList(const std::vector<WindowInfo>& windows);

// ---- Controls and commands (Controls.cpp) ----

// The window's text by WM_GETTEXT; nothing when the window does not answer.
std::optional<std::wstring> GetText(HWND window);
// The text of a message box (its static control 0xFFFF); nothing when `box` has none.
std::optional<std::wstring> GetMessageBoxText(HWND box);

// The first descendant of `parent` with the control id `id`.
HWND FindChild(HWND parent, int id);
// The same, preferring one that is shown: views that take turns in a window can give their
// controls the same id, and a click reaches only the one on screen.
HWND FindShownChild(HWND parent, int id);
// The first descendant of `parent` of the class `className` (empty: any) whose text is
// `text`; a text matches when it is equal without its mnemonic marks and ignoring case, so
// "OK" finds "&OK".
HWND FindChild(HWND parent, std::wstring_view className, std::wstring_view text);

// Sends WM_SETTEXT to the control `id` of `parent`; false when there is none or it did not
// answer.
bool SetEditText(HWND parent, int id, const std::wstring& text);

// Presses the enabled button `id` (or the button with the caption `text`) of `dialog` by
// posting BM_CLICK, so a button that opens a modal window does not block the caller.
// False when there is no such button or it is disabled.
bool ClickButton(HWND dialog, int id);
bool ClickButton(HWND dialog, std::wstring_view text);

// WM_COMMAND for menu or accelerator command `id`. SendCommand waits until the command has
// run (false when it did not within kMessageTimeoutMs, e.g. because it opened a modal
// window); PostCommand returns at once.
bool SendCommand(HWND window, UINT id);
bool PostCommand(HWND window, UINT id);

// Asks the window to close (posts WM_CLOSE).
bool RequestClose(HWND window);

// Posts a key press (WM_KEYDOWN then WM_KEYUP) of each virtual key in turn; a menu the window's
// thread shows takes them from its queue like typed keys.
bool PostKeys(HWND window, const std::vector<UINT>& keys);
// Opens the menu-bar popup at `position` (0 the first) as the keyboard would: the menu key, then
// Right `position` times and Down.
bool OpenMenuBarPopup(HWND window, int position);

// ---- Toolbars of another process (Toolbar.cpp) ----

// One button of a toolbar control, as the control reports it.
struct ToolbarButton {
    int command = 0;        // 0 for a separator
    bool separator = false;
    bool hidden = false;
    bool enabled = false;
    bool checked = false;
    std::wstring text;      // its caption, empty when it has none
};

// The buttons of a toolbar control (ToolbarWindow32) in their order, read through memory of
// the process that owns it; nothing when the control or its process cannot be read.
std::optional<std::vector<ToolbarButton>> ReadToolbarButtons(HWND toolbar);

// ---- Text (Utf8.cpp) ----

// Wide text as UTF-8, as a shell, a log or a build file carries it, and back.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// ---- Paths (HostPath.cpp) ----

// A path as the build on the host names it (e.g. /work/build/x.exe) turned into the path
// this process sees: Unix paths under Wine map to its Z: drive; others stay as they are.
std::wstring HostPathToWindows(std::string_view hostPath);

}  // namespace qx::auto_
