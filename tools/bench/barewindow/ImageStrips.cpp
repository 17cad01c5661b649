#include "tools/bench/barewindow/ImageStrips.h"

namespace qxbench {

HIMAGELIST MakeImageList(int size, int count, UINT flags, int initial, int grow) {
    HIMAGELIST list = ::ImageList_Create(size, size, flags, initial, grow);
    if (!list || count <= 0)
        return list;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size * count;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP strip = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!strip)
        return list;
    // Each image an opaque square of its own colour inside a transparent edge of one pixel.
    auto* pixels = static_cast<DWORD*>(bits);
    const int width = size * count;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < width; ++x) {
            const int image = x / size;
            const int inside = x % size;
            const bool edge = inside == 0 || inside == size - 1 || y == 0 || y == size - 1;
            pixels[y * width + x] = edge ? 0 : 0xFF000000u | ((0x40u + 0x20u * image) & 0xFFu) << 16 | 0x8040u;
        }
    ::ImageList_Add(list, strip, nullptr);
    ::DeleteObject(strip);
    return list;
}

} // namespace qxbench
