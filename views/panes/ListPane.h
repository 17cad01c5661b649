// What the panes that show one HTML item list (the locked and restricted lists, the trusted and
// the options views) do alike with their pane and their list.
#pragma once
#include <windows.h>

class CHTMLListCtrl;
class CWnd;

// A pane made hidden before the frame is laid out has an empty client area: it takes the
// folder tree view's size, so that its list can be made at its real size.
void TakeFolderViewSizeWhenEmpty(CWnd& pane);

// The list fills the pane (cx by cy) and its scroll range follows; nothing while it has no window.
void FitListToPane(CHTMLListCtrl& list, int cx, int cy);

// Focus goes to the list when its pane is activated.
void FocusListOnActivate(CHTMLListCtrl& list, BOOL activate);
