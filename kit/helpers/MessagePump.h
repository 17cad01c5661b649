#pragma once
#include <windows.h>

// Dispatches the thread's messages while one is waiting for the window, so a long operation
// keeps the window alive. A quit message met on the way is posted again for the main loop.
void PumpPendingMessages(HWND window);
