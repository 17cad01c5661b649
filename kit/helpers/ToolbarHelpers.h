#pragma once
#include <windows.h>

class CToolBar;

// Inserts n separators at the position (below 0: at the end) of a toolbar control.
void InsertToolbarSeparators(HWND toolbar, int position, int n);
// The screen rectangle of the button with the command id; FALSE when there is none.
BOOL GetToolbarButtonRect(CToolBar* toolbar, int commandId, RECT* rect);
// Where a button's drop-down menu opens: its left-bottom corner on the screen.
BOOL GetToolbarDropPoint(CToolBar* toolbar, int commandId, POINT* point);
