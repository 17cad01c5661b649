// The end-to-end tests' one way to run the console: start the built QXA64.exe, find its
// main window, close it and see how it ended; on a failed test, show which windows the
// console had open, so that a stray message box is visible in the log.
#pragma once
#include "tests/common/FileBytes.h"
#include "tools/automation/Automation.h"
#include "tools/automation/ConsoleWindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::e2e {

constexpr const wchar_t* kMainWindowClass = auto_::kConsoleMainClass;
constexpr DWORD kConsoleStartTimeoutMs = 30000;
constexpr DWORD kConsoleEndTimeoutMs = 30000;

// Commands of the console's menus that several tests send.
constexpr UINT kViewFolders = 34501;      // the folder tree
constexpr UINT kToggleReadOnly = 34025;   // the read-only level on the selected item
// The console options the tests start with: the user bar shown, without the splash screen
// (the tests close within seconds of the start) and with the removable-drive note silenced (as
// its box ticked), so that a change on a drive asks nothing.
constexpr DWORD kConsoleOptionSplash = 0x1;
constexpr DWORD kConsoleOptionUserBar = 0x800;
constexpr DWORD kConsoleOptionNoDriveNote = 0x1000;
constexpr DWORD kTestConsoleOptions = kConsoleOptionUserBar | kConsoleOptionNoDriveNote;

// The built console, as this process names it.
std::wstring ConsoleProgram();

class ConsoleSession {
public:
    ConsoleSession() = default;
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;
    // Ends the console if it still runs: a test never leaves one behind for the next.
    ~ConsoleSession();

    // Starts the console with `arguments`, in its own folder.
    bool Start(const std::vector<std::wstring>& arguments = {});
    // Waits for the console's main window; nullptr when it did not appear in time or the
    // console ended first.
    HWND WaitForMainWindow(DWORD timeoutMs = kConsoleStartTimeoutMs);
    // Asks the main window to close and waits for the end; the exit code, or nothing when
    // the console still runs after `timeoutMs`.
    std::optional<DWORD> Close(DWORD timeoutMs = kConsoleEndTimeoutMs);

    bool Running() const { return process_ && process_->IsRunning(); }
    // The exit code once the console has ended, else nothing.
    std::optional<DWORD> ExitCode() const
    {
        return process_ ? process_->WaitForEnd(0) : std::nullopt;
    }
    auto_::Process& Process() { return *process_; }
    HWND MainWindow() const { return mainWindow_; }
    // The console's top-level windows, one per line.
    std::wstring Windows() const;

    // Starts the console on a computer where it never ran, sets the master password as the
    // first start asks for it and waits for the end of the start-up; the main window, or
    // nullptr.
    HWND StartFirstTime(const std::wstring& password, DWORD consoleOptions = kTestConsoleOptions);
    // The computer as the console leaves it after its first run: a first start that sets the
    // master password, closed again with the protection left as it is. False when any step of
    // it did not come; the console has ended when it returns true.
    bool RunFirstTime(const std::wstring& password, DWORD consoleOptions = kTestConsoleOptions);
    // Starts the console where the master password is set, answers its question with
    // `password` and waits for the end of the start-up; the main window, or nullptr.
    HWND StartWithPassword(const std::wstring& password, DWORD timeoutMs = kConsoleStartTimeoutMs);
    // Waits for the end of the start-up: the main window shows the locked folders and no
    // progress window is left.
    bool WaitForStartupEnd(DWORD timeoutMs = kConsoleStartTimeoutMs);
    // The console's next password question (a dialog with the edit box 100); nullptr when none
    // came in time.
    HWND WaitForPasswordQuestion(DWORD timeoutMs = kConsoleStartTimeoutMs);
    // Answers the console's next password question with `password`; false when none came in
    // time, or it is still there after the answer (a next question would be taken for it).
    bool AnswerPassword(const std::wstring& password, DWORD timeoutMs = kConsoleStartTimeoutMs);
    // Answers the console's next message box with the button of that caption; its text, or
    // nothing when no box came in time or it is still there after the answer.
    std::optional<std::wstring> AnswerMessageBox(std::wstring_view button,
                                                 DWORD timeoutMs = kConsoleStartTimeoutMs);
    // Asks the main window to close, answers the question on the protection after the exit
    // with `button`, and waits for the end; the exit code, or nothing.
    std::optional<DWORD> CloseAnswering(std::wstring_view button, DWORD timeoutMs = kConsoleEndTimeoutMs);

private:
    std::optional<auto_::Process> process_;
    HWND mainWindow_ = nullptr;
};

// Waits until a window of the console has been destroyed; false when it still exists.
bool WaitUntilGone(HWND window, DWORD timeoutMs = kConsoleEndTimeoutMs);

// The files the console writes are read without standing in its way.
using qx::test::ReadFileBytes;

// What a console finds on a computer where it never ran: no master password, no protection
// file, no settings file, no protection image; its console options are `consoleOptions`.
void ResetToFirstStart(DWORD consoleOptions = kTestConsoleOptions);
// The files the console keeps, in the folders of this Wine prefix.
std::wstring ConfigurationFolder();
std::wstring ImageFolder();
using qx::test::WriteFileBytes;

// Base of the end-to-end tests: refuses to start while another console runs (it would
// take the place of ours), and after a failed test lists the console's windows.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ConsoleSession console_;
};

}  // namespace qx::e2e
