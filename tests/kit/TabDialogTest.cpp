// The tabbed dialog: its sheet takes over the template's tab control, creates the pages and
// their tabs, switches pages by tab and keyboard, lets a page refuse to be left, and applies the
// pages on OK only.
#include "kit/controls/CTabDlg.h"
#include "kit/dialog/MyTabWndEx.h"
#include "tests/kit/dialog_resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr UINT kRunChecks = WM_APP + 21;
constexpr const wchar_t* kLongTitle = L"A page whose title is longer than any tab shows";

class TestPage : public CPropertyPage
{
public:
    TestPage(const wchar_t* title, std::vector<std::wstring>& applied)
        : CPropertyPage(IDD_TEST_TAB_PAGE), title_(title), applied_(applied)
    {
        m_psp.pszTitle = title_.c_str();
        m_psp.dwFlags |= PSP_USETITLE;
    }

    bool refuseLeave = false;

    BOOL OnKillActive() override { return refuseLeave ? FALSE : CPropertyPage::OnKillActive(); }
    void OnOK() override { applied_.push_back(title_); }
    // Hosted by a tab sheet, the page leaves keyboard navigation to it.
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }

private:
    std::wstring title_;
    std::vector<std::wstring>& applied_;
};

// Runs its checks once it is up, then ends with endCommand.
class TabProbe : public CTabDlg
{
public:
    TabProbe() : CTabDlg(IDD_TEST_TAB_DIALOG, IDC_TEST_TAB, nullptr) {}

    std::function<void(TabProbe&)> whileOpen;
    UINT endCommand = IDCANCEL;

    BOOL OnInitDialog() override
    {
        CTabDlg::OnInitDialog();
        PostMessage(kRunChecks);
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRunChecks)
        {
            ShowWindow(SW_SHOW);
            if (whileOpen)
                whileOpen(*this);
            PostMessage(WM_COMMAND, endCommand);
            return 0;
        }
        return CTabDlg::WindowProc(message, wParam, lParam);
    }

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    HWND PageItem(int page, int id) const { return ::GetDlgItem(sheet.GetPage(page)->m_hWnd, id); }

    // A key as the modal loop hands it on, with Ctrl and Shift held as given.
    void Press(WORD key, bool ctrl = false, bool shift = false)
    {
        BYTE state[256] = {};
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        ::SetKeyboardState(state);
        MSG msg{};
        msg.hwnd = ::GetFocus() ? ::GetFocus() : sheet.m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        if (!CWnd::WalkPreTranslateTree(m_hWnd, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        BYTE released[256] = {};
        ::SetKeyboardState(released);
    }

    // The user clicks a tab.
    void ClickTab(int index)
    {
        sheet.SetCurSel(index);
        NMHDR change{sheet.m_hWnd, static_cast<UINT_PTR>(IDC_TEST_TAB), static_cast<UINT>(TCN_SELCHANGE)};
        SendMessage(WM_NOTIFY, IDC_TEST_TAB, reinterpret_cast<LPARAM>(&change));
    }
};

std::wstring TabText(const CTabSheet& sheet, int index)
{
    wchar_t text[80] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = ARRAYSIZE(text);
    sheet.GetItem(index, &item);
    return text;
}

class TabDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const wchar_t* title : {L"General", L"Advanced", kLongTitle})
        {
            pages.push_back(std::make_unique<TestPage>(title, applied));
            dialog.pages.AddTail(pages.back().get());
        }
    }

    std::vector<std::wstring> applied;
    std::vector<std::unique_ptr<TestPage>> pages;
    TabProbe dialog;
};

} // namespace

TEST_F(TabDialog, OpensOnTheChosenPageAndCancelRemembersItWithoutApplying)
{
    dialog.activePageIndex = 1;
    dialog.whileOpen = [&](TabProbe& d) {
        EXPECT_EQ(d.sheet.m_hWnd, d.Item(IDC_TEST_TAB));
        ASSERT_EQ(d.sheet.GetItemCount(), 3);
        EXPECT_EQ(TabText(d.sheet, 0), L"General");
        EXPECT_EQ(TabText(d.sheet, 2), std::wstring(kLongTitle).substr(0, 39));
        EXPECT_EQ(d.sheet.GetCurSel(), 1);
        EXPECT_EQ(d.sheet.GetActivePage(), pages[1].get());
        for (int i = 0; i < 3; ++i)
        {
            CWnd* page = d.sheet.GetPage(i);
            EXPECT_EQ(::GetParent(page->m_hWnd), d.sheet.m_hWnd);
            EXPECT_EQ(page->GetStyle() & WS_CAPTION, 0u);
            EXPECT_EQ(page->GetStyle() & DS_CONTROL, static_cast<DWORD>(DS_CONTROL));
            EXPECT_EQ((page->GetStyle() & WS_VISIBLE) != 0, i == 1) << "page " << i;
        }
        // The tab control is also handed to the core library's wrapper.
        ASSERT_GE(d.GetWrapperCount(), 1);
        EXPECT_EQ(typeid(*d.GetWrapper(0)), typeid(MyTabWndEx));
        d.sheet.SetActivePage(2);
        EXPECT_FALSE(pages[1]->IsWindowVisible());
        EXPECT_FALSE(pages[1]->IsWindowEnabled());
        EXPECT_TRUE(pages[2]->IsWindowVisible());
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.activePageIndex, 2);
    EXPECT_TRUE(dialog.pages.IsEmpty());
    EXPECT_TRUE(applied.empty());
}

