#include "kit/dib/DIBPal.h"

#include "kit/dib/DIB.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/Geometry.h"

#include <vector>

namespace {

// A LOGPALETTE of count entries in a buffer of the right size.
std::vector<BYTE> LogPaletteBuffer(UINT count)
{
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    return buffer;
}

} // namespace

BOOL CDIBPal::CreateFromDIB(CDIB* dib)
{
    const UINT count = dib ? dib->GetColorCount() : 0;
    if (count == 0)
        return FALSE;
    std::vector<BYTE> buffer = LogPaletteBuffer(count);
    auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    const RGBQUAD* colours = dib->GetColorTable();
    for (UINT i = 0; i < count; ++i)
        palette->palPalEntry[i] = PALETTEENTRY{colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
    DeleteObject();   // a palette made before is replaced
    return CreatePalette(palette);
}

int CDIBPal::GetColorCount() const
{
    WORD count = 0;
    if (!m_hObject || !GetObject(sizeof count, &count))
        return 0;
    return count;
}

CPalette* CDIBPal::DrawSwatch(CDC* dc, CRect* rect, BOOL background)
{
    int remaining = GetColorCount();
    CPalette* previous = dc->SelectPalette(this, background);
    dc->RealizePalette();

    const int right = rect->right;
    const int bottom = rect->bottom;
    int top = 0;
    for (int i = 0; i < 16 && remaining > 0; ++i) {
        const int cellBottom = (i + 1) * bottom / 16 + 1;
        int left = 0;
        for (int j = 0; j < 16 && remaining > 0; ++j) {
            const int cellRight = (j + 1) * right / 16 + 1;
            CBrush brush(PALETTEINDEX(i * 16 + j));
            CBrush* oldBrush = dc->SelectObject(&brush);
            dc->Rectangle(left - 1, top - 1, cellRight, cellBottom);
            dc->SelectObject(oldBrush);
            left = cellRight;
            --remaining;
        }
        top = cellBottom;
    }
    dc->SelectPalette(previous, FALSE);
    return previous;
}

BOOL CDIBPal::SetSystemPalette()
{
    HWND active = ::GetActiveWindow();
    HDC dc = ::GetDC(active);
    if (!dc)
        return FALSE;
    BOOL result = FALSE;
    const int colours = ::GetDeviceCaps(dc, NUMCOLORS);
    if ((::GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) && colours <= 256) {
        // Switching to no static colours and back makes the system palette take its static
        // colours afresh.
        ::SetSystemPaletteUse(dc, SYSPAL_NOSTATIC);
        ::SetSystemPaletteUse(dc, SYSPAL_STATIC);
        HPALETTE old = ::SelectPalette(dc, static_cast<HPALETTE>(m_hObject), FALSE);
        ::RealizePalette(dc);
        ::SelectPalette(dc, old, FALSE);

        const int size = std::min(::GetDeviceCaps(dc, SIZEPALETTE), 256);
        PALETTEENTRY entries[256] = {};
        ::GetSystemPaletteEntries(dc, 0, static_cast<UINT>(size), entries);
        const int staticEach = colours / 2;
        for (int i = 0; i < size; ++i)
            entries[i].peFlags = (i < staticEach || i >= size - staticEach) ? 0 : PC_NOCOLLAPSE;
        ResizePalette(static_cast<UINT>(size));
        SetPaletteEntries(0, static_cast<UINT>(size), entries);
        result = TRUE;
    }
    ::ReleaseDC(active, dc);
    return result;
}
