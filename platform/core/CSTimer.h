// CSTimer: a window timer with an id of its own, so several timers of one window never meet.
#pragma once

#include <windows.h>

class CSTimer {
public:
    explicit CSTimer(int reserved = 0);
    ~CSTimer();
    CSTimer(const CSTimer&) = delete;
    CSTimer& operator=(const CSTimer&) = delete;

    // Starts (again) on a window: WM_TIMER with GetID() every delay milliseconds, or the
    // callback when one is given, until Stop.
    BOOL Start(HWND window, UINT delay, TIMERPROC callback = nullptr, int repeat = 1);
    void Stop();
    UINT_PTR GetID() const { return id_; }
    BOOL IsRunning() const { return running_; }

private:
    UINT_PTR id_;
    HWND window_ = nullptr;
    BOOL running_ = FALSE;
};
