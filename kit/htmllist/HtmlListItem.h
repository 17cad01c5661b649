// The records of the HTML item list: one row, and what travels with the list's WM_NOTIFY.
#pragma once
#include <windows.h>

#include "platform/classlib/String.h"
#include "platform/core/DrawHtml.h"

// List styles (CHTMLListCtrl::SetListStyle).
constexpr int HTMLLIST_STYLE_CHECKBOX = 1;   // a check box before each row's text
constexpr int HTMLLIST_STYLE_GRIDLINES = 2;  // a separator line under each row
constexpr int HTMLLIST_STYLE_IMAGES = 4;     // each row's image from the item image list

// Notification codes the list sends its parent in WM_NOTIFY.
constexpr UINT HTMLLIST_SELECTIONCHANGED = 1;  // a row (or empty space) was selected
constexpr UINT HTMLLIST_LBUTTONDOWN = 2;
constexpr UINT HTMLLIST_LBUTTONUP = 3;         // after the selection
constexpr UINT HTMLLIST_LBUTTONDBLCLICK = 4;
constexpr UINT HTMLLIST_ITEMCHECKED = 5;       // a check box flipped (before the selection)
constexpr UINT HTMLLIST_RBUTTONDOWN = 6;
constexpr UINT HTMLLIST_RBUTTONUP = 7;         // after the selection
constexpr UINT HTMLLIST_ITEMDELETED = 8;       // the row is about to be freed: free its item data

// One row; owned by the list.
struct HTMLLIST_ITEM
{
    int index = -1;              // position in the list from 0; -1 until linked in
    int height = 0;              // in pixels
    CString text;                // the row's markup
    void* itemData = nullptr;    // the caller's, stored and returned, never freed by the list
    RECT rect = {};              // where the row was last laid out, in client coordinates
    BOOL visible = TRUE;         // an invisible row takes no space, is not painted, is never hit
    BOOL checked = FALSE;
    BOOL fixedHeight = FALSE;    // the caller gave the height; never re-measured
    int image = -1;              // in the item image list; -1 for none
    int overlay1 = -1;           // further images drawn over the image; -1 for none
    int overlay2 = -1;
    int imageWidth = 0;          // the image's size, recorded when the row is measured
    int imageHeight = 0;
    DrawHTMLLinks links;         // the link areas of the text, filled by the renderer
};

// lParam of the list's WM_NOTIFY; pItem is null where no row is concerned.
struct HTMLLIST_NOTIFY
{
    NMHDR hdr;
    HTMLLIST_ITEM* pItem;
};
