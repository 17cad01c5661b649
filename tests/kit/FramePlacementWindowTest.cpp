// The frame base keeps its placement in the application's profile across frames.
#include "kit/frame/CSMainFrame.h"
#include "platform/classlib/WinApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FramePlacementWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = new CWinApp(L"Frame Placement Test");
        app->SetRegistryKey(L"Tavelor Tests");
        app->WriteProfileString(kFrameSection, nullptr, nullptr);
    }

    void TearDown() override
    {
        app->WriteProfileString(kFrameSection, nullptr, nullptr);
        delete app;
    }

    // A frame made as the console makes its own: created, then placed as it was saved.
    CSMainFrame* MakeFrame()
    {
        auto* frame = new CSMainFrame;
        EXPECT_TRUE(frame->Create(nullptr, L"Placement", WS_OVERLAPPEDWINDOW, CRect(40, 30, 640, 430)));
        frame->RestorePlacement();
        return frame;
    }

    static RECT WindowRect(CWnd* wnd)
    {
        RECT rect;
        wnd->GetWindowRect(&rect);
        return rect;
    }

    CWinApp* app = nullptr;
};

bool Same(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}

} // namespace

TEST_F(FramePlacementWindow, FirstRunKeepsCreationPlaceAndSavesItAtClose)
{
    CSMainFrame* frame = MakeFrame();
    EXPECT_TRUE(frame->placement.IsEmpty());
    EXPECT_TRUE(Same(WindowRect(frame), {40, 30, 640, 430}));
    frame->MoveWindow(100, 120, 500, 300);
    frame->DestroyWindow();   // the frame deletes itself

    EXPECT_EQ(app->GetProfileInt(kFrameSection, L"Left", -1), 100u);
    EXPECT_EQ(app->GetProfileInt(kFrameSection, L"Bottom", -1), 420u);
    EXPECT_EQ(app->GetProfileInt(kFrameSection, L"Show", -1), 0u);

    CSMainFrame* again = MakeFrame();
    EXPECT_TRUE(Same(WindowRect(again), {100, 120, 600, 420}));
    again->DestroyWindow();
}

TEST_F(FramePlacementWindow, ClosedMaximisedKeepsTheNormalRectangleAndShowsMaximisedAgain)
{
    CSMainFrame* frame = MakeFrame();
    frame->MoveWindow(60, 70, 400, 300);
    frame->DestroyWindow();

    frame = MakeFrame();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->DestroyWindow();
    EXPECT_EQ(app->GetProfileInt(kFrameSection, L"Show", -1), 2u);
    EXPECT_EQ(app->GetProfileInt(kFrameSection, L"Left", -1), 60u);
    EXPECT_EQ(app->GetProfileInt(kFrameSection, L"Right", -1), 460u);

    frame = MakeFrame();
    frame->ShowSavedState();
    EXPECT_TRUE(frame->IsZoomed());
    frame->DestroyWindow();
}

TEST_F(FramePlacementWindow, RectangleOfAMissingMonitorComesBackOntoTheNearestOne)
{
    const RECT saved{30000, 20000, 30400, 20300};
    app->WriteProfileInt(kFrameSection, L"Left", saved.left);
    app->WriteProfileInt(kFrameSection, L"Top", saved.top);
    app->WriteProfileInt(kFrameSection, L"Right", saved.right);
    app->WriteProfileInt(kFrameSection, L"Bottom", saved.bottom);

    CSMainFrame* frame = MakeFrame();
    MONITORINFO info{sizeof info};
    ::GetMonitorInfoW(::MonitorFromRect(&saved, MONITOR_DEFAULTTONEAREST), &info);
    const RECT placed = WindowRect(frame);
    RECT common;
    EXPECT_TRUE(::IntersectRect(&common, &placed, &info.rcWork));
    EXPECT_EQ(placed.right - placed.left, 400);
    EXPECT_EQ(placed.bottom - placed.top, 300);
    frame->DestroyWindow();
}

namespace {

class DelayedFrame : public CSMainFrame {
public:
    BOOL OnDelayedCall(int argument) override
    {
        calls.push_back(argument);
        return CSMainFrame::OnDelayedCall(argument);
    }
    std::vector<int> calls;
};

} // namespace

TEST_F(FramePlacementWindow, DelayedCallRunsOnceWithItsArgument)
{
    auto* frame = new DelayedFrame;
    ASSERT_TRUE(frame->Create(nullptr, L"Delayed", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    ASSERT_TRUE(frame->SetDelayedCall(3, 30));
    ASSERT_TRUE(frame->SetDelayedCall(7, 20));   // replaces the pending call
    const DWORD end = ::GetTickCount() + 1000;
    MSG msg;
    while (::GetTickCount() < end) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        ::Sleep(10);
    }
    EXPECT_EQ(frame->calls, std::vector<int>{7});
    frame->DestroyWindow();
}
