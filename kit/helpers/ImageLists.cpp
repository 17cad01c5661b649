#include "kit/helpers/ImageLists.h"

#include <commctrl.h>
#include "platform/classlib/ImageList.h"
#include "platform/classlib/ResourceHandle.h"

#include <cstring>
#include <optional>
#include <vector>

namespace {
constexpr UINT kListFlags = ILC_COLOR32 | ILC_MASK;
constexpr int kInitialImages = 50;
constexpr int kGrowBy = 4;

// The image of an icon resource as it lies in the module: 32-bit colour with alpha, then its
// AND mask, both bottom-up.
struct IconPixels
{
    const BYTE* color;
    const BYTE* mask;
};

// The icon's image of exactly cx by cy in 32-bit colour, read in place; nothing for any other
// (another size, fewer colours, a PNG image), which the system then has to make.
std::optional<IconPixels> FindIconPixels(HINSTANCE module, WORD id, int cx, int cy)
{
    const HRSRC groupInfo = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    auto* group = groupInfo ? static_cast<BYTE*>(::LockResource(::LoadResource(module, groupInfo))) : nullptr;
    if (group == nullptr)
        return std::nullopt;
    const int iconId = ::LookupIconIdFromDirectoryEx(group, TRUE, cx, cy, LR_DEFAULTCOLOR);
    const HRSRC iconInfo = iconId != 0 ? ::FindResourceW(module, MAKEINTRESOURCEW(iconId), RT_ICON) : nullptr;
    auto* bytes = iconInfo ? static_cast<const BYTE*>(::LockResource(::LoadResource(module, iconInfo))) : nullptr;
    const size_t size = iconInfo ? ::SizeofResource(module, iconInfo) : 0;
    BITMAPINFOHEADER header = {};
    if (bytes == nullptr || size < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes, sizeof header);
    // The mask's rows are copied whole bytes at a time, so the width is a multiple of 8.
    if (header.biSize != sizeof header || header.biWidth != cx || header.biHeight != 2 * cy || header.biPlanes != 1 ||
        header.biBitCount != 32 || header.biCompression != BI_RGB || header.biClrUsed != 0 || cx % 8 != 0)
        return std::nullopt;
    const size_t colorBytes = static_cast<size_t>(cx) * cy * 4;
    const size_t maskBytes = static_cast<size_t>((cx + 31) / 32) * 4 * cy;
    if (size < sizeof header + colorBytes + maskBytes)
        return std::nullopt;
    return IconPixels{bytes + sizeof header, bytes + sizeof header + colorBytes};
}

// Icons side by side in one colour bitmap and one mask, added to an image list in one call:
// an icon added on its own costs the list several drawing operations.
class IconStrip
{
public:
    IconStrip(int cx, int cy) : cx_(cx), cy_(cy) {}

    void Append(const IconPixels& pixels) { icons_.push_back(pixels); }

    // Adds the icons appended since the last call; FALSE when the list did not take them.
    BOOL AddTo(HIMAGELIST list)
    {
        if (icons_.empty())
            return TRUE;
        const int count = static_cast<int>(icons_.size());
        void* colorBits = nullptr;
        void* maskBits = nullptr;
        const HBITMAP color = MakeDib(count * cx_, 32, &colorBits);
        const HBITMAP mask = MakeDib(count * cx_, 1, &maskBits);
        BOOL added = FALSE;
        if (color != nullptr && mask != nullptr)
        {
            // Both strips are bottom-up like the icons' own rows; DIB rows end on 4 bytes.
            const size_t colorRow = static_cast<size_t>(cx_) * 4;
            const size_t maskRow = static_cast<size_t>(cx_) / 8;
            const size_t iconMaskStride = static_cast<size_t>((cx_ + 31) / 32) * 4;
            const size_t stripMaskStride = static_cast<size_t>((count * cx_ + 31) / 32) * 4;
            auto* colorOut = static_cast<BYTE*>(colorBits);
            auto* maskOut = static_cast<BYTE*>(maskBits);
            for (int i = 0; i < count; ++i)
            {
                for (int row = 0; row < cy_; ++row)
                {
                    std::memcpy(colorOut + (row * count + i) * colorRow, icons_[i].color + row * colorRow, colorRow);
                    std::memcpy(maskOut + row * stripMaskStride + i * maskRow, icons_[i].mask + row * iconMaskStride,
                                maskRow);
                }
            }
            ::GdiFlush();
            added = ::ImageList_Add(list, color, mask) >= 0;
        }
        if (color != nullptr)
            ::DeleteObject(color);
        if (mask != nullptr)
            ::DeleteObject(mask);
        icons_.clear();
        return added;
    }

private:
    // A bottom-up DIB section of the strip's height; 1 bit: colour 0 black (shown), 1 white.
    HBITMAP MakeDib(int width, WORD bits, void** pixels) const
    {
        struct
        {
            BITMAPINFOHEADER header;
            RGBQUAD colors[2];
        } info = {};
        info.header.biSize = sizeof info.header;
        info.header.biWidth = width;
        info.header.biHeight = cy_;
        info.header.biPlanes = 1;
        info.header.biBitCount = bits;
        info.header.biCompression = BI_RGB;
        info.colors[1] = RGBQUAD{255, 255, 255, 0};
        return ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, pixels, nullptr, 0);
    }

    int cx_;
    int cy_;
    std::vector<IconPixels> icons_;
};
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

    const HINSTANCE module = AfxGetResourceHandle();
    IconStrip strip(cx, cy);
    BOOL allLoaded = TRUE;
    for (int i = 0; count == 0 ? iconIds[i] != 0 : i < count; ++i)
    {
        if (const std::optional<IconPixels> pixels = FindIconPixels(module, iconIds[i], cx, cy))
        {
            strip.Append(*pixels);
            continue;
        }
        // Another size or format: the system makes the image. The strip goes in first, so the
        // images keep the order of the ids.
        if (!strip.AddTo(list->GetSafeHandle()))
            allLoaded = FALSE;
        auto icon = static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(iconIds[i]), IMAGE_ICON, cx, cy,
                                                    LR_DEFAULTCOLOR));
        if (icon == nullptr)
        {
            allLoaded = FALSE;
            continue;
        }
        list->Add(icon);
        ::DestroyIcon(icon);  // the list keeps its own copy
    }
    if (!strip.AddTo(list->GetSafeHandle()))
        allLoaded = FALSE;
    return allLoaded;
}
