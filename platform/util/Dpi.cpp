#include "platform/util/Dpi.h"

void CDPI::SetWindow(HWND wnd)
{
    wnd_ = wnd;
    Invalidate();
}

void CDPI::Invalidate()
{
    dpiX_ = dpiY_ = 0;
}

void CDPI::Load()
{
    if (dpiX_ > 0)
        return;
    UINT dpi = wnd_ && ::IsWindow(wnd_) ? ::GetDpiForWindow(wnd_) : 0;
    if (dpi > 0)
    {
        dpiX_ = dpiY_ = static_cast<int>(dpi);
        return;
    }
    HDC dc = ::GetDC(nullptr);
    dpiX_ = dc ? ::GetDeviceCaps(dc, LOGPIXELSX) : 0;
    dpiY_ = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc)
        ::ReleaseDC(nullptr, dc);
    if (dpiX_ <= 0 || dpiY_ <= 0)
        dpiX_ = dpiY_ = kDesignDpi;
}

int CDPI::GetDpiX()
{
    Load();
    return dpiX_;
}

int CDPI::GetDpiY()
{
    Load();
    return dpiY_;
}

BOOL CDPI::IsCustom()
{
    Load();
    return dpiX_ != kDesignDpi || dpiY_ != kDesignDpi;
}

int CDPI::ScaleX(int x)
{
    return ::MulDiv(x, GetDpiX(), kDesignDpi);
}

int CDPI::ScaleY(int y)
{
    return ::MulDiv(y, GetDpiY(), kDesignDpi);
}

int CDPI::UnscaleX(int x)
{
    return ::MulDiv(x, kDesignDpi, GetDpiX());
}

int CDPI::UnscaleY(int y)
{
    return ::MulDiv(y, kDesignDpi, GetDpiY());
}

void CDPI::ScaleSize(SIZE& size)
{
    size.cx = ScaleX(size.cx);
    size.cy = ScaleY(size.cy);
}

void CDPI::ScaleRect(RECT& rect)
{
    rect.left = ScaleX(rect.left);
    rect.right = ScaleX(rect.right);
    rect.top = ScaleY(rect.top);
    rect.bottom = ScaleY(rect.bottom);
}

CDPI* PCDPI()
{
    static CDPI dpi;
    return &dpi;
}
