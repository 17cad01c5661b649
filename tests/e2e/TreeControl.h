// The console's folder tree seen from another process: the visible tree control of the main
// window, its items' labels (read through the console's memory) and their states.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace qx::e2e {

// The visible tree control among the main window's descendants; nullptr when none is shown.
HWND FindTree(HWND main);
std::wstring ItemText(HWND tree, HTREEITEM item);
// The child of parent with that label (ignoring case); nullptr when there is none.
HTREEITEM ChildNamed(HWND tree, HTREEITEM parent, const wchar_t* name);
HTREEITEM RootItem(HWND tree);
void SelectItem(HWND tree, HTREEITEM item);
// The item's bold and state-image bits.
UINT ItemState(HWND tree, HTREEITEM item);

}  // namespace qx::e2e
