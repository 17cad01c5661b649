#include "app/frame/UserComboRows.h"

#include <string>

namespace user_combo_rows {

int RowHeight(HFONT font)
{
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    return metrics.tmHeight + 2 * kMarginPixels;
}

void SetRowHeights(HWND combo)
{
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(combo, WM_GETFONT, 0, 0));
    const int height = RowHeight(font);
    ::SendMessageW(combo, CB_SETITEMHEIGHT, 0, height);
    // The selection field keeps the height the combo box gave it for its font: the bar's layout
    // is made for that height.
}

RowColours ColoursFor(UINT itemState)
{
    if (itemState & ODS_DISABLED)
        return {::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_BTNFACE)};
    if (itemState & ODS_SELECTED)
        return {::GetSysColor(COLOR_HIGHLIGHTTEXT), ::GetSysColor(COLOR_HIGHLIGHT)};
    return {::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_WINDOW)};
}

namespace {

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right;
}

// In a combo box laid out right to left, Wine clips the selection field's drawing to the field's
// mirror image: the clip lies off the field by the width of the button, and cuts the start of a
// right-to-left text. The field is made the clip again. Where the clip holds the field already
// (Windows) nothing changes.
void ClipToSelectionField(const DRAWITEMSTRUCT& item)
{
    if (!(item.itemState & ODS_COMBOBOXEDIT) || !(::GetLayout(item.hDC) & LAYOUT_RTL))
        return;
    RECT clip{};
    if (::GetClipBox(item.hDC, &clip) == ERROR || Contains(clip, item.rcItem))
        return;
    // Wine takes the region in the context's mirrored units, as it took the clip it set.
    HRGN field = ::CreateRectRgnIndirect(&item.rcItem);
    ::SelectClipRgn(item.hDC, field);
    ::DeleteObject(field);
}

} // namespace

void DrawRow(const DRAWITEMSTRUCT& item, bool rightToLeft)
{
    const RowColours colours = ColoursFor(item.itemState);
    const int saved = ::SaveDC(item.hDC);
    ClipToSelectionField(item);
    RECT row = item.rcItem;
    HBRUSH background = ::CreateSolidBrush(colours.background);
    ::FillRect(item.hDC, &row, background);
    ::DeleteObject(background);

    if (item.itemID != static_cast<UINT>(-1)) {
        const auto length = ::SendMessageW(item.hwndItem, CB_GETLBTEXTLEN, item.itemID, 0);
        if (length > 0) {
            std::wstring text(static_cast<size_t>(length) + 1, L'\0');
            ::SendMessageW(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<size_t>(length));
            const COLORREF oldText = ::SetTextColor(item.hDC, colours.text);
            const int oldMode = ::SetBkMode(item.hDC, TRANSPARENT);
            RECT textRect = row;
            textRect.left += kMarginPixels;
            textRect.right -= kMarginPixels;
            UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
            if (rightToLeft && item.itemID == 0)
                format |= DT_RTLREADING;
            ::DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect, format);
            ::SetBkMode(item.hDC, oldMode);
            ::SetTextColor(item.hDC, oldText);
        }
    }
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT))
        ::DrawFocusRect(item.hDC, &row);
    ::RestoreDC(item.hDC, saved);
}

} // namespace user_combo_rows
