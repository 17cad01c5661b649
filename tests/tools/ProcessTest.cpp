// Starting and waiting for processes, time limits, and command-line quoting.
#include "tests/tools/TestWindowProcess.h"
#include "tools/automation/testwin/TestWindow.h"

#include <gtest/gtest.h>
#include <shellapi.h>

namespace qx::auto_::test {
namespace {

ULONGLONG ElapsedSince(ULONGLONG start)
{
    return ::GetTickCount64() - start;
}

TEST(Process, WaitsTimeOutAfterTheirLimitAndLeaveTheProcessRunning)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();

    ULONGLONG start = ::GetTickCount64();
    EXPECT_EQ(app.Get().WaitForEnd(300), std::nullopt);
    EXPECT_GE(ElapsedSince(start), 290u);
    EXPECT_TRUE(app.Get().IsRunning());

    start = ::GetTickCount64();
    EXPECT_EQ(WaitForWindow({.className = L"QxAutoNoSuchClass"}, 300), nullptr);
    EXPECT_GE(ElapsedSince(start), 290u);
    EXPECT_LT(ElapsedSince(start), 3000u);

    start = ::GetTickCount64();
    EXPECT_FALSE(
        WaitForNoWindow({.className = testwin::kClassName, .processId = app.Get().Id()}, 300));
    EXPECT_GE(ElapsedSince(start), 290u);

    // A second handle on the same process sees the same end.
    std::optional<Process> opened = Process::Open(app.Get().Id());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(app.Get().Terminate(5));
    EXPECT_EQ(opened->WaitForEnd(kStepTimeoutMs), 5u);
}

TEST(Process, StartFailsForAMissingProgramAndOpenForAMissingProcess)
{
    EXPECT_FALSE(Process::Start(L"\"C:\\qxauto-missing\\nothing.exe\""));
    // The reason survives our clean-up after the failed start.
    const DWORD error = ::GetLastError();
    EXPECT_TRUE(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) << error;
    EXPECT_FALSE(Process::Start(QuoteArgument(TestWindowProgram()), L"C:\\qxauto-missing"));
    EXPECT_FALSE(Process::Open(0xFFFFFFF0));
}

TEST(Process, StartsInTheGivenWorkingFolder)
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring folder = temp;
    folder.pop_back();  // no trailing backslash
    // cmd exits with 0 only when the working folder is the one asked for.
    std::optional<Process> shell = Process::Start(
        L"cmd.exe /c if /i \"%CD%\"==\"" + folder + L"\" (exit 0) else (exit 3)", folder);
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->WaitForEnd(kStepTimeoutMs), 0u);
}

TEST(Process, QuotedArgumentsSplitBackAsTheyWere)
{
    const std::wstring arguments[] = {
        L"plain",        L"two words",        {},        L"say \"hi\"", L"C:\\dir\\",
        L"C:\\a b\\",    L"back\\\\slashes",  L"a\\\"b", L"tab\there",  L"\\\\server\\share",
    };
    for (const std::wstring& argument : arguments) {
        const std::wstring line = BuildCommandLine({L"program.exe", argument, L"last"});
        int count = 0;
        LPWSTR* split = ::CommandLineToArgvW(line.c_str(), &count);
        ASSERT_NE(split, nullptr);
        ASSERT_EQ(count, 3) << line;
        EXPECT_EQ(std::wstring(split[1]), argument) << line;
        EXPECT_EQ(std::wstring(split[2]), L"last");
        ::LocalFree(split);
    }
    EXPECT_EQ(QuoteArgument(L"plain"), L"plain");
}

TEST(HostPath, UnixPathsBecomeDrivePathsAndOthersStay)
{
    EXPECT_EQ(HostPathToWindows("/usr/lib/qxauto test/x.exe"), L"Z:\\usr\\lib\\qxauto test\\x.exe");
    EXPECT_EQ(HostPathToWindows("C:\\x\\y.exe"), L"C:\\x\\y.exe");
    EXPECT_EQ(HostPathToWindows("relative/y.exe"), L"relative/y.exe");
    EXPECT_NE(::GetFileAttributesW(TestWindowProgram().c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace qx::auto_::test
