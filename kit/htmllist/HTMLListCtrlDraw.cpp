// CHTMLListCtrl: measuring rows and painting them.
#include "kit/htmllist/HTMLListCtrl.h"

#include <commctrl.h>

#include "kit/draw/MyMemDC.h"

RECT CHTMLListCtrl::GetTextRect(const HTMLLIST_ITEM& row, const RECT& rowRect, int imageWidth) const
{
    return HtmlListTextRect(metrics_, row, rowRect, imageWidth);
}

void CHTMLListCtrl::MeasureItemHeight(HTMLLIST_ITEM* row)
{
    int imageWidth = 0;
    IMAGEINFO info = {};
    if (metrics_.HasImages() && itemImages_ && itemImages_->GetImageCount() > 0 && row->image != -1 &&
        itemImages_->GetImageInfo(row->image, &info)) {
        row->imageWidth = info.rcImage.right - info.rcImage.left;
        row->imageHeight = info.rcImage.bottom - info.rcImage.top;
        imageWidth = row->imageWidth;
    }

    CClientDC windowDC(this);
    CDC dc;
    dc.CreateCompatibleDC(&windowDC);

    const RECT text = GetTextRect(*row, row->rect, imageWidth);
    const int textHeight =
        renderer_.Draw(dc.GetSafeHdc(), &text, row->text, row->text.GetLength(), &row->links, &tools_, 0);
    row->height = textHeight + metrics_.topMargin + metrics_.bottomMargin;
}

int CHTMLListCtrl::DrawnImageWidth(const HTMLLIST_ITEM& row) const
{
    if (!metrics_.HasImages() || !itemImages_ || row.image == -1)
        return 0;
    int width = 0, height = 0;
    return itemImages_->GetIconSize(&width, &height) ? width : 0;
}

BOOL CHTMLListCtrl::OnEraseBkgnd(CDC* /*dc*/)
{
    return TRUE;   // the paint covers everything
}

void CHTMLListCtrl::OnPaint()
{
    CPaintDC paintDC(this);
    RECT clip;
    paintDC.GetClipBox(&clip);
    CMyMemDC dc(&paintDC, &clip);

    RECT rowRect;
    GetClientRect(&rowRect);
    ::OffsetRect(&rowRect, 0, -VScrollPos());
    for (POSITION pos = rows_.GetHeadPosition(); pos;) {
        HTMLLIST_ITEM* row = rows_.GetNext(pos);
        if (!row->visible)
            continue;
        rowRect.bottom = rowRect.top + row->height;
        if (HtmlListOverlapVertically(rowRect, clip))
            DrawItem(&dc, rowRect, row, row->index == selected_);
        // Every visible row learns where it is, drawn or not, for the hit tests.
        row->rect = rowRect;
        rowRect.top = rowRect.bottom;
    }
}

void CHTMLListCtrl::DrawItem(CDC* dc, const RECT& rect, HTMLLIST_ITEM* row, BOOL selected)
{
    RECT clip;
    dc->GetClipBox(&clip);
    if (!HtmlListOverlapVertically(rect, clip))
        return;

    dc->FillSolidRect(&rect, selected ? selectionColor_ : RGB(0xFF, 0xFF, 0xFF));
    if (metrics_.HasGridLines()) {
        RECT edge = rect;
        dc->DrawEdge(&edge, BDR_SUNKENINNER, BF_FLAT | BF_BOTTOM | BF_LEFT);
    }

    const int rowHeight = rect.bottom - rect.top;
    int x = rect.left;
    if (metrics_.HasCheckBoxes()) {
        const POINT box = HtmlListCheckBoxPoint(metrics_, rect, rowHeight);
        checkBoxImages_.Draw(dc, row->checked ? 1 : 0, box, ILD_TRANSPARENT);
        x = box.x + kHtmlListCheckBoxSize;
    }

    const int imageWidth = DrawnImageWidth(*row);
    if (imageWidth != 0) {
        int width = 0, height = 0;
        itemImages_->GetIconSize(&width, &height);
        const POINT at = HtmlListImagePoint(metrics_, rect, x, height);
        itemImages_->Draw(dc, row->image, at, ILD_TRANSPARENT);
        if (row->overlay1 != -1)
            itemImages_->Draw(dc, row->overlay1, at, ILD_TRANSPARENT);
        if (row->overlay2 != -1)
            itemImages_->Draw(dc, row->overlay2, at, ILD_TRANSPARENT);
    }

    const RECT text = GetTextRect(*row, rect, imageWidth);
    renderer_.SetHoverCmdID(hoveredLink_);
    renderer_.Draw(dc->GetSafeHdc(), &text, row->text, row->text.GetLength(), &row->links, &tools_, 1);

    if (focused_ && selected)
        dc->DrawFocusRect(&rect);
}
