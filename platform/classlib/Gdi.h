// GDI object wrappers: pens, brushes, fonts, bitmaps, palettes and regions.
// An object owns the handle it created or was attached to and deletes it when destroyed;
// FromHandle gives a temporary wrapper that never deletes the handle.
#pragma once
#include <windows.h>

#include "platform/classlib/Object.h"

class CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // The handle of an object that may be null (the class library's GetSafeHandle on a null pointer).
    static HGDIOBJ SafeHandle(const CGdiObject* object) { return object ? object->m_hObject : nullptr; }

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();

    int GetObject(int cbBuffer, LPVOID buffer) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);
    BOOL UnrealizeObject();

    // A wrapper that lives until the thread's temporary objects are freed; it does not own the handle.
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    // Frees the temporary wrappers handed out by the FromHandle functions of this thread.
    static void PASCAL DeleteTempMap();

protected:
    // Typed FromHandle forms share one temporary map per thread.
    template <class T> static T* TempFromHandle(HGDIOBJ hObject);
};

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF color);

    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
    static CPen* PASCAL FromHandle(HPEN hPen);

    BOOL CreatePen(int penStyle, int width, COLORREF color);
    BOOL CreatePenIndirect(LPLOGPEN logPen);
    int GetLogPen(LOGPEN* logPen) const;
};

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    CBrush(int hatchIndex, COLORREF color);

    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
    static CBrush* PASCAL FromHandle(HBRUSH hBrush);

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int index, COLORREF color);
    BOOL CreateSysColorBrush(int index);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    int GetLogBrush(LOGBRUSH* logBrush) const;
};

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    static CFont* PASCAL FromHandle(HFONT hFont);

    BOOL CreateFontIndirect(const LOGFONTW* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName);
    // Height in tenths of a point, converted for the given device context (the screen when null).
    BOOL CreatePointFont(int pointSize, LPCWSTR faceName, HDC hDC = nullptr);
    int GetLogFont(LOGFONTW* logFont) const;
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);

    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(LPCWSTR resourceName);
    BOOL LoadOEMBitmap(UINT bitmapId);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(HDC hDC, int width, int height);
    int GetBitmap(BITMAP* bitmap) const;
    SIZE GetBitmapDimension() const;
};

class CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    operator HPALETTE() const { return static_cast<HPALETTE>(GetSafeHandle()); }
    static CPalette* PASCAL FromHandle(HPALETTE hPalette);

    BOOL CreatePalette(const LOGPALETTE* logPalette);
    BOOL CreateHalftonePalette(HDC hDC);
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT startIndex, UINT count, LPPALETTEENTRY entries) const;
    UINT SetPaletteEntries(UINT startIndex, UINT count, LPPALETTEENTRY entries);
    void AnimatePalette(UINT startIndex, UINT count, LPPALETTEENTRY entries);
    UINT GetNearestPaletteIndex(COLORREF color) const;
    BOOL ResizePalette(UINT count);
};

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
    static CRgn* PASCAL FromHandle(HRGN hRgn);

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    int CombineRgn(const CRgn* rgn1, const CRgn* rgn2, int combineMode);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(LPRECT rect) const;
};
