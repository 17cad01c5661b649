// What an item dropped on the main frame does in each pane.
#include "app/frame/DroppedItems.h"
#include "app/frame/PaneViews.h"

#include <gtest/gtest.h>

TEST(FrameDroppedItems, DecisionByPaneAndKind)
{
    struct Case {
        int count, pane;
        bool file, folder;
        DropAction action;
        UINT pages;
    } cases[] = {
        {0, kPaneLocked, false, false, DropAction::Nothing, 0},
        {2, kPaneTrusted, true, false, DropAction::TooMany, 0},
        {1, kPaneLocked, false, true, DropAction::RunWizard, 193},
        {1, kPaneLocked, true, false, DropAction::RunWizard, 255},
        {1, kPaneRestricted, false, true, DropAction::RunWizard, 29},
        {1, kPaneRestricted, true, false, DropAction::RunWizard, 29},
        {1, kPaneTrusted, true, false, DropAction::AddTrustedProgram, 0},
        {1, kPaneTrusted, false, true, DropAction::RunWizard, 255},
        {1, kPaneFolders, false, true, DropAction::RunWizard, 255},
        {1, kPaneOptions, false, false, DropAction::RunWizard, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << ", pane " << c.pane << ", file " << c.file);
        const DropDecision decision = DecideDrop(c.count, c.pane, c.file, c.folder);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.pages, c.pages);
    }
}
