// The folder tree read once: every answer a pass asks of it is the one the tree control gives,
// for the whole tree and for a branch, and the compile's held reading leaves the tree's state
// as the control's own walk leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeSnapshot.h"

using viewtest::ConsoleFixture;

namespace {

class FolderTreeSnapshotTest : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        // Folders and files the disk lacks, with short names, nested below C: and on a share.
        struct Made
        {
            const wchar_t* path;
            const wchar_t* altPath;
            BOOL isFolder;
        };
        const Made made[] = {
            {L"C:\\Snap Area\\Inner\\note.doc", L"C:\\SNAPAR~1\\INNER~1\\NOTE~1.DOC", FALSE},
            {L"C:\\Snap Area\\Inner\\Deep\\last.txt", nullptr, FALSE},
            {L"C:\\Snap Area\\Other", nullptr, TRUE},
            {L"\\\\server\\share\\Team\\plan.txt", nullptr, FALSE},
        };
        for (const Made& m : made)
            ASSERT_NE(InsertPathIntoTree(Tree(), m.path, m.altPath, m.isFolder), nullptr) << m.path;
    }

    // Every item of the branch, in the control's own order.
    std::vector<HTREEITEM> Items(HTREEITEM top)
    {
        std::vector<HTREEITEM> items{top};
        for (size_t i = 0; i < items.size(); ++i)
            for (HTREEITEM child = Tree().GetChildItem(items[i]); child != nullptr;
                 child = Tree().GetNextSiblingItem(child))
                items.push_back(child);
        return items;
    }

    // The snapshot of top's branch gives, for every item, what the control gives.
    void ExpectSameAsControl(HTREEITEM top)
    {
        const FolderTreeSnapshot snapshot(Tree(), top, true);
        const TreeCtrlWalk control(Tree());
        const HTREEITEM branchTop = top != nullptr ? top : Tree().GetRootItem();
        EXPECT_EQ(snapshot.Root(), control.Root());
        EXPECT_EQ(snapshot.Nodes().size(), Items(branchTop).size());
        for (size_t i = 0; i < snapshot.Nodes().size(); ++i)
        {
            const HTREEITEM item = snapshot.Nodes()[i].item;
            wchar_t expected[260], actual[260];
            EXPECT_EQ(snapshot.GetPath(item), control.GetPath(item));
            control.GetKey(item, expected, 260);
            snapshot.GetKey(item, actual, 260);
            EXPECT_STREQ(actual, expected);
            GetTreeItemName(Tree(), item, expected);
            snapshot.GetName(static_cast<int>(i), actual);
            EXPECT_STREQ(actual, expected);
            EXPECT_EQ(snapshot.Record(item), control.Record(item)) << expected;
            EXPECT_EQ(snapshot.Parent(item), control.Parent(item)) << expected;
            EXPECT_EQ(snapshot.FirstChild(item), control.FirstChild(item)) << expected;
            // The branch ends at its top: the top's siblings are not in it.
            EXPECT_EQ(snapshot.NextSibling(item), item == branchTop ? nullptr : control.NextSibling(item))
                << expected;
        }
    }
};

}  // namespace

TEST_F(FolderTreeSnapshotTest, GivesWhatTheControlGivesForTheTreeAndForABranch)
{
    ExpectSameAsControl(nullptr);
    ExpectSameAsControl(FindTreeItemByPath(Tree(), L"C:\\Snap Area\\Inner", FALSE));
    ExpectSameAsControl(FindTreeItemByPath(Tree(), L"\\\\server\\share", FALSE));
    // An item it does not hold has no answers.
    const FolderTreeSnapshot branch(Tree(), FindTreeItemByPath(Tree(), L"C:\\Snap Area\\Other", FALSE));
    const HTREEITEM outside = FindTreeItemByPath(Tree(), L"C:\\Snap Area\\Inner", FALSE);
    EXPECT_EQ(branch.Record(outside), nullptr);
    EXPECT_EQ(branch.FirstChild(outside), nullptr);
}

TEST_F(FolderTreeSnapshotTest, LevelsOnAHeldReadingAreStoredForEachUserAndShownForTheLastWhenTheHoldEnds)
{
    const HTREEITEM deep = FindTreeItemByPath(Tree(), L"C:\\Snap Area\\Inner\\Deep", FALSE);
    const HTREEITEM last = FindTreeItemByPath(Tree(), L"C:\\Snap Area\\Inner\\Deep\\last.txt", FALSE);
    ASSERT_NE(last, nullptr);
    GetTreeItemRecord(Tree(), deep)->SetLevels(3, 3, 0);
    GetTreeItemRecord(Tree(), last)->SetLevels(5, 2, 0);
    auto stateImage = [&](HTREEITEM item) { return (Tree().GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) & 0xF; };

    view->ComputeEffectiveLevels(3);
    EXPECT_EQ(stateImage(last), 3u);

    // As a compile goes from user to user: each user's levels are stored for the sections to
    // read, while the tree goes on showing what it showed.
    view->HoldTreeForImage(TRUE);
    const struct
    {
        WORD user;
        BYTE deepAccess, lastAccess;
    } turns[] = {{5, 1, 2}, {3, 3, 3}, {0, 1, 1}};
    for (const auto& turn : turns)
    {
        view->ComputeEffectiveLevels(turn.user);
        EXPECT_EQ(GetTreeItemRecord(Tree(), deep)->effAccess, turn.deepAccess) << "user " << turn.user;
        EXPECT_EQ(GetTreeItemRecord(Tree(), last)->effAccess, turn.lastAccess) << "user " << turn.user;
        EXPECT_EQ(stateImage(deep), 3u) << "user " << turn.user;
        EXPECT_EQ(stateImage(last), 3u) << "user " << turn.user;
    }
    // The end of the hold shows the last user's levels everywhere.
    view->HoldTreeForImage(FALSE);
    EXPECT_EQ(stateImage(deep), 1u);
    EXPECT_EQ(stateImage(last), 1u);

    view->ComputeEffectiveLevels(3);
    EXPECT_EQ(stateImage(last), 3u);
    EXPECT_EQ(Tree().GetItemState(deep, TVIS_BOLD) & TVIS_BOLD, static_cast<UINT>(TVIS_BOLD));
}
