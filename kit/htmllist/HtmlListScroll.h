// The HTML item list's scrolling arithmetic, window-free. The list scrolls vertically only, in
// pixels: the scroll range is 0 to the total height of the visible rows, the page the client
// height.
#pragma once
#include <windows.h>

constexpr int kHtmlListScrollBarStep = 50;   // the scroll bar's arrows and page areas
constexpr int kHtmlListWheelStep = 40;       // one wheel message, whatever its delta

// The furthest position the scroll bar allows: the range's end less one page, never before its
// start.
int HtmlListScrollLimit(int minPos, int maxPos, UINT page);

// The position that brings a row (top and height in list coordinates) into a client area of
// clientHeight: a row above the view comes to its top, one that reaches below it has its bottom
// aligned with the view's bottom; otherwise the position stays.
int HtmlListPositionShowing(int rowTop, int rowHeight, int position, int clientHeight);

// A scroll-bar arrow or page area (SB_LINEUP, SB_PAGEUP, SB_LINEDOWN, SB_PAGEDOWN): FALSE when
// the list is already at that end and the message is dropped; other codes keep the position.
BOOL HtmlListScrollBarPosition(UINT code, int position, int limit, int* newPosition);

// One wheel message: a negative delta moves down.
int HtmlListWheelPosition(int delta, int position, int limit);

// Page Up (delta -client height) or Page Down (+client height) in a list of count rows. When
// the move runs past an end, the position stops there and the row at that end is the target;
// otherwise there is no target from the move itself (-1).
struct HtmlListPageMove
{
    int position;
    int target;
};
HtmlListPageMove HtmlListPagePosition(int position, int delta, int limit, int count);
