#include "kit/helpers/MessagePump.h"

#include "platform/classlib/WinThread.h"

void PumpPendingMessages(HWND window)
{
    MSG msg;
    while (::PeekMessageW(&msg, window, 0, 0, PM_NOREMOVE))
    {
        // The pump takes the thread's next message, which may belong to another window.
        if (!AfxPumpMessage())
        {
            ::PostQuitMessage(0);  // the main loop must still see it
            return;
        }
    }
}
