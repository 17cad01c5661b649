// CDPI: display scaling. Sizes are designed for 96 dots per inch; the object scales them to the
// resolution of the window it is bound to (the screen's when none) and back. The resolution is
// read once and kept until Invalidate (the main frame calls it on WM_DPICHANGED).
#pragma once

#include <windows.h>

class CDPI
{
public:
    static constexpr int kDesignDpi = 96;

    void SetWindow(HWND wnd);
    HWND GetWindow() const { return wnd_; }
    void Invalidate();

    int GetDpiX();
    int GetDpiY();
    // The resolution differs from 96 dots per inch.
    BOOL IsCustom();

    int ScaleX(int x);
    int ScaleY(int y);
    int UnscaleX(int x);
    int UnscaleY(int y);
    void ScaleSize(SIZE& size);
    void ScaleRect(RECT& rect);

private:
    void Load();

    HWND wnd_ = nullptr;
    int dpiX_ = 0;
    int dpiY_ = 0;
};

// The console's one scaling object.
CDPI* PCDPI();
