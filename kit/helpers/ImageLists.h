#pragma once
#include <windows.h>

class CImageList;

// Image lists of cx by cy images (32-bit colour with mask) from the resource module. Both
// return TRUE at once when the list already exists.

// From a bitmap resource; FALSE when it does not load.
BOOL LoadImageListFromBitmap(CImageList* list, UINT bitmapId, COLORREF mask, int cx, int cy);
// From icon resources in order; count 0 takes the ids up to a 0 item. A missing icon is
// skipped (later images move up one) and makes the result FALSE.
BOOL LoadImageListFromIcons(CImageList* list, const WORD* iconIds, int count, int cx, int cy);
