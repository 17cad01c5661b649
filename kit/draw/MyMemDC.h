// An off-screen drawing surface over a device context: drawing goes into a bitmap of the covered
// rectangle, in the target's own coordinates, and the picture is copied to the target at once
// when the object goes out of scope, so a window repaints without flicker. On a printer (or when
// no memory context can be made) it draws on the target directly. Either way the rectangle
// starts white. A right-to-left target is drawn on right to left as well, so
// its texts read as they would drawn on it directly.
#pragma once
#include <windows.h>

#include "platform/classlib/Dc.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/Geometry.h"

class CMyMemDC : public CDC
{
public:
    // rect: the part of the target to cover; its clip box when null.
    explicit CMyMemDC(CDC* target, const RECT* rect = nullptr);
    ~CMyMemDC() override;
    CMyMemDC(const CMyMemDC&) = delete;
    CMyMemDC& operator=(const CMyMemDC&) = delete;

private:
    CBitmap bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
    CDC* target_ = nullptr;
    CRect rect_;
    BOOL offScreen_ = FALSE;
    bool mirrored_ = false;   // the target lays out right to left
};
