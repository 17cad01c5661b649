// Small window helpers: sizes and positions, the pointer's place, and pumping the queue.
#pragma once

#include <windows.h>

// Gives a window a new size, keeping its place and z-order.
BOOL SetWndSize(HWND wnd, int width, int height);
BOOL SetWndSize(HWND wnd, const SIZE& size);
// Moves and sizes a window to a rectangle in its parent's client coordinates; flags are SWP_ flags
// added to SWP_NOZORDER | SWP_NOACTIVATE.
BOOL SetWndPos(HWND wnd, const RECT& rect, UINT flags = 0);
// Removes and adds window styles (or, with the Ex form, extended styles); with swpFlags not 0 the
// frame is then refreshed through SetWindowPos with those flags. TRUE when the style changed.
BOOL ModifyWndStyle(HWND wnd, DWORD remove, DWORD add, UINT swpFlags = 0);
BOOL ModifyWndExStyle(HWND wnd, DWORD remove, DWORD add, UINT swpFlags = 0);
// The size a one-line text takes in the window's font (the system font when it has none).
SIZE GetTextSizeForWindow(HWND wnd, const wchar_t* text);
// The pointer's position in screen coordinates.
POINT MousePOINT();
// Takes and dispatches every message waiting for the window (all of the thread's when null), then
// returns; a WM_QUIT met on the way is posted again for the main loop. Returns the number of
// messages dispatched.
int ProcessAllMessages(HWND wnd = nullptr);
