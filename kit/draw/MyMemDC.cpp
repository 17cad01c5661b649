#include "kit/draw/MyMemDC.h"

CMyMemDC::CMyMemDC(CDC* target, const RECT* rect) : target_(target)
{
    if (rect)
        rect_ = *rect;
    else
        target->GetClipBox(&rect_);

    if (!target->IsPrinting() && CreateCompatibleDC(target)) {
        if (bitmap_.CreateCompatibleBitmap(target->GetSafeHdc(), rect_.Width(), rect_.Height())) {
            offScreen_ = TRUE;
            oldBitmap_ = SelectObject(static_cast<HGDIOBJ>(bitmap_.GetSafeHandle()));
            // A right-to-left target (a mirrored window) is drawn on right to left off screen too,
            // so texts and positions come out as they would on the target itself.
            mirrored_ = (::GetLayout(target->GetSafeHdc()) & LAYOUT_RTL) != 0;
            if (mirrored_)
                ::SetLayout(m_hDC, LAYOUT_RTL);
            SetMapMode(target->GetMapMode());
            SetWindowOrg(rect_.left, rect_.top);
        } else {
            DeleteDC();
        }
    }
    if (!offScreen_) {
        // Borrowed: the target keeps its handles and closes them itself.
        m_bPrinting = target->IsPrinting();
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
    }
    // Mirrored, a column at the bitmap's edge can fall outside a fill of exactly the rectangle;
    // the bitmap clips what lies beyond it.
    CRect white = rect_;
    if (mirrored_)
        white.InflateRect(1, 0);
    FillSolidRect(&white, RGB(0xFF, 0xFF, 0xFF));
}

CMyMemDC::~CMyMemDC()
{
    if (offScreen_) {
        target_->BitBlt(rect_.left, rect_.top, rect_.Width(), rect_.Height(), this, rect_.left, rect_.top, SRCCOPY);
        SelectObject(oldBitmap_);
    } else {
        m_hDC = m_hAttribDC = nullptr;
    }
}
