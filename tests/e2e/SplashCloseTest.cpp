// The splash screen at start-up: a console asked to close while its splash is up (its start-up
// still running) ends cleanly with exit code 0, again and again, and so does one closed right
// after its start-up, while the splash thread may still be ending.
#include "tests/e2e/ConsoleSession.h"

namespace qx::e2e {
namespace {

constexpr wchar_t kSplashPassword[] = L"e2e splash";
constexpr int kRounds = 5;
// The splash comes after the master password's derivation and the start-up's first steps, which
// take as long as a start does on a busy machine: the wait for it is the start's.
constexpr DWORD kSplashTimeoutMs = kConsoleStartTimeoutMs;

// The splash: a visible top-most tool window of the console's process.
HWND FindSplash(DWORD processId)
{
    for (const auto_::WindowInfo& window : auto_::ListWindows(processId)) {
        const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window.window, GWL_EXSTYLE));
        if (window.visible && (exStyle & WS_EX_TOPMOST) && (exStyle & WS_EX_TOOLWINDOW))
            return window.window;
    }
    return nullptr;
}

// The splash once it shows; nullptr when the console ended first or none came in time.
HWND WaitForSplash(ConsoleSession& console)
{
    const ULONGLONG deadline = ::GetTickCount64() + kSplashTimeoutMs;
    HWND splash = nullptr;
    while (!(splash = FindSplash(console.Process().Id())) && console.Running() && ::GetTickCount64() < deadline)
        ::Sleep(5);
    return splash;
}

// Every round is a start after the first, with the splash chosen: a first start asks for the
// password twice and sets it before the splash, a start of its own.
class SplashClose : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        if (!HasFatalFailure())
            ASSERT_TRUE(console_.RunFirstTime(kSplashPassword, kConsoleOptionUserBar | kConsoleOptionSplash))
                << console_.Windows();
    }

    // A start with the splash chosen, up to the master password.
    void StartWithSplash(ConsoleSession& console)
    {
        ASSERT_TRUE(console.Start());
        ASSERT_TRUE(console.AnswerPassword(kSplashPassword)) << auto_::ToUtf8(console.Windows());
    }
};

TEST_F(SplashClose, ClosedWhileTheSplashIsUpEndsCleanly)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ConsoleSession console;
        StartWithSplash(console);
        if (HasFatalFailure())
            return;
        ASSERT_NE(WaitForSplash(console), nullptr) << auto_::ToUtf8(console.Windows());
        // The main window exists, hidden, while the start-up goes on behind the splash.
        const HWND main = auto_::WaitForWindow(
            {.className = kMainWindowClass, .processId = console.Process().Id(), .visibleOnly = false}, kSplashTimeoutMs);
        ASSERT_NE(main, nullptr) << auto_::ToUtf8(console.Windows());
        ASSERT_TRUE(auto_::RequestClose(main));
        ASSERT_TRUE(console.AnswerMessageBox(L"No").has_value()) << auto_::ToUtf8(console.Windows());
        const std::optional<DWORD> exitCode = console.Process().WaitForEnd(kConsoleEndTimeoutMs);
        ASSERT_TRUE(exitCode.has_value()) << auto_::ToUtf8(console.Windows());
        EXPECT_EQ(*exitCode, 0u);
    }
}

TEST_F(SplashClose, ClosedRightAfterItsStartEndsCleanly)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ConsoleSession console;
        StartWithSplash(console);
        if (HasFatalFailure())
            return;
        ASSERT_NE(console.WaitForMainWindow(), nullptr) << auto_::ToUtf8(console.Windows());
        const std::optional<DWORD> exitCode = console.CloseAnswering(L"No");
        ASSERT_TRUE(exitCode.has_value()) << auto_::ToUtf8(console.Windows());
        EXPECT_EQ(*exitCode, 0u);
    }
}

}  // namespace
}  // namespace qx::e2e
