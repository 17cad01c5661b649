// A window that draws nothing while many changes are made to it, and draws again afterwards, also
// when the changes end in an exception. Each change to a list drawn meanwhile costs a repaint of
// its own.
#pragma once

#include "platform/classlib/Wnd.h"

class RedrawLock
{
public:
    explicit RedrawLock(CWnd* window) : window_(window) { window_->SetRedraw(FALSE); }
    ~RedrawLock()
    {
        window_->SetRedraw(TRUE);
        window_->Invalidate();
    }
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

private:
    CWnd* window_;
};
