// SysProgress: a small window that tells the user what a long operation is doing, with two lines
// of text and a moving progress bar. It runs on the caller's thread: it repaints whenever the
// caller pumps messages, and it cannot be closed by the user.
#pragma once

#include <windows.h>

class SysProgress
{
public:
    // Style bits (the console passes 100 on Windows Vista and later, 116 before).
    enum : DWORD
    {
        styleMarquee = 0x04,   // the bar moves on its own (nothing to count)
        styleClassic = 0x10,   // the plain frame of older Windows
        styleTopMost = 0x20,   // stays above other windows
        styleCentre = 0x40,    // centred over the owner (the screen when there is none)
    };

    SysProgress(HWND owner, const wchar_t* title, DWORD style);
    ~SysProgress();
    SysProgress(const SysProgress&) = delete;
    SysProgress& operator=(const SysProgress&) = delete;

    BOOL IsReady() const { return wnd_ != nullptr; }
    HWND GetHwnd() const { return wnd_; }

    // Sets line 1 or 2 (a path on line 2 is shortened in the middle to fit) and repaints it.
    void SetLine(int line, const wchar_t* text);
    // The text of line 1 or 2 as shown.
    int GetLine(int line, wchar_t* out, int size) const;

    // Shows (non-zero) or hides the window; showing it does not take the focus.
    void Show(BOOL show);
    void ShowWindow() { Show(TRUE); }
    void HideWindow() { Show(FALSE); }
    BOOL IsVisible() const;

private:
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Layout();

    HWND wnd_ = nullptr;
    HWND owner_ = nullptr;
    HWND lines_[2] = {nullptr, nullptr};
    HWND bar_ = nullptr;
    HFONT font_ = nullptr;
    DWORD style_ = 0;
};
