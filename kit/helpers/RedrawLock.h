// A window that draws nothing while many changes are made to it, and draws again afterwards, also
// when the changes end in an exception. Each change to a list drawn meanwhile costs a repaint of
// its own, and a list that is not shown yet still works out its scroll range at each change.
#pragma once

#include "platform/classlib/Wnd.h"

class RedrawLock
{
public:
    explicit RedrawLock(CWnd* window) : window_(window), hidden_((window->GetStyle() & WS_VISIBLE) == 0)
    {
        window_->SetRedraw(FALSE);
    }
    ~RedrawLock()
    {
        window_->SetRedraw(TRUE);
        // The default handling of the message gives a hidden window its visible style: a pane
        // filled before it is shown stays hidden.
        if (hidden_ && (window_->GetStyle() & WS_VISIBLE) != 0)
            window_->ModifyStyle(WS_VISIBLE, 0);
        window_->Invalidate();
    }
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

private:
    CWnd* window_;
    bool hidden_;
};
