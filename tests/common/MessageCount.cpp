#include "tests/common/MessageCount.h"

#include <commctrl.h>

namespace qx::test {

MessageCount::MessageCount(HWND window, UINT only) : window_(window), only_(only) {
    ::SetWindowSubclass(window_, Counting, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

MessageCount::~MessageCount() { ::RemoveWindowSubclass(window_, Counting, reinterpret_cast<UINT_PTR>(this)); }

LRESULT CALLBACK MessageCount::Counting(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self) {
    auto* counter = reinterpret_cast<MessageCount*>(self);
    if (counter->only_ == 0 || counter->only_ == message)
        ++counter->count_;
    return ::DefSubclassProc(window, message, wParam, lParam);
}

} // namespace qx::test
