#pragma once
#include <windows.h>

// Questions about a bitmap header that may be a Windows BITMAPINFOHEADER or an OS/2
// BITMAPCOREHEADER (the one with a size field of 12).

// TRUE unless the header is the 12-byte core form.
BOOL IsWindowsHeader(const void* header);

// How many colour-table entries the header implies: 2, 16 or 256 by its bit count (0 for any
// other count), or biClrUsed of a Windows header when it is set and not above that default.
UINT ColorEntryCount(const void* header);

// Room of a picture's info block: the 40-byte header and 256 colour entries.
constexpr UINT kDIBInfoBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
