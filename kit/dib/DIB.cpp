#include "kit/dib/DIB.h"

#include "kit/dib/DIBHeader.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/ResourceHandle.h"

#include <cstring>

IMPLEMENT_SERIAL(CDIB, CObject, 0)

namespace {

void* AllocZeroed(SIZE_T bytes)
{
    return ::GlobalAlloc(GPTR, bytes);
}

} // namespace

CDIB::CDIB()
{
    Create(16, 16);
}

CDIB::~CDIB()
{
    FreeInfo();
    FreeOwnedBits();
}

void CDIB::FreeInfo()
{
    if (info)
        ::GlobalFree(info);
    info = nullptr;
}

void CDIB::FreeOwnedBits()
{
    if (bits && ownsBits)
        ::GlobalFree(bits);
    bits = nullptr;
}

BOOL CDIB::Create(int width, int height)
{
    FreeInfo();
    FreeOwnedBits();
    ownsBits = 1;
    if (width < 0 || height < 0)
        return FALSE;

    info = static_cast<BITMAPINFO*>(AllocZeroed(kDIBInfoBytes));
    if (!info)
        return FALSE;
    const SIZE_T rowBytes = (static_cast<SIZE_T>(width) + 3) & ~static_cast<SIZE_T>(3);
    bits = AllocZeroed(rowBytes * static_cast<SIZE_T>(height));
    if (!bits) {
        FreeInfo();
        return FALSE;
    }

    BITMAPINFOHEADER& header = info->bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    RGBQUAD* colours = GetColorTable();
    for (int i = 0; i < 256; ++i) {
        const BYTE level = static_cast<BYTE>(i);
        colours[i] = RGBQUAD{level, level, level, 0};
    }
    return TRUE;
}

BOOL CDIB::Attach(const BITMAPINFO* header, void* pixels)
{
    FreeInfo();
    info = static_cast<BITMAPINFO*>(AllocZeroed(kDIBInfoBytes));
    const UINT colours = info ? ColorEntryCount(header) : 0;
    if (!info || colours > 256) {
        FreeInfo();
        FreeOwnedBits();
        return FALSE;
    }
    std::memcpy(info, header, sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD));
    FreeOwnedBits();
    bits = pixels;
    ownsBits = 0;
    return TRUE;
}

BOOL CDIB::LoadFromResource(UINT id)
{
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"DIB");
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    auto* start = static_cast<BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!start)
        return FALSE;
    const DWORD size = ::SizeofResource(module, found);

    // The resource holds a whole BMP file: its file header, the info header, then the pixels
    // where the file header says. A resource too short for what it claims is refused.
    BITMAPFILEHEADER file;
    if (size < sizeof file + sizeof(BITMAPINFOHEADER))
        return FALSE;
    std::memcpy(&file, start, sizeof file);
    const auto* header = reinterpret_cast<const BITMAPINFO*>(start + sizeof file);
    const UINT colours = ColorEntryCount(header);
    if (colours > 256 || sizeof file + sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD) > size ||
        file.bfOffBits > size)
        return FALSE;

    // Pixel operations may write to the picture in place.
    DWORD oldProtection = 0;
    ::VirtualProtect(start, size, PAGE_READWRITE, &oldProtection);
    return Attach(header, start + file.bfOffBits);
}

int CDIB::GetWidth() const
{
    return info ? info->bmiHeader.biWidth : 0;
}

int CDIB::GetHeight() const
{
    return info ? info->bmiHeader.biHeight : 0;
}

int CDIB::GetRowBytes() const
{
    return (GetWidth() + 3) & ~3;
}

UINT CDIB::GetColorCount() const
{
    return info ? ColorEntryCount(info) : 0;
}

RGBQUAD* CDIB::GetColorTable() const
{
    return info ? info->bmiColors : nullptr;
}

BYTE* CDIB::PixelAddress(int x, int y)
{
    // Compressed rows have no fixed place for a pixel.
    if (!info || !bits || info->bmiHeader.biCompression != BI_RGB)
        return nullptr;
    const int width = GetWidth();
    const int height = GetHeight();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return nullptr;
    return static_cast<BYTE*>(bits) + static_cast<SIZE_T>(height - y - 1) * GetRowBytes() + x;
}

BOOL CDIB::Draw(CDC* dc, int x, int y)
{
    if (!info || !bits || !dc)
        return FALSE;
    const int width = GetWidth();
    const int height = GetHeight();
    return ::StretchDIBits(dc->m_hDC, x, y, width, height, 0, 0, width, height, bits, info, DIB_RGB_COLORS,
                           SRCCOPY);
}

int CDIB::GetBounds(CRect* rect) const
{
    rect->SetRect(0, 0, GetWidth(), GetHeight());
    return GetWidth();
}

BOOL CDIB::RemapToPalette(CPalette* palette)
{
    // Compressed pixels are not one byte per pixel: translating them would corrupt the picture.
    if (!palette || !info || !bits || info->bmiHeader.biCompression != BI_RGB)
        return FALSE;

    BYTE translation[256];
    RGBQUAD* colours = GetColorTable();
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = colours[i];
        translation[i] = static_cast<BYTE>(palette->GetNearestPaletteIndex(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue)));
    }
    auto* pixel = static_cast<BYTE*>(bits);
    const SIZE_T count = static_cast<SIZE_T>(GetRowBytes()) * static_cast<SIZE_T>(GetHeight());
    for (SIZE_T i = 0; i < count; ++i)
        pixel[i] = translation[pixel[i]];

    PALETTEENTRY entries[256] = {};
    palette->GetPaletteEntries(0, 256, entries);
    for (int i = 0; i < 256; ++i)
        colours[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    info->bmiHeader.biClrUsed = 256;
    return TRUE;
}

void CDIB::CopyRect(CDIB* destination, int xd, int yd, int w, int h, int xs, int ys, int transparent)
{
    if (w <= 0 || h <= 0 || !destination)
        return;
    // The lowest rows in memory come first; both rectangles must lie wholly in their pictures.
    BYTE* source = PixelAddress(xs, ys + h - 1);
    BYTE* target = destination->PixelAddress(xd, yd + h - 1);
    if (!source || !target || !PixelAddress(xs + w - 1, ys) || !destination->PixelAddress(xd + w - 1, yd))
        return;

    const int sourceRow = GetRowBytes();
    const int targetRow = destination->GetRowBytes();
    const BYTE skip = static_cast<BYTE>(transparent);
    for (int row = 0; row < h; ++row) {
        if (transparent == -1) {
            std::memmove(target, source, static_cast<size_t>(w));
        } else {
            for (int i = 0; i < w; ++i) {
                if (source[i] != skip)
                    target[i] = source[i];
            }
        }
        source += sourceRow;
        target += targetRow;
    }
}
