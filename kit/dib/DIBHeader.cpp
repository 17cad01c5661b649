#include "kit/dib/DIBHeader.h"

BOOL IsWindowsHeader(const void* header)
{
    return static_cast<const BITMAPINFOHEADER*>(header)->biSize != sizeof(BITMAPCOREHEADER);
}

UINT ColorEntryCount(const void* header)
{
    const BOOL windows = IsWindowsHeader(header);
    const WORD bitCount = windows ? static_cast<const BITMAPINFOHEADER*>(header)->biBitCount
                                  : static_cast<const BITMAPCOREHEADER*>(header)->bcBitCount;
    UINT count = 0;
    switch (bitCount) {
    case 1: count = 2; break;
    case 4: count = 16; break;
    case 8: count = 256; break;
    default: break;
    }
    if (windows) {
        const DWORD used = static_cast<const BITMAPINFOHEADER*>(header)->biClrUsed;
        // A count of colours in use above what the bit count can address is not believed.
        if (used != 0 && !(count != 0 && count < used))
            return used;
    }
    return count;
}
