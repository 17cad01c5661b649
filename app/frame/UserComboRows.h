// The rows of the user bar's combo box, which the bar draws itself: a combo box drawn by the
// system keeps the rows as tall as its font under Wine, whatever height it is given, so the last
// row touches the list's border. Drawn by its owner, each row is the font's height with a margin
// of 2 pixels above and below, in the system's colours for a selected, plain or disabled row.
// The default entry (row 0) reads in the interface's direction; account names are Latin by
// nature ("CORP\alice") and always read left to right.
#pragma once

#include <windows.h>

namespace user_combo_rows {

constexpr int kMarginPixels = 2;

// The height of a row in the font.
int RowHeight(HFONT font);
// Gives the combo box (owner-drawn fixed, with its strings) rows of that height in its own font,
// for its list and its selection field alike.
void SetRowHeights(HWND combo);

// The colours a row is drawn in, by its state.
struct RowColours {
    COLORREF text;
    COLORREF background;
};
RowColours ColoursFor(UINT itemState);

// Draws the row the owner's WM_DRAWITEM names; rightToLeft when the interface's language reads
// right to left.
void DrawRow(const DRAWITEMSTRUCT& item, bool rightToLeft);

} // namespace user_combo_rows
