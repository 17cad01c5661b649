#include "platform/core/DrawHtml.h"
#include "platform/core/ReadingOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A memory device context with a white bitmap to draw on.
class Canvas {
public:
    Canvas(int width, int height) : dc_(::CreateCompatibleDC(nullptr)) {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
        memset(bits_, 0xFF, static_cast<size_t>(width) * height * 4);
        size_ = static_cast<size_t>(width) * height;
    }
    ~Canvas() {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    size_t InkedPixels() const {
        size_t n = 0;
        for (size_t i = 0; i < size_; ++i)
            n += (bits_[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    std::vector<DWORD> Pixels() const { return std::vector<DWORD>(bits_, bits_ + size_); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    DWORD* bits_ = nullptr;
    size_t size_ = 0;
};

TEST(HtmlRenderer, LinksGetTheirCommandsAndAreasWhereTheyAreDrawn) {
    Canvas canvas(600, 200);
    DrawHTML renderer(0);
    renderer.SetLinkCmdID(155);
    DrawHTMLTools tools(0);
    DrawHTMLLinks links;
    const RECT rect = {10, 20, 590, 200};
    const wchar_t* text = L"Plain <a>link</a> then <b>bold</b> and <A9>nine</A9>";

    const int height = renderer.Draw(canvas.dc(), &rect, text, -1, &links, &tools, 0);
    EXPECT_GT(height, 0);
    EXPECT_EQ(canvas.InkedPixels(), 0u) << "measuring draws nothing";
    ASSERT_EQ(links.GetCount(), 2);
    EXPECT_EQ(links.GetAt(0).cmdId, 155u);
    EXPECT_EQ(links.GetAt(1).cmdId, 164u);
    EXPECT_EQ(links.GetAt(0).rect.top, 0) << "relative to the rectangle";
    EXPECT_LT(links.GetAt(0).rect.right, links.GetAt(1).rect.left);

    const RECT& second = links.GetAt(1).rect;
    const HtmlLinkArea* hit = DrawHTML::FindLinkArea(&links, (second.left + second.right) / 2, (second.top + second.bottom) / 2);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->cmdId, 164u);
    EXPECT_EQ(DrawHTML::FindLinkArea(&links, second.right, second.top), nullptr) << "right edge excluded";
    EXPECT_EQ(DrawHTML::FindLinkArea(&links, 0, height + 5), nullptr);

    DrawHTMLLinks drawnLinks;
    EXPECT_EQ(renderer.Draw(canvas.dc(), &rect, text, -1, &drawnLinks, &tools, 1), height);
    EXPECT_GT(canvas.InkedPixels(), 0u);
    ASSERT_EQ(drawnLinks.GetCount(), 2);
    EXPECT_EQ(drawnLinks.GetAt(1).rect.left, second.left);
}

TEST(HtmlRenderer, WrapsAtTheWidthAndBreaksAtBr) {
    Canvas canvas(600, 400);
    DrawHTML renderer(0);
    DrawHTMLTools tools(0);
    const RECT wide = {0, 0, 600, 400};
    const RECT narrow = {0, 0, 60, 400};
    const wchar_t* words = L"one two three four five six seven";
    const int line = renderer.Draw(canvas.dc(), &wide, L"x", -1, nullptr, &tools, 0);
    EXPECT_EQ(renderer.Draw(canvas.dc(), &wide, words, -1, nullptr, &tools, 0), line);
    EXPECT_GE(renderer.Draw(canvas.dc(), &narrow, words, -1, nullptr, &tools, 0), 3 * line);
    EXPECT_EQ(renderer.Draw(canvas.dc(), &wide, L"a<br>b\nc", -1, nullptr, &tools, 0), 3 * line);
    EXPECT_EQ(renderer.Draw(canvas.dc(), &wide, L"", -1, nullptr, &tools, 0), 0);
    // Only the given length counts: the second line is not there.
    EXPECT_EQ(renderer.Draw(canvas.dc(), &wide, L"a<br>b", 1, nullptr, &tools, 0), line);
}

TEST(HtmlRenderer, EntitiesAndUnknownTagsAreText) {
    Canvas canvas(600, 100);
    DrawHTML renderer(0);
    renderer.SetLinkCmdID(100);
    DrawHTMLTools tools(0);
    DrawHTMLLinks links;
    const RECT rect = {0, 0, 600, 100};
    renderer.Draw(canvas.dc(), &rect, L"&lt;a&gt;not a link&lt;/a&gt; <x>", -1, &links, &tools, 0);
    EXPECT_EQ(links.GetCount(), 0);
}

TEST(HtmlRenderer, OnAMirroredContextALineReadsAsTheSystemDrawsItWhole) {
    // Arabic letters join across their word and take narrower forms than alone, and a Latin word
    // in a right-to-left sentence goes to its reading end: word by word at the measured places
    // the line comes apart. Drawn through the renderer it must match the system's own drawing.
    const wchar_t* lines[] = {
        L"\u062A\u062D\u062F\u064A\u062F \u0627\u0644\u0645\u062C\u0644\u062F \u0623\u0648 "
        L"\u0627\u0644\u0645\u0644\u0641",
        L"\u0627\u0644\u0642\u0627\u0626\u0645\u0629 \u0627\u0644\u0645\u062E\u062A\u0635\u0631\u0629 "
        L"\u0644\u0640 Windows",
    };
    for (const wchar_t* line : lines) {
        Canvas rendered(400, 40), direct(400, 40);
        ::SetLayout(rendered.dc(), LAYOUT_RTL);
        ::SetLayout(direct.dc(), LAYOUT_RTL);
        DrawHTML renderer(0);
        DrawHTMLTools tools(0);
        const RECT rect = {10, 5, 390, 40};
        renderer.Draw(rendered.dc(), &rect, line, -1, nullptr, &tools, 1);
        HGDIOBJ old = ::SelectObject(direct.dc(), tools.GetFont(0));
        ::SetBkMode(direct.dc(), TRANSPARENT);
        ::ExtTextOutW(direct.dc(), 10, 5, ETO_RTLREADING, nullptr, line, static_cast<UINT>(wcslen(line)), nullptr);
        ::SelectObject(direct.dc(), old);
        ASSERT_GT(direct.InkedPixels(), 0u);
        EXPECT_TRUE(rendered.Pixels() == direct.Pixels());
    }
}

TEST(HtmlRenderer, OnAMirroredContextAPathKeepsItsOwnOrder) {
    // Read right to left, the wildcard that ends a path or a mask would go to the front of it and
    // the rule would read as another rule: such a piece is drawn left to right.
    for (const wchar_t* line : {L"C:\\Program Files\\Windows Defender*", L"*.mp3", L"CORP\\alice"}) {
        Canvas rendered(400, 40), leftToRight(400, 40), rightToLeft(400, 40);
        for (const Canvas* canvas : {&rendered, &leftToRight, &rightToLeft})
            ::SetLayout(canvas->dc(), LAYOUT_RTL);
        DrawHTML renderer(0);
        DrawHTMLTools tools(0);
        const RECT rect = {10, 5, 390, 40};
        renderer.Draw(rendered.dc(), &rect, line, -1, nullptr, &tools, 1);
        for (const Canvas* canvas : {&leftToRight, &rightToLeft}) {
            HGDIOBJ old = ::SelectObject(canvas->dc(), tools.GetFont(0));
            ::SetBkMode(canvas->dc(), TRANSPARENT);
            ::ExtTextOutW(canvas->dc(), 10, 5, canvas == &rightToLeft ? ETO_RTLREADING : 0, nullptr, line,
                          static_cast<UINT>(wcslen(line)), nullptr);
            ::SelectObject(canvas->dc(), old);
        }
        ASSERT_GT(leftToRight.InkedPixels(), 0u);
        EXPECT_TRUE(rendered.Pixels() == leftToRight.Pixels()) << "drawn in its own order";
        if (wcschr(line, L'*') != nullptr)
            EXPECT_FALSE(rendered.Pixels() == rightToLeft.Pixels()) << "not in the line's reading order";
    }
}

TEST(HtmlRenderer, OnAMirroredContextAMarkedPathWithRightToLeftNamesKeepsThePathsOrder) {
    // A folder named in Hebrew or Arabic makes the path a piece of both scripts, which reads in
    // the line's order and comes apart at its separators. Shown between the left-to-right marks
    // it reads as the path it is, each name in its own script's order.
    const std::wstring paths[] = {
        L"C:\\\u05E0\u05EA\u05D5\u05E0\u05D9\u05DD\\*.txt",
        L"D:\\\u0627\u0644\u0645\u0644\u0641\u0627\u062A\\Tools\\",
    };
    for (const std::wstring& path : paths) {
        Canvas rendered(400, 40), pathOrder(400, 40);
        for (const Canvas* canvas : {&rendered, &pathOrder})
            ::SetLayout(canvas->dc(), LAYOUT_RTL);
        DrawHTML renderer(0);
        DrawHTMLTools tools(0);
        const RECT rect = {10, 5, 390, 40};
        HWND mirrored = ::CreateWindowExW(WS_EX_LAYOUTRTL, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          nullptr, nullptr);
        const std::wstring marked = qx::core::LeftToRightShown(mirrored, path);
        ::DestroyWindow(mirrored);
        ASSERT_NE(marked, path) << "marked for a mirrored window";
        renderer.Draw(rendered.dc(), &rect, marked.c_str(), -1, nullptr, &tools, 1);
        HGDIOBJ old = ::SelectObject(pathOrder.dc(), tools.GetFont(0));
        ::SetBkMode(pathOrder.dc(), TRANSPARENT);
        ::ExtTextOutW(pathOrder.dc(), 10, 5, 0, nullptr, path.c_str(), static_cast<UINT>(path.size()), nullptr);
        ::SelectObject(pathOrder.dc(), old);
        ASSERT_GT(pathOrder.InkedPixels(), 0u);
        EXPECT_TRUE(rendered.Pixels() == pathOrder.Pixels()) << testing::PrintToString(path);
    }
}

TEST(HtmlRenderer, WhatCountsAsALeftToRightRun) {
    const struct {
        const wchar_t* text;
        bool leftToRight;
    } cases[] = {
        {L"C:\\Data*", true},
        {L"*.mp3", true},
        {L"alice", true},
        {L"1.", false},                                      // digits and signs take the line's order
        {L"*.*", false},
        {L"\u0627\u0644\u0645\u062C\u0644\u062F C:\\Data", false},  // a sentence with a path in it
        {L"\u05EA\u05D9\u05E7\u05D9\u05D9\u05D4", false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLeftToRightRun(c.text), c.leftToRight) << testing::PrintToString(std::wstring(c.text));
}

}  // namespace
