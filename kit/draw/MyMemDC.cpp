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
    FillSolidRect(&rect_, RGB(0xFF, 0xFF, 0xFF));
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
