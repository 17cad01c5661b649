// Where the parts of an HTML item list row go, window-free: the check box, the image and the
// text rectangle that the renderer lays the markup out in (its links are recorded relative to
// that rectangle's top-left corner).
#pragma once
#include <windows.h>

#include "kit/htmllist/HtmlListItem.h"

constexpr int kHtmlListCheckBoxSize = 16;     // the check-box images are 16 by 16 pixels
constexpr int kHtmlListCheckBoxHitSize = 15;

// The list's style and spacing, in pixels.
struct HtmlListMetrics
{
    int style = 0;              // HTMLLIST_STYLE_... flags
    int topMargin = 5;
    int bottomMargin = 5;
    int textLeftMargin = 5;
    int checkBoxGap = 3;        // before the check box
    int imageGapBefore = 5;
    int imageGapAfter = 5;

    BOOL HasCheckBoxes() const { return (style & HTMLLIST_STYLE_CHECKBOX) != 0; }
    BOOL HasGridLines() const { return (style & HTMLLIST_STYLE_GRIDLINES) != 0; }
    BOOL HasImages() const { return (style & HTMLLIST_STYLE_IMAGES) != 0; }
};

// True when the two rectangles share a row of pixels vertically; touching edges count.
BOOL HtmlListOverlapVertically(const RECT& a, const RECT& b);

// The text rectangle of a row laid out in rowRect, with an image of imageWidth pixels before
// the text (0 for none).
RECT HtmlListTextRect(const HtmlListMetrics& metrics, const HTMLLIST_ITEM& row, const RECT& rowRect, int imageWidth);

// The top-left corner of a row's check box, centred on the row's height.
POINT HtmlListCheckBoxPoint(const HtmlListMetrics& metrics, const RECT& rowRect, int rowHeight);
// True when the point lies on the row's check box (only in a list with check boxes).
BOOL HtmlListHitCheckBox(const HtmlListMetrics& metrics, const HTMLLIST_ITEM& row, POINT point);

// The top-left corner of a row's image, imageHeight high, drawn after x (the end of the check
// box, or the row's left edge).
POINT HtmlListImagePoint(const HtmlListMetrics& metrics, const RECT& rowRect, int x, int imageHeight);
