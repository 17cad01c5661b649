#include "kit/helpers/ImageLists.h"

#include <commctrl.h>
#include "platform/classlib/ImageList.h"
#include "platform/classlib/ResourceHandle.h"

namespace {
constexpr UINT kListFlags = ILC_COLOR32 | ILC_MASK;
constexpr int kInitialImages = 50;
constexpr int kGrowBy = 4;
}

BOOL LoadImageListFromBitmap(CImageList* list, UINT bitmapId, COLORREF mask, int cx, int cy)
{
    if (list->GetSafeHandle() != nullptr)
        return TRUE;
    auto bitmap = static_cast<HBITMAP>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId),
                                                    IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
    list->Create(cx, cy, kListFlags, kInitialImages, kGrowBy);
    if (bitmap == nullptr)
        return FALSE;
    ::ImageList_AddMasked(list->GetSafeHandle(), bitmap, mask);
    ::DeleteObject(bitmap);
    return TRUE;
}

BOOL LoadImageListFromIcons(CImageList* list, const WORD* iconIds, int count, int cx, int cy)
{
    if (list->GetSafeHandle() != nullptr)
        return TRUE;
    if (!list->Create(cx, cy, kListFlags, kInitialImages, kGrowBy))
        return FALSE;

    BOOL allLoaded = TRUE;
    for (int i = 0; count == 0 ? iconIds[i] != 0 : i < count; ++i)
    {
        auto icon = static_cast<HICON>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(iconIds[i]),
                                                    IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR));
        if (icon == nullptr)
        {
            allLoaded = FALSE;
            continue;
        }
        list->Add(icon);
        ::DestroyIcon(icon);  // the list keeps its own copy
    }
    return allLoaded;
}
