#include "tools/bench/barewindow/ConsoleBars.h"

#include "tools/bench/barewindow/ImageStrips.h"

#include <algorithm>
#include <iterator>

namespace qxbench {

namespace {

// The frame places its bars: none aligns or sizes itself.
constexpr DWORD kBarWindowStyle = WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
// Captions beside the images, flat buttons, tool tips, and the control style 0x10 the console
// sets with the list style; the main toolbar can be rearranged besides.
constexpr DWORD kToolbarControlStyle = TBSTYLE_LIST | 0x10 | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT;
constexpr int kBarImageSize = 32;
// What a button adds around its image, and the caption width a view bar button holds before
// it grows.
constexpr int kBarButtonFrame = 27;
constexpr int kMainButtonExtraCy = 22;
constexpr int kViewCaptionRoom = 52;
// The user's pane: as wide as this text, with its borders.
constexpr wchar_t kUserPaneText[] = L"                        ";
constexpr int kStatusPanePadding = 8;

constexpr BYTE kCaptioned = BTNS_BUTTON | BTNS_SHOWTEXT | BTNS_AUTOSIZE;
constexpr BYTE kCaptionedCheck = BTNS_CHECK | BTNS_SHOWTEXT | BTNS_AUTOSIZE;

TBBUTTON Button(int image, int command, BYTE state, BYTE style, const wchar_t* caption) {
    TBBUTTON button = {};
    button.iBitmap = image;
    button.idCommand = command;
    button.fsState = state;
    button.fsStyle = style;
    button.iString = reinterpret_cast<INT_PTR>(caption);
    return button;
}

TBBUTTON Separator() {
    TBBUTTON button = {};
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_SEP;
    return button;
}

HWND CreateBar(HWND frame, const wchar_t* className, UINT id) {
    return ::CreateWindowExW(0, className, nullptr, kBarWindowStyle, 0, 0, 0, 0, frame,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
}

int TextWidth(HWND window, const wchar_t* text) {
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text, ::lstrlenW(text), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return size.cx;
}

// The etched line a bar draws on its edge towards the pane (a toolbar along the top its bottom
// edge, one down the left its right edge), outside the control's client area.
constexpr int kEdgeLineWidth = 2;
constexpr UINT_PTR kEdgeLineSubclass = 1;

LRESULT CALLBACK EdgeLineProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR bottom) {
    switch (message) {
    case WM_NCCALCSIZE: {
        const LRESULT result = ::DefSubclassProc(bar, message, wParam, lParam);
        auto* client = reinterpret_cast<RECT*>(lParam);  // first in either form
        if (bottom)
            client->bottom = std::max(client->top, client->bottom - kEdgeLineWidth);
        else
            client->right = std::max(client->left, client->right - kEdgeLineWidth);
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = ::DefSubclassProc(bar, message, wParam, lParam);
        RECT window = {};
        ::GetWindowRect(bar, &window);
        ::OffsetRect(&window, -window.left, -window.top);
        RECT shadow = window, light = window;
        if (bottom) {
            shadow.top = window.bottom - kEdgeLineWidth;
            shadow.bottom = light.top = window.bottom - 1;
        } else {
            shadow.left = window.right - kEdgeLineWidth;
            shadow.right = light.left = window.right - 1;
        }
        HDC dc = ::GetWindowDC(bar);
        ::FillRect(dc, &shadow, ::GetSysColorBrush(COLOR_BTNSHADOW));
        ::FillRect(dc, &light, ::GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        ::ReleaseDC(bar, dc);
        return result;
    }
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(bar, EdgeLineProc, kEdgeLineSubclass);
        break;
    }
    return ::DefSubclassProc(bar, message, wParam, lParam);
}

void AddEdgeLine(HWND bar, bool bottom) {
    ::SetWindowSubclass(bar, EdgeLineProc, kEdgeLineSubclass, bottom ? 1 : 0);
    ::SetWindowPos(bar, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

HWND CreateToolbar(HWND frame, UINT id, DWORD extraStyle, HIMAGELIST images, const TBBUTTON* buttons, int count) {
    HWND bar = CreateBar(frame, TOOLBARCLASSNAMEW, id);
    if (!bar)
        return nullptr;
    ::SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    AddEdgeLine(bar, id != kViewBarId);
    const auto style = static_cast<DWORD>(::SendMessageW(bar, TB_GETSTYLE, 0, 0));
    ::SendMessageW(bar, TB_SETSTYLE, 0, style | kToolbarControlStyle | extraStyle);
    ::SendMessageW(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    ::SendMessageW(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(kBarImageSize, kBarImageSize));
    ::SendMessageW(bar, TB_ADDBUTTONSW, count, reinterpret_cast<LPARAM>(buttons));
    return bar;
}

// The main toolbar as the console shows it outside Group Policy mode: its Group Policy button
// hidden, the protection on, nothing to apply yet.
HWND CreateMainToolbar(HWND frame, HIMAGELIST images) {
    const TBBUTTON buttons[] = {
        Button(0, 1, TBSTATE_HIDDEN, kCaptioned, L"Not configured"),
        Button(1, 2, TBSTATE_ENABLED, kCaptionedCheck, L"Protect"),
        Button(2, 3, TBSTATE_ENABLED | TBSTATE_CHECKED, kCaptionedCheck, L"Pause"),
        Button(3, 4, 0, kCaptioned, L"Apply"),
        Separator(),
        Button(4, 5, TBSTATE_ENABLED, kCaptioned, L"Wizard"),
        Button(5, 6, TBSTATE_ENABLED, kCaptioned, L"Password"),
        Button(6, 7, TBSTATE_ENABLED, kCaptioned, L"Restrict"),
        Separator(),
        Button(7, 8, TBSTATE_ENABLED, kCaptioned, L"Settings"),
    };
    HWND bar = CreateToolbar(frame, kMainToolbarId, CCS_ADJUSTABLE, images, buttons, static_cast<int>(std::size(buttons)));
    if (!bar)
        return nullptr;
    ::SetWindowTextW(bar, L"Toolbar");
    ::SendMessageW(bar, TB_SETBUTTONSIZE, 0,
                   MAKELPARAM(kBarImageSize + kBarButtonFrame, kBarImageSize + kMainButtonExtraCy));
    return bar;
}

// The view bar, one button under the other, the locked folders' button down; its buttons grow
// with the widest caption.
HWND CreateViewBar(HWND frame, HIMAGELIST images) {
    constexpr BYTE kStacked = TBSTATE_ENABLED | TBSTATE_WRAP;
    const TBBUTTON buttons[] = {
        Button(0, 11, kStacked | TBSTATE_CHECKED, kCaptionedCheck, L"Locked"),
        Button(1, 12, kStacked, kCaptionedCheck, L"Restricted"),
        Button(2, 13, kStacked, kCaptionedCheck, L"Folders"),
        Button(3, 14, kStacked, kCaptionedCheck, L"Filters"),
        Button(4, 15, kStacked, kCaptionedCheck, L"Trusted"),
        Button(5, 16, kStacked, kCaptionedCheck, L"Options"),
    };
    HWND bar = CreateToolbar(frame, kViewBarId, 0, images, buttons, static_cast<int>(std::size(buttons)));
    if (!bar)
        return nullptr;
    int widest = 0;
    for (const TBBUTTON& button : buttons)
        widest = std::max(widest, TextWidth(bar, reinterpret_cast<const wchar_t*>(button.iString)));
    const int extraCx = std::max(0, widest - kViewCaptionRoom);
    ::SendMessageW(bar, TB_SETBUTTONSIZE, 0,
                   MAKELPARAM(kBarImageSize + extraCx + kBarButtonFrame, kBarImageSize + kBarButtonFrame));
    return bar;
}

HWND CreateStatusBar(HWND frame) {
    HWND bar = CreateBar(frame, STATUSCLASSNAMEW, kStatusBarId);
    if (!bar)
        return nullptr;
    SetStatusParts(bar);
    wchar_t user[257] = {};
    DWORD size = static_cast<DWORD>(std::size(user));
    ::GetUserNameW(user, &size);
    ::SendMessageW(bar, SB_SETTEXTW, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(L"Ready"));
    ::SendMessageW(bar, SB_SETTEXTW, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>(user));
    return bar;
}

} // namespace

ConsoleBars CreateConsoleBars(HWND frame) {
    ConsoleBars bars;
    bars.status = CreateStatusBar(frame);
    bars.toolbarImages = MakeImageList(kBarImageSize, 8, ILC_COLOR32, 8, 0);
    bars.toolbar = CreateMainToolbar(frame, bars.toolbarImages);
    bars.viewBarImages = MakeImageList(kBarImageSize, 6, ILC_COLOR32, 6, 0);
    bars.viewBar = CreateViewBar(frame, bars.viewBarImages);
    return bars;
}

void SetStatusParts(HWND status) {
    if (!status)
        return;
    RECT client = {};
    ::GetClientRect(status, &client);
    const int user = TextWidth(status, kUserPaneText) + kStatusPanePadding;
    int edges[] = {std::max(0, static_cast<int>(client.right) - user), -1};
    ::SendMessageW(status, SB_SETPARTS, std::size(edges), reinterpret_cast<LPARAM>(edges));
}

int StatusBarHeight(HWND status) {
    HDC dc = ::GetDC(status);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(status, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(status, dc);
    int borders[3] = {};
    ::SendMessageW(status, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    return metrics.tmHeight - metrics.tmInternalLeading + 2 * borders[1] + 2 * ::GetSystemMetrics(SM_CYBORDER) + 4;
}

int ToolbarExtent(HWND toolbar, bool horizontal) {
    // The buttons' extent, and the edge line outside them.
    RECT extent = {};
    const int count = static_cast<int>(::SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT item = {};
        if (::SendMessageW(toolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item)))
            ::UnionRect(&extent, &extent, &item);
    }
    const auto button = static_cast<DWORD>(::SendMessageW(toolbar, TB_GETBUTTONSIZE, 0, 0));
    return kEdgeLineWidth + (horizontal ? std::max(static_cast<int>(extent.bottom), static_cast<int>(HIWORD(button)))
                                        : std::max(static_cast<int>(extent.right), static_cast<int>(LOWORD(button))));
}

} // namespace qxbench
