#include "platform/classlib/ImageList.h"

#include <memory>
#include <unordered_map>

#include "platform/classlib/Dc.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/ThreadState.h"

namespace {

auto& TemporaryImageLists()
{
    return qx::classlib::CurrentThreadState().temporaryImageLists;
}

HBITMAP BitmapHandle(const CBitmap* bitmap)
{
    return static_cast<HBITMAP>(CGdiObject::SafeHandle(bitmap));
}

} // namespace

IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    if (!hImageList)
        return nullptr;
    auto& slot = TemporaryImageLists()[hImageList];
    if (!slot) {
        slot = std::make_unique<CImageList>();
        slot->m_hImageList = hImageList;
    }
    return slot.get();
}

void PASCAL CImageList::DeleteTempMap()
{
    auto& map = TemporaryImageLists();
    for (auto& entry : map)
        entry.second->Detach();
    map.clear();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    return Attach(::ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    return Create(MAKEINTRESOURCEW(bitmapId), cx, grow, mask);
}

BOOL CImageList::Create(LPCWSTR bitmapName, int cx, int grow, COLORREF mask)
{
    return Attach(::ImageList_LoadImageW(AfxGetResourceHandle(), bitmapName, cx, grow, mask, IMAGE_BITMAP,
                                         LR_CREATEDIBSECTION));
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (!hImageList || m_hImageList)
        return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    return ::ImageList_Destroy(Detach());
}

int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::SetImageCount(UINT count) { return ::ImageList_SetImageCount(m_hImageList, count); }

BOOL CImageList::GetImageInfo(int image, IMAGEINFO* info) const
{
    return ::ImageList_GetImageInfo(m_hImageList, image, info);
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ::ImageList_GetIconSize(m_hImageList, cx, cy); }
COLORREF CImageList::SetBkColor(COLORREF color) { return ::ImageList_SetBkColor(m_hImageList, color); }
COLORREF CImageList::GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    return ::ImageList_Add(m_hImageList, BitmapHandle(bitmap), BitmapHandle(mask));
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    return ::ImageList_AddMasked(m_hImageList, BitmapHandle(bitmap), mask);
}

int CImageList::Add(HICON hIcon) { return ::ImageList_AddIcon(m_hImageList, hIcon); }

BOOL CImageList::Replace(int image, CBitmap* bitmap, CBitmap* mask)
{
    return ::ImageList_Replace(m_hImageList, image, BitmapHandle(bitmap), BitmapHandle(mask));
}

int CImageList::Replace(int image, HICON hIcon) { return ::ImageList_ReplaceIcon(m_hImageList, image, hIcon); }
BOOL CImageList::Remove(int image) { return ::ImageList_Remove(m_hImageList, image); }
HICON CImageList::ExtractIcon(int image) { return ::ImageList_GetIcon(m_hImageList, image, ILD_NORMAL); }

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style)
{
    return ::ImageList_Draw(m_hImageList, image, CDC::SafeHdc(dc), point.x, point.y, style);
}

BOOL CImageList::DrawEx(CDC* dc, int image, POINT point, SIZE size, COLORREF background, COLORREF foreground,
                        UINT style)
{
    return ::ImageList_DrawEx(m_hImageList, image, CDC::SafeHdc(dc), point.x, point.y, size.cx, size.cy, background,
                              foreground, style);
}

BOOL CImageList::SetOverlayImage(int image, int overlay)
{
    return ::ImageList_SetOverlayImage(m_hImageList, image, overlay);
}
