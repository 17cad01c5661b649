#include "kit/htmllist/HtmlListLayout.h"

BOOL HtmlListOverlapVertically(const RECT& a, const RECT& b)
{
    return a.top <= b.bottom && b.top <= a.bottom;
}

RECT HtmlListTextRect(const HtmlListMetrics& metrics, const HTMLLIST_ITEM& row, const RECT& rowRect, int imageWidth)
{
    RECT text = rowRect;
    if (metrics.HasImages() && imageWidth != 0)
        text.left += imageWidth + metrics.imageGapBefore + metrics.imageGapAfter;
    if (metrics.HasCheckBoxes())
        text.left += metrics.checkBoxGap + kHtmlListCheckBoxSize;
    text.left += metrics.textLeftMargin;
    if (!row.fixedHeight)
        text.top += metrics.topMargin;
    return text;
}

POINT HtmlListCheckBoxPoint(const HtmlListMetrics& metrics, const RECT& rowRect, int rowHeight)
{
    return {rowRect.left + metrics.checkBoxGap, rowRect.top + rowHeight / 2 - kHtmlListCheckBoxSize / 2};
}

BOOL HtmlListHitCheckBox(const HtmlListMetrics& metrics, const HTMLLIST_ITEM& row, POINT point)
{
    if (!metrics.HasCheckBoxes())
        return FALSE;
    const POINT corner = HtmlListCheckBoxPoint(metrics, row.rect, row.height);
    const RECT box = {corner.x, corner.y, corner.x + kHtmlListCheckBoxHitSize, corner.y + kHtmlListCheckBoxHitSize};
    return ::PtInRect(&box, point);
}

POINT HtmlListImagePoint(const HtmlListMetrics& metrics, const RECT& rowRect, int x, int imageHeight)
{
    const int rowHeight = rowRect.bottom - rowRect.top;
    return {x + metrics.imageGapBefore, rowRect.top + rowHeight / 2 - imageHeight / 2};
}
