// Small window services of the core library.
#pragma once

#include <windows.h>

// Fills a rectangle with a colour.
void PaintRect(HDC dc, const RECT* rect, COLORREF color);
// TRUE while the key is held down.
BOOL IsKeyPressed(int virtualKey);
// The width in pixels of a text in the window's font (the window's own text when text is null).
int GetWndTextWidth(HWND window, const wchar_t* text = nullptr);
// The common controls' version as major * 256 + minor (4.70 is 1094).
DWORD GetVerDll_ComCtl32();
// Turns on the shell's auto-completion of file names for an edit box (SHACF_ flags).
BOOL MySHAutoComplete(HWND edit, DWORD flags);
// The drop-down list of a combo box; null when it has none.
HWND GetComboListBox(HWND combo);
// Makes sure the window hears of the pointer leaving it: it gets a hit test (WM_NCHITTEST and
// WM_SETCURSOR) at the pointer's position once the pointer is elsewhere.
void CatchMouseOut(HWND window);
// Opens a page of the help file "QX.chm" beside the program; FALSE when there is no help viewer,
// or when the file is missing (the user is then told its path).
BOOL CSHtmlHelp(HWND owner, const wchar_t* page, int command = 0, int data = 0);

// A dialog's icon in the title bar and the task switcher.
class CSIconForDlg {
public:
    CSIconForDlg() = default;
    ~CSIconForDlg();
    CSIconForDlg(const CSIconForDlg&) = delete;
    CSIconForDlg& operator=(const CSIconForDlg&) = delete;

    // The program's main icon (kind 1) or none.
    BOOL Init(HWND dialog, int kind);
    // An icon resource of the program.
    BOOL InitEx(HWND dialog, UINT iconId);

private:
    BOOL Set(HWND dialog, HICON big, HICON small);
    HICON big_ = nullptr;
    HICON small_ = nullptr;
};
