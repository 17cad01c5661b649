// Commands and messages handed to a window through its queue. Nothing here runs the command
// inside the call: it runs later, when the window's message loop takes it, so a command chosen in
// a menu or a click never runs inside the loop that chose it.
#pragma once

#include <windows.h>

// Posts WM_COMMAND with the command id and a notification code (1 as from an accelerator, 0 as
// from a menu) from an optional control. FALSE when the message could not be queued.
BOOL PostCommand(HWND wnd, UINT commandId, HWND control = nullptr, UINT notifyCode = 0);

// Posts any message.
BOOL PostMsg(HWND wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Presses a button (or any command id) of a dialog or window as a click would: WM_COMMAND with
// BN_CLICKED and the button of that id, if the window has one, posted to the window.
BOOL SimulateButton(HWND wnd, UINT id);
