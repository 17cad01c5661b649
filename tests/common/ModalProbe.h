// Where a modal window opened: a probe that looks from inside the window's own modal loop (a
// thread timer), notes the first new captioned window of the thread with its owner and
// rectangle, and then cancels it (closes it, presses its last button), so that the call under
// test returns.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qx::test {

struct ModalSeen {
    HWND window = nullptr;
    HWND owner = nullptr;
    RECT rect{};
    std::wstring className;
};

class ModalProbe {
public:
    ModalProbe();
    ~ModalProbe();
    ModalProbe(const ModalProbe&) = delete;
    ModalProbe& operator=(const ModalProbe&) = delete;

    const ModalSeen& Seen() const { return seen_; }
    // Runs on each tick while the window is seen and before it is cancelled (e.g. to read a
    // control of it); the default reads nothing.
    void (*inspect)(HWND window, void* context) = nullptr;
    void* context = nullptr;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

    std::set<HWND> before_;
    ModalSeen seen_;
    UINT_PTR timer_ = 0;
    int ticks_ = 0;
    int seenAt_ = 0;
};

// A visible top-level window away from the screen's centre, for dialogs to be centred over.
class OffCentreOwner {
public:
    OffCentreOwner(int left = 40, int top = 30, int width = 560, int height = 420);
    ~OffCentreOwner();
    OffCentreOwner(const OffCentreOwner&) = delete;
    OffCentreOwner& operator=(const OffCentreOwner&) = delete;
    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

// The rectangle's centre lies on the window's centre (within two pixels for rounding).
::testing::AssertionResult IsCentredOver(const RECT& inner, HWND window);

} // namespace qx::test
