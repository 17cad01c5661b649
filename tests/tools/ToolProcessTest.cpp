// qxauto.exe as a shell runs it: its output arrives through a pipe and ends with the tool.
#include "tests/tools/TestWindowProcess.h"
#include "tools/automation/testwin/TestWindow.h"

#include <gtest/gtest.h>

namespace qx::auto_::test {
namespace {

struct ToolRun {
    bool outputEnded = false;  // the pipe reached its end within the time allowed
    std::string output;
    std::optional<DWORD> exitCode;
};

// Runs qxauto.exe with `arguments`, its standard output a pipe read as a shell reads
// `$(...)`: until every writer has closed it.
ToolRun RunToolProcess(const std::wstring& arguments, DWORD timeoutMs)
{
    ToolRun run;
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
        return run;
    }
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION info{};
    std::wstring line = QuoteArgument(HostPathToWindows(QXAUTO_TOOL_PATH)) + L" " + arguments;
    const BOOL started = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &info);
    ::CloseHandle(writeEnd);
    if (started) {
        const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
        while (::GetTickCount64() < deadline) {
            DWORD available = 0;
            if (!::PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr)) {
                run.outputEnded = ::GetLastError() == ERROR_BROKEN_PIPE;
                break;
            }
            if (available == 0) {
                ::Sleep(20);
                continue;
            }
            std::string chunk(available, '\0');
            DWORD read = 0;
            ::ReadFile(readEnd, chunk.data(), available, &read, nullptr);
            run.output.append(chunk, 0, read);
        }
        if (::WaitForSingleObject(info.hProcess, timeoutMs) == WAIT_OBJECT_0) {
            DWORD exitCode = 0;
            ::GetExitCodeProcess(info.hProcess, &exitCode);
            run.exitCode = exitCode;
        }
        ::CloseHandle(info.hThread);
        ::CloseHandle(info.hProcess);
    }
    ::CloseHandle(readEnd);
    return run;
}

TEST(ToolProcess, StartedProgramDoesNotKeepTheToolsOutputOpen)
{
    const ToolRun run = RunToolProcess(L"start " + QuoteArgument(TestWindowProgram()), 10000);
    ASSERT_TRUE(run.exitCode) << run.output;
    EXPECT_EQ(*run.exitCode, 0u) << run.output;
    const DWORD processId = std::strtoul(run.output.c_str(), nullptr, 10);
    std::optional<Process> window = Process::Open(processId);
    ASSERT_TRUE(window) << run.output;

    // The window still runs, yet the tool's output has ended with the tool.
    EXPECT_TRUE(window->IsRunning());
    EXPECT_TRUE(run.outputEnded);
    EXPECT_EQ(run.output, std::to_string(processId) + "\n");
    window->Terminate();
}

TEST(ToolProcess, OutputIsUtf8AndTheExitCodeIsTheVerbs)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();
    ASSERT_TRUE(SetEditText(app.Main(), testwin::kEditId, L"Grüße \u20AC"));

    const ToolRun text = RunToolProcess(
        L"text " + FormatHandle(app.Main()) + L" --id " + std::to_wstring(testwin::kEditId),
        10000);
    EXPECT_EQ(text.exitCode, 0u);
    EXPECT_EQ(text.output, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\n");

    const ToolRun timedOut = RunToolProcess(L"wait-window --class QxAutoNoSuchClass "
                                            L"--timeout 100",
                                            10000);
    EXPECT_EQ(timedOut.exitCode, 2u);
    EXPECT_EQ(timedOut.output, "no such window appeared\n");
}

}  // namespace
}  // namespace qx::auto_::test
