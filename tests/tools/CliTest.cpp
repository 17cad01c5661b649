// The command-line tool's verbs, run in this process against the test window.
#include "tests/tools/TestWindowProcess.h"
#include "tools/automation/cli/Cli.h"
#include "tools/automation/testwin/TestWindow.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qx::auto_::test {
namespace {

using namespace testwin;

struct Outcome {
    int exitCode;
    std::wstring out;
    std::wstring err;
};

Outcome RunTool(const std::vector<std::wstring>& arguments)
{
    std::wostringstream out;
    std::wostringstream err;
    const int exitCode = cli::Run(arguments, out, err);
    return {exitCode, out.str(), err.str()};
}

std::wstring Id(int id)
{
    return std::to_wstring(id);
}

TEST(Cli, DrivesTheTestWindowThroughEveryVerb)
{
    const Outcome started = RunTool({L"start", TestWindowProgram(), L"/exit:3"});
    ASSERT_EQ(started.exitCode, cli::kDone) << started.err;
    const std::wstring pid = started.out.substr(0, started.out.find(L'\n'));
    std::optional<Process> process = Process::Open(std::stoul(pid));
    ASSERT_TRUE(process);
    // Ends the window should the test stop half-way.
    struct EndOnExit {
        Process& process;
        ~EndOnExit()
        {
            if (process.IsRunning()) {
                process.Terminate();
            }
        }
    } endOnExit{*process};

    const Outcome waited =
        RunTool({L"wait-window", L"--class", kClassName, L"--pid", pid, L"--timeout", L"15000"});
    ASSERT_EQ(waited.exitCode, cli::kDone) << waited.err;
    const std::wstring main = waited.out.substr(0, waited.out.find(L'\n'));
    EXPECT_EQ(main, FormatHandle(FindWindows({kClassName, L"", process->Id()}).at(0)));

    EXPECT_EQ(RunTool({L"command", main, Id(kSetTextCommand)}).exitCode, cli::kDone);
    EXPECT_EQ(RunTool({L"text", main, L"--id", Id(kStatusLabelId)}).out,
              kStatusCommand + std::wstring(L"\n"));
    EXPECT_EQ(RunTool({L"set-text", main, Id(kEditId), L"from the tool"}).exitCode, cli::kDone);
    EXPECT_EQ(RunTool({L"click", main, L"Show message"}).exitCode, cli::kDone);

    const Outcome box = RunTool({L"wait-window", L"--class", kDialogClass, L"--pid", pid});
    ASSERT_EQ(box.exitCode, cli::kDone) << box.err;
    const std::wstring boxHandle = box.out.substr(0, box.out.find(L'\n'));
    EXPECT_EQ(RunTool({L"text", boxHandle, L"--id", L"0xFFFF"}).out,
              kMessagePrefix + std::wstring(L"from the tool\n"));
    const Outcome listed = RunTool({L"list", L"--pid", pid});
    EXPECT_NE(listed.out.find(L"message \"The edit box holds: from the tool\""),
              std::wstring::npos)
        << listed.out;
    // The window's own question, found by its owner; pressed, and gone before the next step.
    EXPECT_EQ(RunTool({L"wait-window", L"--owner", main, L"--timeout", L"5000"}).out, boxHandle + L"\n");
    EXPECT_EQ(RunTool({L"click", boxHandle, Id(IDOK)}).exitCode, cli::kDone);
    EXPECT_EQ(RunTool({L"wait-gone", boxHandle, L"--timeout", L"5000"}).exitCode, cli::kDone);

    EXPECT_EQ(RunTool({L"close", main}).exitCode, cli::kDone);
    const Outcome exited = RunTool({L"wait-exit", pid, L"--timeout", L"10000"});
    EXPECT_EQ(exited.exitCode, cli::kDone) << exited.err;
    EXPECT_EQ(exited.out, L"3\n");
}

TEST(Cli, WaitsThatRunOutOfTimeExitWithTwo)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();
    const std::wstring pid = std::to_wstring(app.Get().Id());

    const Outcome window =
        RunTool({L"wait-window", L"--class", L"QxAutoNoSuchClass", L"--timeout", L"200"});
    EXPECT_EQ(window.exitCode, cli::kTimedOut);
    EXPECT_EQ(window.out, L"");
    EXPECT_EQ(RunTool({L"wait-exit", pid, L"--timeout", L"200"}).exitCode, cli::kTimedOut);
    const HWND main = FindWindows({testwin::kClassName, L"", app.Get().Id()}).at(0);
    EXPECT_EQ(RunTool({L"wait-gone", FormatHandle(main), L"--timeout", L"200"}).exitCode, cli::kTimedOut);
    EXPECT_EQ(RunTool({L"wait-window", L"--owner", FormatHandle(main), L"--timeout", L"200"}).exitCode,
              cli::kTimedOut) << "the window has no question up";
    EXPECT_TRUE(app.Get().IsRunning());
}

TEST(Cli, WrongCommandLinesAndMissingTargetsAreToldApart)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();
    const std::wstring main = FormatHandle(app.Main());

    struct Case {
        std::vector<std::wstring> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{}, cli::kUsage},
        {{L"frobnicate"}, cli::kUsage},
        {{L"text"}, cli::kUsage},
        {{L"text", main, L"extra"}, cli::kUsage},
        {{L"text", L"window"}, cli::kUsage},
        {{L"text", main, L"--id"}, cli::kUsage},
        {{L"text", main, L"--colour", L"red"}, cli::kUsage},
        {{L"command", main, L"-5"}, cli::kUsage},
        {{L"command", main, L"0x"}, cli::kUsage},
        {{L"wait-window", L"--timeout", L"100"}, cli::kUsage},  // matches every window
        {{L"wait-exit", L"99999999999"}, cli::kUsage},
        {{L"text", L"0x7FFFFFF0"}, cli::kFailed},  // no such window
        {{L"text", main, L"--id", L"4711"}, cli::kFailed},
        {{L"click", main, L"Cancel"}, cli::kFailed},
        {{L"set-text", main, L"4711", L"x"}, cli::kFailed},
        {{L"wait-exit", L"0xFFFFFFF0"}, cli::kFailed},
        {{L"start", L"C:\\qxauto-missing\\nothing.exe"}, cli::kFailed},
        {{L"post", main}, cli::kUsage},
        {{L"post", main, L"0", L"1", L"2", L"3"}, cli::kUsage},
        {{L"post", main, L"0", L"--child", L"4711"}, cli::kFailed},
        {{L"post", main, L"0", L"--child", Id(kEditId)}, cli::kDone},
        {{L"help"}, cli::kDone},
    };
    for (const Case& c : cases) {
        std::wstring line;
        for (const std::wstring& argument : c.arguments) {
            line += argument + L" ";
        }
        const Outcome outcome = RunTool(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << line << "\n" << outcome.err;
        if (c.exitCode != cli::kDone) {
            EXPECT_FALSE(outcome.err.empty()) << line;
        }
    }
    // A usage error names the verb's own form.
    EXPECT_NE(RunTool({L"click", main}).err.find(L"usage: qxauto click HWND ID|CAPTION"),
              std::wstring::npos);
}

}  // namespace
}  // namespace qx::auto_::test
