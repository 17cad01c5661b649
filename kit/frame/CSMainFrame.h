// CSMainFrame: the base of a main frame window that keeps its show state and position across
// runs in the application's profile (section "Frame Window"), saves the control-bar layout with
// them ("Control Bars"), hands help requests to the application and offers one delayed call
// driven by a timer.
#pragma once
#include <windows.h>

#include "kit/frame/FramePlacement.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/core/CSTimer.h"

class CSMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CSMainFrame)
public:
    CSMainFrame();
    ~CSMainFrame() override;

    BOOL DestroyWindow() override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;

    void LoadPlacement();
    void SavePlacement();
    // Puts the window where it was saved, brought onto the nearest monitor; called while the
    // frame is created. A first run leaves the window where creation put it.
    void RestorePlacement();
    // Shows the window minimised or maximised as it was saved.
    void ShowSavedState();
    void SaveFrameState();
    void LoadControlBarState();

    // Calls OnDelayedCall(argument) once delay milliseconds from now; delay 0 cancels.
    BOOL SetDelayedCall(int argument, UINT delay);
    virtual BOOL OnDelayedCall(int argument);

    FramePlacement placement;
    int saveBarState = 1;
    int delayedArgument = 0;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    CSTimer timer_;
};

// The profile section and values of the placement.
inline constexpr const wchar_t* kFrameSection = L"Frame Window";
inline constexpr const wchar_t* kBarStateSection = L"Control Bars";
