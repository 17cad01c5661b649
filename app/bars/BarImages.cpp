#include "app/bars/BarImages.h"

#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/ToolBar.h"
#include "platform/util/Dpi.h"

namespace {

// A copy of a 32-bit strip at another image size; the alpha bytes are kept by a plain stretch.
HBITMAP ScaleStrip(HBITMAP strip, int images, int from, int to)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = images * to;
    info.bmiHeader.biHeight = to;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HBITMAP scaled = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC source = ::CreateCompatibleDC(screen);
    HDC target = ::CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    if (scaled) {
        HGDIOBJ oldSource = ::SelectObject(source, strip);
        HGDIOBJ oldTarget = ::SelectObject(target, scaled);
        ::SetStretchBltMode(target, COLORONCOLOR);
        ::StretchBlt(target, 0, 0, images * to, to, source, 0, 0, images * from, from, SRCCOPY);
        ::SelectObject(source, oldSource);
        ::SelectObject(target, oldTarget);
    }
    ::DeleteDC(source);
    ::DeleteDC(target);
    return scaled;
}

} // namespace

BarImageList::~BarImageList()
{
    if (list_)
        ::ImageList_Destroy(list_);
}

BOOL BarImageList::Install(CToolBar& bar, UINT bitmapId, int imageSize)
{
    if (!bar.GetSafeHwnd())
        return FALSE;
    auto strip = static_cast<HBITMAP>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId),
                                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return FALSE;
    BITMAP shape = {};
    ::GetObjectW(strip, sizeof shape, &shape);
    const int images = shape.bmHeight > 0 ? shape.bmWidth / shape.bmHeight : 0;
    const int shown = PCDPI()->ScaleX(imageSize);
    if (images > 0 && shown != shape.bmHeight) {
        if (HBITMAP scaled = ScaleStrip(strip, images, shape.bmHeight, shown)) {
            ::DeleteObject(strip);
            strip = scaled;
        }
    }
    HIMAGELIST list = ::ImageList_Create(shown, shown, ILC_COLOR32, images, 0);
    if (list && ::ImageList_Add(list, strip, nullptr) < 0) {
        ::ImageList_Destroy(list);
        list = nullptr;
    }
    ::DeleteObject(strip);
    if (!list)
        return FALSE;
    if (list_)
        ::ImageList_Destroy(list_);
    list_ = list;
    bar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list_));
    bar.SetSizes(CSize(shown + 7, shown + 7), CSize(shown, shown));
    return TRUE;
}
