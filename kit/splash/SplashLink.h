// SplashLink: what the thread that starts a splash screen and the splash thread share. The
// splash thread object deletes itself when its thread ends, possibly at the very moment another
// thread wants to close it; so nobody outside the splash thread ever reaches into that object.
// They hold this block instead (shared, so it outlives whichever side lets go last), which
// knows the splash window once it exists and whether it has been asked to close.
#pragma once
#include <windows.h>

#include <mutex>

class SplashLink
{
public:
    // The splash window records itself while it is being created; FALSE when the splash was
    // asked to close before, and the window is then not recorded (nor made).
    BOOL AttachWindow(HWND window);
    // The window is going away: a close asked for later has nothing to send to.
    void DetachWindow();

    // The splash window, null while it has none.
    HWND Window() const;

    // Marks the splash as asked to close and gives its window, null while it has none.
    HWND RequestClose();
    BOOL IsCloseRequested() const;

private:
    mutable std::mutex mutex_;
    HWND window_ = nullptr;
    bool closeRequested_ = false;
};

// Closes the splash of this link: asks for the close and has the splash window handle WM_CLOSE
// before it returns. The activation stays where it is: the splash never had it.
void CloseLinkedSplash(SplashLink& link);
