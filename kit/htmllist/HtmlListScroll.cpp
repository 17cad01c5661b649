#include "kit/htmllist/HtmlListScroll.h"

#include <algorithm>

int HtmlListScrollLimit(int minPos, int maxPos, UINT page)
{
    const int pageSpan = page > 0 ? static_cast<int>(page) - 1 : 0;
    return std::max(minPos, maxPos - pageSpan);
}

int HtmlListPositionShowing(int rowTop, int rowHeight, int position, int clientHeight)
{
    if (rowTop < position)
        return rowTop;
    if (rowTop + rowHeight > position + clientHeight)
        return rowTop + rowHeight - clientHeight;
    return position;
}

BOOL HtmlListScrollBarPosition(UINT code, int position, int limit, int* newPosition)
{
    *newPosition = position;
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
        if (position <= 0)
            return FALSE;
        *newPosition = position - std::min(position, kHtmlListScrollBarStep);
        return TRUE;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        if (position >= limit)
            return FALSE;
        *newPosition = position + std::min(limit - position, kHtmlListScrollBarStep);
        return TRUE;
    default:
        return TRUE;
    }
}

int HtmlListWheelPosition(int delta, int position, int limit)
{
    if (delta < 0)
        return std::min(position + kHtmlListWheelStep, limit);
    return std::max(position - kHtmlListWheelStep, 0);
}

HtmlListPageMove HtmlListPagePosition(int position, int delta, int limit, int count)
{
    const int moved = position + delta;
    if (moved > limit)
        return {limit, count - 1};
    if (moved < 0)
        return {0, 0};
    return {moved, -1};
}
