#pragma once

class CStatusBar;
class CCmdUI;

// Sets a status pane's text from its update handler, widening the pane when the text does
// not fit (it never narrows), and enables the pane.
void SetPaneTextAutoWidth(CStatusBar* bar, CCmdUI* cmdUI, const wchar_t* text);
