// The console's folder tree read and driven from outside: the tree control of the shown pane,
// the labels of its items (read through memory of the console's process) and selection.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace qx::e2e {

// The visible tree control among the main window's children, or nullptr.
HWND FindTree(HWND main);
// The label of an item of another process's tree control.
std::wstring ItemText(HWND tree, HTREEITEM item);
// The child of `parent` with the label `name` (ignoring case), or nullptr.
HTREEITEM ChildNamed(HWND tree, HTREEITEM parent, const wchar_t* name);
void Select(HWND tree, HTREEITEM item);
// The item's bold mark and state image.
UINT State(HWND tree, HTREEITEM item);

}  // namespace qx::e2e
