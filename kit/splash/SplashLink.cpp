#include "kit/splash/SplashLink.h"

BOOL SplashLink::AttachWindow(HWND window)
{
    std::lock_guard lock(mutex_);
    if (closeRequested_)
        return FALSE;
    window_ = window;
    return TRUE;
}

void SplashLink::DetachWindow()
{
    std::lock_guard lock(mutex_);
    window_ = nullptr;
}

HWND SplashLink::Window() const
{
    std::lock_guard lock(mutex_);
    return window_;
}

HWND SplashLink::RequestClose()
{
    std::lock_guard lock(mutex_);
    closeRequested_ = true;
    return window_;
}

BOOL SplashLink::IsCloseRequested() const
{
    std::lock_guard lock(mutex_);
    return closeRequested_;
}

void CloseLinkedSplash(SplashLink& link)
{
    // Sent, not posted: the caller goes on once the splash has closed. A window that has just
    // gone (its handle dead) makes the send a harmless no-op.
    if (HWND window = link.RequestClose())
        ::SendMessageW(window, WM_CLOSE, 0, 0);
}
