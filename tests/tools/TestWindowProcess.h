// Starts the automation test window as a process of its own and finds its main window;
// ends it again if a test left it running.
#pragma once
#include "tools/automation/Automation.h"

#include <optional>
#include <string>

namespace qx::auto_::test {

constexpr DWORD kStartTimeoutMs = 15000;
constexpr DWORD kStepTimeoutMs = 10000;

// The test window's program, as this process names it.
std::wstring TestWindowProgram();

class TestWindowProcess {
public:
    // Starts the window with "/exit:`exitCode`" and waits until its main window shows.
    explicit TestWindowProcess(int exitCode = 0);
    ~TestWindowProcess();

    bool Started() const { return process_.has_value() && main_ != nullptr; }
    Process& Get() { return *process_; }
    HWND Main() const { return main_; }
    // The process's top-level windows, one per line, for failure messages.
    std::wstring Windows() const;
    // Waits for a message box of the window's process.
    HWND WaitForMessageBox() const;

private:
    std::optional<Process> process_;
    HWND main_ = nullptr;
};

}  // namespace qx::auto_::test
