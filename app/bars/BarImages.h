// The images of the console's toolbars: a strip of 32 x 32 images with alpha, drawn for this
// product (res/bars), shown at the screen's scale through an image list the bar keeps.
#pragma once
#include <windows.h>
#include <commctrl.h>

class CToolBar;

class BarImageList
{
public:
    BarImageList() = default;
    ~BarImageList();
    BarImageList(const BarImageList&) = delete;
    BarImageList& operator=(const BarImageList&) = delete;

    // Loads the strip, scales it to the screen and gives it to the bar with button sizes to
    // match. FALSE when the bar has no window or the strip could not be loaded.
    BOOL Install(CToolBar& bar, UINT bitmapId, int imageSize);
    HIMAGELIST Get() const { return list_; }

private:
    HIMAGELIST list_ = nullptr;
};
