// The console's life from outside: a first start sets the master password and shows the main
// window; a change applied through the menu reaches the protection file; the close asks about
// the protection and leaves the settings file; a cancelled master-password question ends the
// start; a second console only brings the first forward;
// notifications posted by another process are not obeyed.
#include "tests/e2e/ConsoleSession.h"

#include <string>

namespace qx::e2e {
namespace {

constexpr wchar_t kMasterPassword[] = L"e2e master";
constexpr UINT kApplyChanges = 134;

bool FileExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Files are written by the console while its window is up already.
bool WaitForFile(const std::wstring& path, DWORD timeoutMs = 15000)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!FileExists(path) && ::GetTickCount64() < deadline)
        ::Sleep(100);
    return FileExists(path);
}

class StartAndClose : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
    }

    void FirstStart()
    {
        ASSERT_NE(console_.StartFirstTime(kMasterPassword), nullptr)
            << "the first start (master password, then the main window) did not complete";
    }

    std::wstring Config(const wchar_t* name) const { return ConfigurationFolder() + L"\\" + name; }
};

TEST_F(StartAndClose, FirstStartAppliesThroughTheMenuAndLeavesItsFilesOnDisk)
{
    FirstStart();
    if (HasFatalFailure())
        return;
    // The first start created the protection file from an empty configuration.
    EXPECT_TRUE(WaitForFile(Config(L"Quorvex.QX")));
    EXPECT_FALSE(FileExists(Config(L"Qvex.CFG"))) << "the settings live in the registry while it runs";

    ASSERT_TRUE(auto_::PostCommand(console_.MainWindow(), kApplyChanges));
    // The apply writes the file anew and keeps the one it replaces.
    EXPECT_TRUE(WaitForFile(Config(L"Quorvex-prev.QX"))) << "Apply changes did not write the protection file";

    EXPECT_EQ(console_.CloseAnswering(L"Yes"), 0u) << "the console did not end with 0";
    EXPECT_TRUE(FileExists(Config(L"Quorvex.QX")));
    EXPECT_TRUE(FileExists(Config(L"Qvex.CFG"))) << "the exit did not write the settings file";
    const std::string content = ReadFileBytes(Config(L"Quorvex.QX")).value_or("");
    EXPECT_NE(content.find("Quorvex"), std::string::npos) << "the protection file has no configuration root";
}

