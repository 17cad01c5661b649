#include "kit/frame/CSMainFrame.h"

#include "platform/classlib/MessageMap.h"
#include "platform/classlib/WinApp.h"

IMPLEMENT_DYNCREATE(CSMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CSMainFrame, CFrameWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr const wchar_t* kShow = L"Show";
constexpr const wchar_t* kLeft = L"Left";
constexpr const wchar_t* kTop = L"Top";
constexpr const wchar_t* kRight = L"Right";
constexpr const wchar_t* kBottom = L"Bottom";

int ProfileInt(const wchar_t* entry)
{
    CWinApp* app = AfxGetApp();
    return app ? static_cast<int>(app->GetProfileInt(kFrameSection, entry, 0)) : 0;
}

void WriteProfile(const wchar_t* entry, int value)
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(kFrameSection, entry, value);
}

} // namespace

CSMainFrame::CSMainFrame() : timer_(0)
{
}

CSMainFrame::~CSMainFrame() = default;

void CSMainFrame::LoadPlacement()
{
    placement.show = ProfileInt(kShow);
    placement.rect.left = ProfileInt(kLeft);
    placement.rect.top = ProfileInt(kTop);
    placement.rect.right = ProfileInt(kRight);
    placement.rect.bottom = ProfileInt(kBottom);
}

void CSMainFrame::SavePlacement()
{
    WriteProfile(kShow, placement.show);
    WriteProfile(kLeft, placement.rect.left);
    WriteProfile(kTop, placement.rect.top);
    WriteProfile(kRight, placement.rect.right);
    WriteProfile(kBottom, placement.rect.bottom);
}

void CSMainFrame::RestorePlacement()
{
    LoadPlacement();
    if (placement.IsEmpty())
        return;
    RECT rect = placement.rect;
    MONITORINFO info{sizeof info};
    if (::GetMonitorInfoW(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info))
        rect = FitRectToWorkArea(rect, info.rcWork);
    MoveWindow(&rect, TRUE);
}

void CSMainFrame::ShowSavedState()
{
    if (placement.show == kFrameShowMinimized)
        ShowWindow(SW_SHOWMINIMIZED);
    else if (placement.show == kFrameShowMaximized)
        ShowWindow(SW_SHOWMAXIMIZED);
}

void CSMainFrame::SaveFrameState()
{
    WINDOWPLACEMENT windowPlacement{sizeof windowPlacement};
    ::GetWindowPlacement(m_hWnd, &windowPlacement);
    RECT current = {};
    GetWindowRect(&current);
    placement.show = FrameShowStateFromShowCmd(windowPlacement.showCmd);
    placement.rect = FrameRectToSave(placement.show, placement.rect, current, windowPlacement.rcNormalPosition);
    if (saveBarState)
        SaveBarState(kBarStateSection);
    SavePlacement();
}

void CSMainFrame::LoadControlBarState()
{
    LoadBarState(kBarStateSection);
}

BOOL CSMainFrame::DestroyWindow()
{
    if (m_hWnd)
        SaveFrameState();
    return CFrameWnd::DestroyWindow();
}

void CSMainFrame::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(dwData, nCmd);
}

BOOL CSMainFrame::SetDelayedCall(int argument, UINT delay)
{
    if (delay == 0) {
        timer_.Stop();
        delayedArgument = 0;
        return TRUE;
    }
    delayedArgument = argument;
    timer_.Stop();
    return timer_.Start(m_hWnd, delay, nullptr, 1);
}

BOOL CSMainFrame::OnDelayedCall(int argument)
{
    return SetDelayedCall(argument, 0);
}

void CSMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == timer_.GetID())
        OnDelayedCall(delayedArgument);
}
