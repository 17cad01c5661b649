#include "tests/common/ModalProbe.h"

#include <cstdlib>

namespace qx::test {
namespace {

thread_local ModalProbe* t_probe = nullptr;

constexpr int kGiveUpTicks = 200;   // ten seconds: nothing came up

bool IsCaptionedTopLevel(HWND window)
{
    const LONG style = ::GetWindowLongW(window, GWL_STYLE);
    return ::IsWindowVisible(window) && !(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION;
}

std::set<HWND> ThreadWindows()
{
    std::set<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND window, LPARAM found) -> BOOL {
        reinterpret_cast<std::set<HWND>*>(found)->insert(window);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

ModalProbe::ModalProbe() : before_(ThreadWindows())
{
    t_probe = this;
    timer_ = ::SetTimer(nullptr, 0, 50, Tick);
}

ModalProbe::~ModalProbe()
{
    if (timer_)
        ::KillTimer(nullptr, timer_);
    t_probe = nullptr;
}

void CALLBACK ModalProbe::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    ModalProbe* probe = t_probe;
    if (!probe)
        return;
    ++probe->ticks_;
    if (HWND window = probe->seen_.window) {
        // Still up: Cancel was not enough (a question without a Cancel button); close it, then
        // press its last button.
        if (!::IsWindow(window))
            return;
        const int since = probe->ticks_ - probe->seenAt_;
        if (since == 4)
            ::PostMessageW(window, WM_CLOSE, 0, 0);
        else if (since == 8)
            for (int id : {IDNO, IDOK, IDCANCEL})
                if (HWND button = ::GetDlgItem(window, id))
                    ::PostMessageW(button, BM_CLICK, 0, 0);
        return;
    }
    for (HWND window : ThreadWindows()) {
        if (probe->before_.count(window) || !IsCaptionedTopLevel(window))
            continue;
        probe->seen_.window = window;
        probe->seenAt_ = probe->ticks_;
        probe->seen_.owner = ::GetWindow(window, GW_OWNER);
        ::GetWindowRect(window, &probe->seen_.rect);
        wchar_t name[64] = {};
        ::GetClassNameW(window, name, 64);
        probe->seen_.className = name;
        if (probe->inspect)
            probe->inspect(window, probe->context);
        ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    if (probe->ticks_ > kGiveUpTicks) {
        ::KillTimer(nullptr, probe->timer_);
        probe->timer_ = 0;
    }
}

OffCentreOwner::OffCentreOwner(int left, int top, int width, int height)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QxTestOffCentreOwner";
    ::RegisterClassW(&wc);
    window_ = ::CreateWindowExW(0, wc.lpszClassName, L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, top,
                                width, height, nullptr, nullptr, wc.hInstance, nullptr);
}

OffCentreOwner::~OffCentreOwner()
{
    if (window_)
        ::DestroyWindow(window_);
}

::testing::AssertionResult IsCentredOver(const RECT& inner, HWND window)
{
    RECT outer{};
    ::GetWindowRect(window, &outer);
    const int dx = (inner.left + inner.right) / 2 - (outer.left + outer.right) / 2;
    const int dy = (inner.top + inner.bottom) / 2 - (outer.top + outer.bottom) / 2;
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "window (" << inner.left << "," << inner.top << ")-(" << inner.right << "," << inner.bottom
           << ") is off the centre of (" << outer.left << "," << outer.top << ")-(" << outer.right << ","
           << outer.bottom << ") by " << dx << "," << dy;
}

} // namespace qx::test