TEST_F(StartAndClose, FirstStartCancelledAsksOnceMoreOverTheMainWindowAndThatPasswordHolds)
{
    ResetToFirstStart();
    ASSERT_TRUE(console_.Start());
    const HWND first = console_.WaitForPasswordQuestion();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(auto_::ClickButton(first, IDCANCEL));
    ASSERT_TRUE(WaitUntilGone(first)) << "the cancelled question is gone";

    // The console opens its main window and asks there once more.
    const HWND again = console_.WaitForPasswordQuestion();
    ASSERT_NE(again, nullptr) << console_.Windows();
    const HWND owner = ::GetWindow(again, GW_OWNER);
    wchar_t ownerClass[64] = {};
    ::GetClassNameW(owner, ownerClass, 64);
    EXPECT_STREQ(ownerClass, kMainWindowClass);
    EXPECT_TRUE(::IsWindowVisible(owner));
    // The question has the console to itself: no progress window beside it (past the time one
    // takes to appear), and the main window's view area shows its view.
    ::Sleep(3 * 500);
    EXPECT_TRUE(auto_::FindWindows({.className = auto_::kConsoleProgressClass, .processId = console_.Process().Id()})
                    .empty())
        << console_.Windows();
    constexpr int kShownPaneId = 0xE900;   // the frame's pane: the view it shows
    bool viewShown = false;
    for (HWND child = ::GetWindow(owner, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        viewShown = viewShown || (::IsWindowVisible(child) && ::GetDlgCtrlID(child) == kShownPaneId);
    EXPECT_TRUE(viewShown) << "the view area under the question is painted by a view";
    ASSERT_TRUE(auto_::SetEditText(again, 100, kMasterPassword));
    ASSERT_TRUE(auto_::ClickButton(again, IDOK));
    ASSERT_TRUE(WaitUntilGone(again));
    ASSERT_TRUE(console_.AnswerPassword(kMasterPassword)) << "the new password is asked to be typed again";
    ASSERT_TRUE(console_.WaitForStartupEnd()) << console_.Windows();
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);

    // The password set there is the one the protection file is kept under: the next start
    // asks for it and opens the file without a word.
    ASSERT_NE(console_.StartWithPassword(kMasterPassword), nullptr) << console_.Windows();
    EXPECT_TRUE(auto_::FindWindows({.className = L"#32770", .processId = console_.Process().Id()}).empty())
        << console_.Windows();
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

TEST_F(StartAndClose, BothQuestionsCancelledTheNextStartAsksAndKeepsTheFile)
{
    ResetToFirstStart();
    ASSERT_TRUE(console_.Start());
    for (int question = 0; question < 2; ++question) {
        const HWND box = console_.WaitForPasswordQuestion();
        ASSERT_NE(box, nullptr) << console_.Windows();
        ASSERT_TRUE(auto_::ClickButton(box, IDCANCEL));
        ASSERT_TRUE(WaitUntilGone(box));
    }
    ASSERT_TRUE(console_.WaitForStartupEnd()) << "the console runs without a master password";
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);

    // The next start asks for a new password; the protection file saved without one opens
    // under it without a word, and is kept under it from then on.
    for (const int confirmations : {2, 1}) {
        ASSERT_TRUE(console_.Start());
        for (int typed = 0; typed < confirmations; ++typed)
            ASSERT_TRUE(console_.AnswerPassword(kMasterPassword));
        ASSERT_TRUE(console_.WaitForStartupEnd(15000)) << console_.Windows();
        EXPECT_TRUE(auto_::FindWindows({.className = L"#32770", .processId = console_.Process().Id()}).empty())
            << console_.Windows();
        EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
    }
}

// The box the console shows after a wrong password: one of its dialogs without the password box.
HWND WaitForWrongPasswordBox(ConsoleSession& console)
{
    const ULONGLONG deadline = ::GetTickCount64() + 15000;
    while (::GetTickCount64() < deadline) {
        for (HWND dialog : auto_::FindWindows({.className = L"#32770", .processId = console.Process().Id()}))
            if (auto_::FindChild(dialog, 100) == nullptr)
                return dialog;
        ::Sleep(50);
    }
    return nullptr;
}

TEST_F(StartAndClose, TheMasterPasswordQuestionCancelledAfterNoneOrAWrongPasswordEndsTheStart)
{
    ASSERT_TRUE(console_.RunFirstTime(kMasterPassword)) << console_.Windows();

    for (const bool wrongFirst : {false, true}) {
        ASSERT_TRUE(console_.Start());
        if (wrongFirst) {
            ASSERT_TRUE(console_.AnswerPassword(L"not the password"));
            const HWND box = WaitForWrongPasswordBox(console_);
            ASSERT_NE(box, nullptr) << console_.Windows();
            ASSERT_TRUE(auto_::ClickButton(box, IDOK));
            ASSERT_TRUE(WaitUntilGone(box));
        }
        const HWND question = console_.WaitForPasswordQuestion();
        ASSERT_NE(question, nullptr) << console_.Windows();
        ASSERT_TRUE(auto_::ClickButton(question, IDCANCEL));
        EXPECT_TRUE(console_.Process().WaitForEnd(kConsoleEndTimeoutMs).has_value())
            << "the console still runs after the question was cancelled:\n" << auto_::ToUtf8(console_.Windows());
    }

    // Nothing of the ended starts stays in the way of the next.
    ASSERT_NE(console_.StartWithPassword(kMasterPassword), nullptr) << console_.Windows();
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

TEST_F(StartAndClose, ASecondConsoleEndsAndTheFirstStaysUntilItsClose)
{
    FirstStart();
    if (HasFatalFailure())
        return;
    ConsoleSession second;
    ASSERT_TRUE(second.Start());
    const std::optional<DWORD> secondEnd = second.Process().WaitForEnd(kConsoleEndTimeoutMs);
    ASSERT_TRUE(secondEnd.has_value()) << "the second console still runs:\n" << auto_::ToUtf8(second.Windows());
    EXPECT_TRUE(console_.Running());
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

TEST_F(StartAndClose, ExitAndPointerNotificationsPostedFromOutsideAreIgnored)
{
    FirstStart();
    if (HasFatalFailure())
        return;
    const UINT message = ::RegisterWindowMessageW(L"TavelorMessage");
    // Code 1 would end the console without its exit work; code 100 carries a pointer that
    // would be written through.
    ASSERT_TRUE(::PostMessageW(console_.MainWindow(), message, 1, 0));
    ASSERT_TRUE(::PostMessageW(console_.MainWindow(), message, 100, 0x12345678));
    ::Sleep(2000);
    ASSERT_TRUE(console_.Running()) << "a posted notification ended the console";
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u) << "the exit work did not run as usual";
    EXPECT_TRUE(FileExists(Config(L"Qvex.CFG")));
}

}  // namespace
}  // namespace qx::e2e
