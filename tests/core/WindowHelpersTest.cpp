#include "platform/core/WindowHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowHelpers, PaintRectFillsExactlyTheRectangle) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(::GetDC(nullptr), 20, 20);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const RECT all = {0, 0, 20, 20}, inner = {5, 5, 10, 10};
    PaintRect(dc, &all, RGB(255, 255, 255));
    PaintRect(dc, &inner, RGB(255, 0, 0));
    EXPECT_EQ(::GetPixel(dc, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(::GetPixel(dc, 9, 9), RGB(255, 0, 0));
    EXPECT_EQ(::GetPixel(dc, 10, 10), RGB(255, 255, 255));
    EXPECT_EQ(::GetPixel(dc, 4, 5), RGB(255, 255, 255));
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

TEST(WindowHelpers, ComboListTextWidthAndControlsVersion) {
    HWND combo = ::CreateWindowW(L"COMBOBOX", L"", WS_POPUP | CBS_DROPDOWN, 0, 0, 100, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    HWND list = GetComboListBox(combo);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, combo);
    EXPECT_EQ(GetComboListBox(nullptr), nullptr);
    const int shortWidth = GetWndTextWidth(combo, L"ab");
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(GetWndTextWidth(combo, L"abababab"), shortWidth);
    ::DestroyWindow(combo);
    EXPECT_GE(GetVerDll_ComCtl32(), 0x400u);
}

} // namespace
