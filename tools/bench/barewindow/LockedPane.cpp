#include "tools/bench/barewindow/LockedPane.h"

#include "tools/bench/barewindow/ImageStrips.h"

#include <commctrl.h>

#include <algorithm>

namespace qxbench {

namespace {

constexpr wchar_t kPaneClass[] = L"QxBenchPane";
constexpr wchar_t kLockedListClass[] = L"QxBenchLockedList";
constexpr int kRowImageSize = 32;
constexpr int kRowImageCount = 11;
constexpr int kRowMargin = 10;
constexpr wchar_t kRowText[] = L"Click here to lock a folder with a password...";

// What the list draws with: one list per process, as there is one pane.
struct LockedListLook {
    HIMAGELIST images = nullptr;
    HFONT linkFont = nullptr;
    bool focused = false;
} g_lockedLook;

int RowHeight(HDC dc) {
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    return std::max(kRowImageSize, static_cast<int>(metrics.tmHeight)) + 1;
}

// The one row, selected: the blank image, the link's text underlined, the grid line, and the
// focus rectangle while the list has the focus.
void PaintLockedList(HWND list) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(list, &paint);
    RECT client;
    ::GetClientRect(list, &client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldFont = ::SelectObject(dc, g_lockedLook.linkFont);
    RECT row = {client.left, client.top, client.right, client.top + RowHeight(dc)};
    ::FillRect(dc, &row, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT edge = row;
    ::DrawEdge(dc, &edge, BDR_SUNKENINNER, BF_FLAT | BF_BOTTOM | BF_LEFT);
    ::ImageList_Draw(g_lockedLook.images, 0, dc, row.left + kRowMargin, row.top, ILD_TRANSPARENT);
    RECT text = row;
    text.left += 2 * kRowMargin + kRowImageSize;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    ::DrawTextW(dc, kRowText, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (g_lockedLook.focused)
        ::DrawFocusRect(dc, &row);
    ::SelectObject(dc, oldFont);
    ::EndPaint(list, &paint);
}

LRESULT CALLBACK LockedListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE;  // the paint covers everything
    case WM_PAINT:
        PaintLockedList(list);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        g_lockedLook.focused = message == WM_SETFOCUS;
        ::InvalidateRect(list, nullptr, FALSE);
        return 0;
    }
    return ::DefWindowProcW(list, message, wParam, lParam);
}

LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        if (HWND list = ::GetDlgItem(pane, kLockedListId))
            ::SetWindowPos(list, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    return ::DefWindowProcW(pane, message, wParam, lParam);
}

bool RegisterPaneClasses(HINSTANCE instance) {
    WNDCLASSW pane = {};
    pane.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    pane.lpfnWndProc = PaneProc;
    pane.hInstance = instance;
    pane.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    pane.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    pane.lpszClassName = kPaneClass;
    WNDCLASSW list = {};
    list.style = CS_DBLCLKS;
    list.lpfnWndProc = LockedListProc;
    list.hInstance = instance;
    list.lpszClassName = kLockedListClass;
    return ::RegisterClassW(&pane) && ::RegisterClassW(&list);
}

HFONT UnderlinedGuiFont() {
    LOGFONTW face = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    face.lfUnderline = TRUE;
    return ::CreateFontIndirectW(&face);
}

} // namespace

HWND CreateLockedPane(HWND frame, UINT id, SIZE size) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (!RegisterPaneClasses(instance))
        return nullptr;
    HWND pane = ::CreateWindowExW(WS_EX_CLIENTEDGE, kPaneClass, nullptr, WS_CHILD, 0, 0, size.cx, size.cy, frame,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance, nullptr);
    if (!pane)
        return nullptr;
    ::DragAcceptFiles(pane, TRUE);
    RECT client = {};
    ::GetClientRect(pane, &client);
    HWND list = ::CreateWindowExW(0, kLockedListClass, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, 0, 0,
                                  client.right, client.bottom, pane,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kLockedListId)), instance, nullptr);
    if (!list)
        return pane;
    // One row fits: the scroll bar has nothing to scroll and goes.
    SCROLLINFO scroll = {sizeof scroll, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    ::SetScrollInfo(list, SB_VERT, &scroll, TRUE);
    g_lockedLook.images = MakeImageList(kRowImageSize, kRowImageCount, ILC_COLOR32 | ILC_MASK, 50, 4);
    g_lockedLook.linkFont = UnderlinedGuiFont();
    return pane;
}

void FreeLockedPane() {
    if (g_lockedLook.images)
        ::ImageList_Destroy(g_lockedLook.images);
    if (g_lockedLook.linkFont)
        ::DeleteObject(g_lockedLook.linkFont);
    g_lockedLook = {};
}

} // namespace qxbench
