#include "tools/bench/barewindow/UserBar.h"

#include "tools/bench/barewindow/MemoryDialog.h"

namespace qxbench {

namespace {

constexpr WORD kUserLabelId = 1374;
constexpr WORD kUserComboId = 3043;
constexpr WORD kUserMenuButtonId = 1364;
constexpr WORD kTrustedMarkId = 1365;
constexpr int kRowMarginPixels = 2;

// The combo box's rows, drawn by the bar as the console draws them: the system's colours for the
// row's state, the text after a margin.
void DrawComboRow(const DRAWITEMSTRUCT& item) {
    const bool selected = (item.itemState & ODS_SELECTED) && !(item.itemState & ODS_DISABLED);
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID == static_cast<UINT>(-1))
        return;
    wchar_t text[128] = {};
    ::SendMessageW(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
    ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::SetBkMode(item.hDC, TRANSPARENT);
    RECT textRect = item.rcItem;
    textRect.left += kRowMarginPixels;
    ::DrawTextW(item.hDC, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

INT_PTR CALLBACK UserBarProc(HWND, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        DrawComboRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

// Rows of the font's height and a margin above and below.
void SetRowHeight(HWND combo) {
    HDC dc = ::GetDC(combo);
    HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(combo, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(combo, dc);
    ::SendMessageW(combo, CB_SETITEMHEIGHT, 0, metrics.tmHeight + 2 * kRowMarginPixels);
}

// The menu button's sign twice as tall and bold, as the console draws it.
HFONT LargerButtonFont(HWND button) {
    auto font = reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0));
    LOGFONTW face = {};
    if (!font || !::GetObjectW(font, sizeof face, &face))
        return nullptr;
    face.lfHeight *= 2;
    face.lfWeight = FW_BOLD;
    HFONT larger = ::CreateFontIndirectW(&face);
    if (larger)
        ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(larger), TRUE);
    return larger;
}

} // namespace

UserBar CreateUserBar(HWND frame) {
    MemoryDialog bar(DS_CONTROL | WS_CHILD, 367, 19, L"", 8, L"Tahoma");
    bar.Add(SS_RIGHT | WS_GROUP, 0, 6, 54, 8, kUserLabelId, MemoryDialog::kStatic, L"User:");
    bar.Add(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 56, 4,
            166, 84, kUserComboId,
            MemoryDialog::kComboBox, L"");
    bar.Add(BS_PUSHBUTTON | WS_TABSTOP, 226, 4, 12, 12, kUserMenuButtonId, MemoryDialog::kButton, L"\u00bb");
    bar.Add(SS_LEFT | WS_GROUP, 242, 6, 120, 8, kTrustedMarkId, MemoryDialog::kStatic, L"Trusted user");

    UserBar made;
    made.window = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), bar.Get(), frame, UserBarProc, 0);
    if (!made.window)
        return made;
    // A child of the frame known by the bar's id, sized by the frame's layout.
    const auto style = static_cast<DWORD>(::GetWindowLongW(made.window, GWL_STYLE));
    ::SetWindowLongW(made.window, GWL_STYLE, (style & ~(WS_POPUP | WS_CAPTION | WS_VISIBLE)) | WS_CHILD | WS_CLIPSIBLINGS);
    ::SetWindowLongPtrW(made.window, GWLP_ID, kUserBarId);
    RECT rect = {};
    ::GetWindowRect(made.window, &rect);
    made.height = rect.bottom - rect.top;
    ::SetWindowPos(made.window, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);

    ::SetWindowTextW(made.window, L"User List");
    ::SetDlgItemTextW(made.window, kUserLabelId, L"User:");
    HWND combo = ::GetDlgItem(made.window, kUserComboId);
    ::SendMessageW(combo, CB_SETEXTENDEDUI, TRUE, 0);
    SetRowHeight(combo);
    ::SetDlgItemTextW(made.window, kTrustedMarkId, L"(trusted user)");
    ::ShowWindow(::GetDlgItem(made.window, kTrustedMarkId), SW_HIDE);
    made.buttonFont = LargerButtonFont(::GetDlgItem(made.window, kUserMenuButtonId));
    // The one entry of a configuration without users of its own.
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Default (all users)"));
    ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
    return made;
}

} // namespace qxbench
