#include "platform/core/CSTimer.h"

#include <atomic>

namespace {

// Ids above the range the class library and the console use for their own timers.
std::atomic<UINT_PTR> g_nextId{0x7100};

} // namespace

CSTimer::CSTimer(int /*reserved*/) : id_(g_nextId++) {}

CSTimer::~CSTimer() {
    Stop();
}

BOOL CSTimer::Start(HWND window, UINT delay, TIMERPROC callback, int /*repeat*/) {
    Stop();
    if (!window || !::IsWindow(window))
        return FALSE;
    if (!::SetTimer(window, id_, delay, callback))
        return FALSE;
    window_ = window;
    running_ = TRUE;
    return TRUE;
}

void CSTimer::Stop() {
    if (running_ && window_ && ::IsWindow(window_))
        ::KillTimer(window_, id_);
    window_ = nullptr;
    running_ = FALSE;
}
