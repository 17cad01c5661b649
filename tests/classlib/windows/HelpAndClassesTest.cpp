// The help request's way through the windows, and window classes registered by properties.
#include <gtest/gtest.h>

#include "tests/classlib/windows/WindowsTestSupport.h"

using qx::test::MessageSequence;

namespace {

// Answers WM_COMMANDHELP with its flag.
class HelpWnd : public qx::test::RecordingWnd
{
public:
    HelpWnd(MessageSequence& seq, UINT source) : RecordingWnd(seq, source) {}
    BOOL answers = FALSE;

protected:
    LRESULT OnCommandHelp(WPARAM, LPARAM) { return answers; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpWnd, CWnd)
    ON_MESSAGE(WM_COMMANDHELP, &HelpWnd::OnCommandHelp)
END_MESSAGE_MAP()

class Help : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (UINT noise : {static_cast<UINT>(WM_SETFOCUS), static_cast<UINT>(WM_KILLFOCUS),
                           static_cast<UINT>(WM_ACTIVATE), static_cast<UINT>(WM_ACTIVATEAPP),
                           static_cast<UINT>(WM_NCACTIVATE), static_cast<UINT>(WM_QUERYNEWPALETTE),
                           static_cast<UINT>(WM_WINDOWPOSCHANGING), static_cast<UINT>(WM_WINDOWPOSCHANGED),
                           static_cast<UINT>(WM_SHOWWINDOW), static_cast<UINT>(WM_MOVE), static_cast<UINT>(WM_SIZE)})
            seq.Ignore(noise);
        ASSERT_TRUE(top.CreateEx(0, AfxDefaultWndClass(), L"top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                 nullptr, nullptr));
        ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 3));
        top.SetForegroundWindow();
        child.SetFocus();
        ASSERT_EQ(::GetFocus(), child.m_hWnd);
        seq.Flush();
    }
    void TearDown() override { top.DestroyWindow(); }

    qx::test::TestApp app;
    MessageSequence seq;
    HelpWnd top{seq, 1};
    HelpWnd child{seq, 2};
};

TEST_F(Help, FocusChainIsAskedThenTheDefaultHelpCommand)
{
    top.OnHelp();
    EXPECT_SEQUENCE(seq,
                    {{WM_COMMANDHELP, 0, 0, 0, 2},
                     {WM_COMMANDHELP, 0, 0, 0, 1},
                     {WM_COMMANDHELP, 0, 0, 0, 1},   // the last active popup of the top window
                     {WM_COMMAND, qx::test::wparam, ID_DEFAULT_HELP, 0, 1}},
                    "nobody answers");
}

TEST_F(Help, FirstWindowThatAnswersEndsTheRequest)
{
    top.answers = TRUE;
    top.OnHelp();
    EXPECT_SEQUENCE(seq, {{WM_COMMANDHELP, 0, 0, 0, 2}, {WM_COMMANDHELP, 0, 0, 0, 1}}, "the top window answers");
}

// A main window that gives its help requests back to the application, as the console's frame does.
class HelpForwardingFrame : public CWnd
{
public:
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override { AfxGetApp()->WinHelp(dwData, nCmd); }
};

TEST(ApplicationHelp, MainWindowHandingHelpBackToTheApplicationStillOpensIt)
{
    qx::test::TestApp app;
    HelpForwardingFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxDefaultWndClass(), L"f", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    app.m_pMainWnd = &frame;
    std::vector<qx::classlib::HelpCall> calls;
    qx::classlib::SetHelpRecorder([&](const qx::classlib::HelpCall& call) { calls.push_back(call); });
    app.WinHelp(0x20000 + 503, HELP_CONTEXT);
    qx::classlib::SetHelpRecorder({});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].data, 0x20000u + 503);
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

TEST(WindowClasses, SamePropertiesGiveTheSameRegisteredClass)
{
    qx::test::TestApp app;
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    std::wstring first = AfxRegisterWndClass(CS_DBLCLKS, arrow);
    std::wstring again = AfxRegisterWndClass(CS_DBLCLKS, arrow);
    std::wstring other = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);

    WNDCLASSW info{};
    ASSERT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), other.c_str(), &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(info.hCursor, nullptr);

    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, first.c_str(), L"registered", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    wnd.DestroyWindow();
}

} // namespace
