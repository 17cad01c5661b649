#include "tests/e2e/ConsoleSession.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace qx::e2e {

std::wstring ConsoleProgram()
{
    return auto_::HostPathToWindows(QXA64_PATH);
}

ConsoleSession::~ConsoleSession()
{
    if (Running()) {
        process_->Terminate();
    }
}

bool ConsoleSession::Start(const std::vector<std::wstring>& arguments)
{
    const std::wstring program = ConsoleProgram();
    std::vector<std::wstring> commandLine{program};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
    process_ = auto_::Process::Start(auto_::BuildCommandLine(commandLine), folder);
    return process_.has_value();
}

HWND ConsoleSession::WaitForMainWindow(DWORD timeoutMs)
{
    constexpr DWORD kSliceMs = 250;
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    mainWindow_ = nullptr;
    // In slices, so a console that ends early is seen at once instead of at the deadline.
    while (Running()) {
        const ULONGLONG now = ::GetTickCount64();
        const DWORD slice = static_cast<DWORD>(std::min<ULONGLONG>(
            kSliceMs, deadline > now ? deadline - now : 0));
        mainWindow_ = auto_::WaitForWindow(
            {.className = kMainWindowClass, .processId = process_->Id()}, slice);
        if (mainWindow_ || now >= deadline) {
            break;
        }
    }
    return mainWindow_;
}

std::optional<DWORD> ConsoleSession::Close(DWORD timeoutMs)
{
    if (!process_ || !mainWindow_ || !auto_::RequestClose(mainWindow_)) {
        return std::nullopt;
    }
    return process_->WaitForEnd(timeoutMs);
}

std::wstring ConsoleSession::Windows() const
{
    if (!process_) {
        return L"(the console was not started)\n";
    }
    std::wstring windows = auto_::FormatWindowList(auto_::ListWindows(process_->Id()));
    return windows.empty() ? L"(the console has no windows)\n" : windows;
}

void ConsoleTest::SetUp()
{
    const std::vector<HWND> others =
        auto_::FindWindows({.className = kMainWindowClass, .visibleOnly = false});
    ASSERT_TRUE(others.empty()) << "another console runs already:\n"
                                << auto_::FormatWindowList(auto_::ListWindows(0));
}

void ConsoleTest::TearDown()
{
    if (!HasFailure()) {
        return;
    }
    std::wstring report;
    if (console_.Running()) {
        report = L"The console's windows after the failure:\n" + console_.Windows();
    } else if (std::optional<DWORD> exitCode = console_.ExitCode()) {
        report = L"The console had ended, with exit code " + std::to_wstring(*exitCode) + L".\n";
    }
    std::cout << auto_::ToUtf8(report) << std::flush;
}

}  // namespace qx::e2e
