// The main window's close with the real panes: the filters view keeps its column widths in the
// console options, the trusted and options views empty their lists; panes never shown (their
// lists not made yet) take the close as well.
#include <gtest/gtest.h>

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "tests/views/ViewTestSupport.h"
#include "views/filters/AdminViewFilters.h"
#include "views/options/AdminViewOptions.h"
#include "views/trusted/AdminViewTrusted.h"

namespace {

class ViewsClose : public viewtest::ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
        UseTrustedPane(true);
        SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
        ConsoleFixture::SetUp();
        ASSERT_NE(g_pViewFilters, nullptr);
    }
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneFilters, nullptr);
        UseTrustedPane(false);
        SetPaneViewClass(kPaneOptions, nullptr);
    }

    void Show(int pane)
    {
        g_pMainFrame->SwitchView(pane);
        Pump();
    }
};

TEST_F(ViewsClose, FiltersKeepTheirWidthsAndTheListsEmpty)
{
    Show(kPaneFilters);
    Show(kPaneTrusted);
    Show(kPaneOptions);
    CListCtrl& filters = g_pViewFilters->GetListCtrl();
    ASSERT_GT(filters.GetItemCount(), 0) << "the predefined filters";
    ASSERT_GT(g_pViewTrusted->GetList().GetItemCount(), 0) << "the default trusted entries";
    ASSERT_GT(g_pViewOptions->GetList().GetItemCount(), 0);
    filters.SetColumnWidth(2, 123);
    filters.SetColumnWidth(7, 45);
    int widths[8] = {};
    for (int column = 0; column < 8; ++column)
        widths[column] = filters.GetColumnWidth(column);

    g_pMainFrame->ResetOnClose();

    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(app->uiOptions.filterColumnWidths[column], widths[column]) << column;
    EXPECT_EQ(app->uiOptions.filterColumnWidths[2], 123);
    EXPECT_EQ(g_pViewTrusted->GetList().GetItemCount(), 0);
    EXPECT_EQ(g_pViewOptions->GetList().GetItemCount(), 0);
    EXPECT_GT(filters.GetItemCount(), 0) << "the filter rows stay until the views go";
}

TEST_F(ViewsClose, PanesNeverShownTakeTheClose)
{
    g_pMainFrame->ResetOnClose();
    EXPECT_EQ(g_pViewTrusted, nullptr) << "the trusted pane is made by its first show only";
    EXPECT_EQ(g_pViewOptions, nullptr) << "the options pane is made by its first show only";
}

}  // namespace
