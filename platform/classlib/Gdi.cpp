#include "platform/classlib/Gdi.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/ThreadState.h"

namespace {

auto& TemporaryGdiObjects()
{
    return qx::classlib::CurrentThreadState().temporaryGdiObjects;
}

} // namespace

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject || m_hObject)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int cbBuffer, LPVOID buffer) const
{
    return ::GetObjectW(m_hObject, cbBuffer, buffer);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    // Stock objects are never deleted: DeleteObject on them is a no-op in GDI.
    return Attach(::GetStockObject(index));
}

BOOL CGdiObject::UnrealizeObject()
{
    return ::UnrealizeObject(m_hObject);
}

template <class T> T* CGdiObject::TempFromHandle(HGDIOBJ hObject)
{
    if (!hObject)
        return nullptr;
    auto& wrappers = TemporaryGdiObjects()[hObject];
    for (auto& wrapper : wrappers)
        if (typeid(*wrapper) == typeid(T))
            return static_cast<T*>(wrapper.get());
    auto wrapper = std::make_unique<T>();
    wrapper->m_hObject = hObject;
    T* result = wrapper.get();
    wrappers.push_back(std::move(wrapper));
    return result;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return TempFromHandle<CGdiObject>(hObject); }
CPen* PASCAL CPen::FromHandle(HPEN hPen) { return TempFromHandle<CPen>(hPen); }
CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) { return TempFromHandle<CBrush>(hBrush); }
CFont* PASCAL CFont::FromHandle(HFONT hFont) { return TempFromHandle<CFont>(hFont); }
CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) { return TempFromHandle<CBitmap>(hBitmap); }
CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette) { return TempFromHandle<CPalette>(hPalette); }
CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) { return TempFromHandle<CRgn>(hRgn); }

void PASCAL CGdiObject::DeleteTempMap()
{
    auto& map = TemporaryGdiObjects();
    for (auto& entry : map)
        for (auto& wrapper : entry.second)
            wrapper->m_hObject = nullptr;
    map.clear();
}

// ---- CPen

CPen::CPen(int penStyle, int width, COLORREF color)
{
    CreatePen(penStyle, width, color);
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color)
{
    return Attach(::CreatePen(penStyle, width, color));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN logPen)
{
    return Attach(::CreatePenIndirect(logPen));
}

int CPen::GetLogPen(LOGPEN* logPen) const
{
    return GetObject(sizeof(LOGPEN), logPen);
}

// ---- CBrush

CBrush::CBrush(COLORREF color)
{
    CreateSolidBrush(color);
}

CBrush::CBrush(int hatchIndex, COLORREF color)
{
    CreateHatchBrush(hatchIndex, color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int index, COLORREF color)
{
    return Attach(::CreateHatchBrush(index, color));
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    return Attach(::GetSysColorBrush(index));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    return Attach(::CreateBrushIndirect(logBrush));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const
{
    return GetObject(sizeof(LOGBRUSH), logBrush);
}

// ---- CFont

BOOL CFont::CreateFontIndirect(const LOGFONTW* logFont)
{
    return Attach(::CreateFontIndirectW(logFont));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName)
{
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, HDC hDC)
{
    HDC hScreen = hDC ? nullptr : ::GetDC(nullptr);
    HDC hUse = hDC ? hDC : hScreen;
    LOGFONTW logFont{};
    logFont.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        ::lstrcpynW(logFont.lfFaceName, faceName, LF_FACESIZE);
    // Tenths of a point to logical units, negative for the character height.
    POINT height{0, ::MulDiv(::GetDeviceCaps(hUse, LOGPIXELSY), pointSize, 720)};
    ::DPtoLP(hUse, &height, 1);
    POINT origin{0, 0};
    ::DPtoLP(hUse, &origin, 1);
    logFont.lfHeight = -std::abs(height.y - origin.y);
    if (hScreen)
        ::ReleaseDC(nullptr, hScreen);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONTW* logFont) const
{
    return GetObject(sizeof(LOGFONTW), logFont);
}

// ---- CBitmap

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    return LoadBitmap(MAKEINTRESOURCEW(resourceId));
}

BOOL CBitmap::LoadBitmap(LPCWSTR resourceName)
{
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), resourceName));
}

BOOL CBitmap::LoadOEMBitmap(UINT bitmapId)
{
    return Attach(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(bitmapId)));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(HDC hDC, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(hDC, width, height));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    return GetObject(sizeof(BITMAP), bitmap);
}

SIZE CBitmap::GetBitmapDimension() const
{
    SIZE size{};
    ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return size;
}

// ---- CPalette

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette)
{
    return Attach(::CreatePalette(logPalette));
}

BOOL CPalette::CreateHalftonePalette(HDC hDC)
{
    return Attach(::CreateHalftonePalette(hDC));
}

int CPalette::GetEntryCount() const
{
    WORD count = 0;
    if (!GetObject(sizeof(count), &count))
        return 0;
    return count;
}

UINT CPalette::GetPaletteEntries(UINT startIndex, UINT count, LPPALETTEENTRY entries) const
{
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), startIndex, count, entries);
}

UINT CPalette::SetPaletteEntries(UINT startIndex, UINT count, LPPALETTEENTRY entries)
{
    return ::SetPaletteEntries(static_cast<HPALETTE>(m_hObject), startIndex, count, entries);
}

void CPalette::AnimatePalette(UINT startIndex, UINT count, LPPALETTEENTRY entries)
{
    ::AnimatePalette(static_cast<HPALETTE>(m_hObject), startIndex, count, entries);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    return ::GetNearestPaletteIndex(static_cast<HPALETTE>(m_hObject), color);
}

BOOL CPalette::ResizePalette(UINT count)
{
    return ::ResizePalette(static_cast<HPALETTE>(m_hObject), count);
}

// ---- CRgn

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return Attach(::CreateRectRgnIndirect(rect));
}

int CRgn::CombineRgn(const CRgn* rgn1, const CRgn* rgn2, int combineMode)
{
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(SafeHandle(rgn1)),
                        static_cast<HRGN>(SafeHandle(rgn2)), combineMode);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    return ::GetRgnBox(static_cast<HRGN>(m_hObject), rect);
}
