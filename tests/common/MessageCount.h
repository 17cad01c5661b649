// Counts the messages a window receives while the counter lives: for a control, the work asked
// of it (each message to a tree control is a walk of its own over its items).
#pragma once

#include <windows.h>

#include <cstdint>

namespace qx::test {

class MessageCount {
public:
    // Every message, or only the one given.
    explicit MessageCount(HWND window, UINT only = 0);
    ~MessageCount();
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;

    std::uint64_t Count() const { return count_; }

private:
    static LRESULT CALLBACK Counting(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    HWND window_;
    UINT only_;
    std::uint64_t count_ = 0;
};

} // namespace qx::test
