// The thread's message loop: idle processing with rising counts that start again after real
// activity, and the end of the loop on WM_QUIT.
#include <gtest/gtest.h>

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

} // namespace
