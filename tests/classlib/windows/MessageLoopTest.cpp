// The thread's message loop: idle processing with rising counts that start again after real
// activity, the end of the loop on WM_QUIT, the application's entry, and the wait cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

class CountingApp : public qx::test::TestApp
{
public:
    std::vector<LONG> counts;
    BOOL OnIdle(LONG count) override
    {
        counts.push_back(count);
        CWinApp::OnIdle(count);
        if (counts.size() == 2)
            ::PostMessageW(nullptr, WM_USER, 0, 0);   // activity: idle starts over
        if (counts.size() == 4)
            ::PostQuitMessage(3);
        return count < 1;
    }
};

TEST(MessageLoop, IdleCountsRestartAfterActivityAndQuitEndsTheLoop)
{
    CountingApp app;
    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxDefaultWndClass(), L"main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    app.m_pMainWnd = &mainWnd;
    EXPECT_EQ(app.Run(), 3) << "the exit code of WM_QUIT";
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 0, 1}));
    app.m_pMainWnd = nullptr;
    mainWnd.DestroyWindow();
}

TEST(MessageLoop, IdleUpdateGoesToTheVisibleMainWindowAndItsDescendants)
{
    qx::test::TestApp app;
    qx::test::MessageSequence seq;
    seq.Ignore(WM_SHOWWINDOW);
    qx::test::RecordingWnd mainWnd(seq, 1);
    qx::test::RecordingWnd child(seq, 2);
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxDefaultWndClass(), L"main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD, CRect(0, 0, 5, 5), &mainWnd, 1));
    app.m_pMainWnd = &mainWnd;

    seq.Flush();
    app.OnIdle(0);
    EXPECT_SEQUENCE(seq, {}, "a hidden main window is not updated");

    mainWnd.ShowWindow(SW_SHOWNA);
    seq.Flush();
    app.OnIdle(0);
    EXPECT_SEQUENCE(seq,
                    {{WM_IDLEUPDATECMDUI, qx::test::wparam, TRUE, 0, 1}, {WM_IDLEUPDATECMDUI, qx::test::wparam, TRUE, 0, 2}},
                    "idle update");
    app.m_pMainWnd = nullptr;
    mainWnd.DestroyWindow();
}

// The entry runs InitInstance, then the loop (or ExitInstance when InitInstance refuses).
class EntryApp : public qx::test::TestApp
{
public:
    BOOL startUp = TRUE;
    std::vector<std::string> calls;
    CWnd mainWnd;

    BOOL InitInstance() override
    {
        calls.push_back("init");
        if (!startUp)
            return FALSE;
        if (!mainWnd.CreateEx(0, AfxDefaultWndClass(), L"main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr))
            return FALSE;
        m_pMainWnd = &mainWnd;
        mainWnd.PostMessage(WM_CLOSE);   // the window goes, and with it the loop
        return TRUE;
    }
    int ExitInstance() override
    {
        calls.push_back("exit");
        return startUp ? CWinApp::ExitInstance() : 9;
    }
};

TEST(ApplicationEntry, RunsInitInstanceTheLoopAndExitInstance)
{
    struct Case { BOOL startUp; int result; std::vector<std::string> calls; } cases[] = {
        {TRUE, 0, {"init", "exit"}},
        {FALSE, 9, {"init", "exit"}},   // no loop: InitInstance ended the start-up
    };
    for (const Case& c : cases) {
        EntryApp app;
        app.startUp = c.startUp;
        wchar_t commandLine[] = L"Quorvex.QX";
        EXPECT_EQ(AfxWinMain(::GetModuleHandleW(nullptr), nullptr, commandLine, SW_HIDE), c.result);
        EXPECT_EQ(app.calls, c.calls);
        EXPECT_STREQ(app.m_lpCmdLine, L"Quorvex.QX");
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        qx::test::PumpPending();
    }
}

TEST(WaitCursor, NestedWaitCursorsRestoreTheCursorAtTheOutermost)
{
    qx::test::TestApp app;
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR wait = ::LoadCursorW(nullptr, IDC_WAIT);
    ::SetCursor(arrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(::GetCursor(), wait);
        {
            CWaitCursor inner;
        }
        EXPECT_EQ(::GetCursor(), wait) << "the inner one leaves the outer one's cursor";
        ::SetCursor(arrow);   // a message box changed it
        outer.Restore();
        EXPECT_EQ(::GetCursor(), wait);
    }
    EXPECT_EQ(::GetCursor(), arrow);
}

} // namespace