TEST_F(TabDialog, CtrlKeysCycleThroughThePages)
{
    struct Case
    {
        int from;
        WORD key;
        bool shift;
        int to;
    };
    const Case cases[] = {
        {2, VK_TAB, false, 0}, {0, VK_TAB, true, 2}, {0, VK_PRIOR, false, 2},
        {2, VK_NEXT, false, 0}, {0, VK_TAB, false, 1},
    };
    dialog.whileOpen = [&](TabProbe& d) {
        for (const Case& c : cases)
        {
            ASSERT_TRUE(d.sheet.SetActivePage(c.from));
            d.Press(c.key, true, c.shift);
            EXPECT_EQ(d.sheet.GetActiveIndex(), c.to) << "from " << c.from << " key " << c.key;
            EXPECT_EQ(d.sheet.GetCurSel(), c.to) << "from " << c.from << " key " << c.key;
        }
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(TabDialog, PageThatRefusesToBeLeftKeepsItsTabUntilItLetsGo)
{
    dialog.endCommand = IDOK;
    dialog.whileOpen = [&](TabProbe& d) {
        pages[0]->refuseLeave = true;
        d.ClickTab(1);
        EXPECT_EQ(d.sheet.GetActiveIndex(), 0);
        EXPECT_EQ(d.sheet.GetCurSel(), 0);
        d.Press(VK_TAB, true);
        EXPECT_EQ(d.sheet.GetActiveIndex(), 0);
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(::IsWindow(d.m_hWnd));
        EXPECT_TRUE(applied.empty());

        pages[0]->refuseLeave = false;
        d.ClickTab(1);
        EXPECT_EQ(d.sheet.GetActiveIndex(), 1);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Every page is applied, the shown one last.
    EXPECT_EQ(applied, (std::vector<std::wstring>{L"General", kLongTitle, L"Advanced"}));
    EXPECT_EQ(dialog.activePageIndex, 1);
    EXPECT_TRUE(dialog.pages.IsEmpty());
}

TEST_F(TabDialog, TabLeavesThePageForTheNextControlAndShiftTabComesBack)
{
    dialog.whileOpen = [&](TabProbe& d) {
        HWND first = d.PageItem(0, IDC_TEST_PAGE_FIRST);
        HWND last = d.PageItem(0, IDC_TEST_PAGE_LAST);

        ::SetFocus(last);
        d.Press(VK_TAB);
        EXPECT_EQ(::GetFocus(), d.Item(IDC_TEST_AFTER_SHEET));

        // Shift+Tab there gives the sheet the focus, which passes it to the page's last control.
        d.Press(VK_TAB, false, true);
        EXPECT_EQ(::GetFocus(), last);

        ::SetFocus(d.sheet.m_hWnd);
        d.Press(VK_TAB);
        EXPECT_EQ(::GetFocus(), first);
        d.Press(VK_TAB, false, true);
        EXPECT_EQ(::GetFocus(), d.sheet.m_hWnd);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

int g_pageReleases = 0;

UINT CALLBACK CountPageRelease(HWND, UINT message, LPPROPSHEETPAGEW)
{
    if (message == PSPCB_RELEASE)
        ++g_pageReleases;
    return 1;
}

TEST_F(TabDialog, ClosingTheDialogReleasesThePageHandles)
{
    for (auto& page : pages)
    {
        page->m_psp.dwFlags |= PSP_USECALLBACK;
        page->m_psp.pfnCallback = CountPageRelease;
    }
    g_pageReleases = 0;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(g_pageReleases, 3);
}

TEST(TabSheetPages, RemovingThePagesMovesTheActivePage)
{
    std::vector<std::wstring> applied;
    TestPage a(L"A", applied), b(L"B", applied), c(L"C", applied);
    CTabSheet sheet;
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.GetPageIndex(nullptr), 0);
    for (TestPage* page : {&a, &b, &c})
        sheet.AddPage(page);
    EXPECT_EQ(sheet.GetActivePage(), &a);
    EXPECT_EQ(sheet.GetPageIndex(&c), 2);
    EXPECT_EQ(sheet.GetPage(3), nullptr);

    sheet.RemovePage(5);            // no such page
    EXPECT_EQ(sheet.GetPageCount(), 3);
    sheet.RemovePage(0);            // the active one: the page now at its index follows
    EXPECT_EQ(sheet.GetActivePage(), &b);
    sheet.RemovePage(1);            // not the active one
    EXPECT_EQ(sheet.GetActivePage(), &b);
    EXPECT_EQ(sheet.GetPageIndex(&c), -1);
    sheet.RemovePage(0);
    EXPECT_EQ(sheet.GetActivePage(), nullptr);
    EXPECT_EQ(sheet.GetPageCount(), 0);
}
