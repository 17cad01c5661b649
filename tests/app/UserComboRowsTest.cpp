// The user bar's combo box: its rows have a margin, so the last one keeps clear of the list's
// border, and each row is drawn in the system's colours for its state.
#include "app/frame/UserComboRows.h"
#include "app/frame/UserListBar.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/util/Lang.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int FontHeight(HWND window)
{
    HDC dc = ::GetDC(window);
    HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return metrics.tmHeight;
}

TEST(UserComboRows, TheLastRowsTextKeepsItsMarginAboveTheListsBorder)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"rows", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500)));
    {
        CUserListBar bar;
        ASSERT_TRUE(bar.CreateOn(frame));
        CComboBox* combo = bar.GetCombo();
        for (const wchar_t* name : {GetLangString(40109), L"CORP\\alice", L"CORP\\bob"})
            combo->AddString(name);
        combo->SetCurSel(0);
        frame->ShowWindow(SW_SHOW);
        combo->ShowDropDown(TRUE);

        COMBOBOXINFO info{sizeof info};
        ASSERT_TRUE(combo->GetComboBoxInfo(&info));
        RECT list{};
        ::GetClientRect(info.hwndList, &list);
        const int last = combo->GetCount() - 1;
        RECT row{};
        ASSERT_NE(::SendMessageW(info.hwndList, LB_GETITEMRECT, last, reinterpret_cast<LPARAM>(&row)), LB_ERR);
        const int font = FontHeight(combo->m_hWnd);
        const int rowHeight = row.bottom - row.top;
        // The text sits in the middle of its row: what lies under it, to the border, is the margin.
        const int textBottom = row.top + (rowHeight + font) / 2;
        EXPECT_GE(rowHeight, font + 2 * user_combo_rows::kMarginPixels) << "font " << font;
        EXPECT_GE(list.bottom - textBottom, user_combo_rows::kMarginPixels)
            << "rows of " << rowHeight << " px in a list of " << list.bottom << " px";
        EXPECT_GE(list.bottom, row.bottom) << "the last row shows whole";
        combo->ShowDropDown(FALSE);
    }
    frame->DestroyWindow();
}

// The device column of the right-most pixel of the text colour in the combo box's selection field,
// as it is on the screen; -1 when there is none.
int RightmostTextColumn(HWND combo)
{
    RECT client{};
    ::GetClientRect(combo, &client);
    HDC dc = ::GetDC(combo);
    ::SetLayout(dc, 0);
    const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
    int rightmost = -1;
    for (int x = 0; x < client.right; ++x)
        for (int y = 3; y < client.bottom - 3; ++y)
            if (::GetPixel(dc, x, y) == text)
                rightmost = x;
    ::ReleaseDC(combo, dc);
    return rightmost;
}

TEST(UserComboRows, TheSelectionFieldShowsTheWholeDefaultEntryInARightToLeftLanguage)
{
    const LangInfo* arabic = FindLangByCode(L"AR");
    ASSERT_NE(arabic, nullptr);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), arabic->resId));
    LangSetupRTL();
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"rows", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500)));
    {
        CUserListBar bar;
        ASSERT_TRUE(bar.CreateOn(frame));
        CComboBox* combo = bar.GetCombo();
        ASSERT_TRUE(::GetWindowLongW(combo->m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) << "laid out as the console";
        combo->AddString(GetLangString(40109));
        combo->SetCurSel(0);
        frame->ShowWindow(SW_SHOW);
        ::RedrawWindow(combo->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client{};
        ::GetClientRect(combo->m_hWnd, &client);
        // Mirrored, the button is on the left and the text begins at the field's right edge: it
        // reaches past where the button would be in a combo box laid out left to right.
        EXPECT_GT(RightmostTextColumn(combo->m_hWnd), client.right - ::GetSystemMetrics(SM_CXVSCROLL))
            << "the start of the text is cut";
    }
    frame->DestroyWindow();
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    LangSetupRTL();
}

// A row drawn in a bitmap of its own: its background (inside a focus mark) and whether its text
// has pixels of the colour asked for.
struct DrawnRow {
    COLORREF background = CLR_INVALID;
    bool hasTextColour = false;
};

DrawnRow DrawInBitmap(HWND combo, UINT state, COLORREF textColour)
{
    constexpr int kWidth = 160;
    constexpr int kHeight = 20;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(combo, WM_GETFONT, 0, 0)));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.itemID = 1;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = combo;
    item.hDC = dc;
    item.rcItem = {0, 0, kWidth, kHeight};
    user_combo_rows::DrawRow(item, false);
    DrawnRow drawn;
    drawn.background = ::GetPixel(dc, kWidth - 4, kHeight / 2);
    for (int y = 0; y < kHeight && !drawn.hasTextColour; ++y)
        for (int x = 0; x < kWidth / 2 && !drawn.hasTextColour; ++x)
            drawn.hasTextColour = ::GetPixel(dc, x, y) == textColour;
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return drawn;
}

TEST(UserComboRows, ARowIsDrawnInTheSystemsColoursForItsState)
{
    HWND combo = ::CreateWindowExW(0, L"COMBOBOX", L"", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_POPUP,
                                   0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    ::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Default (all users)"));
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"CORP\\alice"));
    struct Case {
        const char* what;
        UINT state;
        int text;
        int background;
    };
    const Case cases[] = {
        {"plain", 0, COLOR_WINDOWTEXT, COLOR_WINDOW},
        {"selected", ODS_SELECTED, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT},
        {"selected with the focus", ODS_SELECTED | ODS_FOCUS, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT},
        {"disabled", ODS_DISABLED, COLOR_GRAYTEXT, COLOR_BTNFACE},
        {"disabled, still marked selected", ODS_DISABLED | ODS_SELECTED, COLOR_GRAYTEXT, COLOR_BTNFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawnRow drawn = DrawInBitmap(combo, c.state, ::GetSysColor(c.text));
        EXPECT_EQ(drawn.background, ::GetSysColor(c.background));
        EXPECT_TRUE(drawn.hasTextColour) << "the name is drawn in the state's text colour";
    }
    ::DestroyWindow(combo);
}

} // namespace
