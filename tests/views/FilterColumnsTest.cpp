// The filters list's column headings in the languages whose headings are the longest: a column
// the settings give no width shows its whole heading.
#include <gtest/gtest.h>

#include <string>

#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/util/Lang.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/AdminViewFilters.h"

using viewtest::ConsoleFixture;

namespace {

class FilterColumns : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        ConsoleFixture::SetUp();
        ASSERT_NE(g_pViewFilters, nullptr);
        g_pMainFrame->SwitchView(kPaneFilters);
        Pump();
    }
    void TearDown() override
    {
        LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneFilters, nullptr);
    }

    // The columns made again, as the view makes them, in the language loaded.
    void RemakeColumns()
    {
        CListCtrl& list = g_pViewFilters->GetListCtrl();
        while (list.DeleteColumn(0))
            ;
        g_pViewFilters->SetupColumns();
    }
};

TEST_F(FilterColumns, EveryHeadingFitsItsColumnWhenNoWidthIsStored)
{
    for (const wchar_t* code : {L"DE", L"RU", L"FR", L"EN"}) {
        const LangInfo* language = FindLangByCode(code);
        ASSERT_NE(language, nullptr);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        RemakeColumns();
        HWND header = g_pViewFilters->GetListCtrl().GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        const int count = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        ASSERT_EQ(count, 8);
        HDC dc = ::GetDC(header);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(header, WM_GETFONT, 0, 0)));
        for (int column = 0; column < count; ++column) {
            wchar_t text[128] = {};
            HDITEMW item = {};
            item.mask = HDI_TEXT | HDI_WIDTH;
            item.pszText = text;
            item.cchTextMax = 128;
            ASSERT_TRUE(::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item)));
            SIZE size = {};
            ::GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
            // The header draws its text three edges in from either end of the item.
            EXPECT_GE(item.cxy, size.cx + 6 * ::GetSystemMetrics(SM_CXEDGE))
                << static_cast<char>(code[0]) << static_cast<char>(code[1]) << " column " << column;
        }
        ::SelectObject(dc, old);
        ::ReleaseDC(header, dc);
    }
}

}  // namespace
