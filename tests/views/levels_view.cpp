// Effective levels in the folder tree view: what the tree shows after they are computed, and
// the recomputation of a changed branch from its parent.
#include <gtest/gtest.h>

#include <memory>

#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"

using viewtest::ConsoleFixture;

namespace {

class ViewLevels : public ConsoleFixture
{
protected:
    UINT StateImage(HTREEITEM item) { return (Tree().GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12; }
    bool Bold(HTREEITEM item) { return (Tree().GetItemState(item, TVIS_BOLD) & TVIS_BOLD) != 0; }
    FolderItemData& Rec(HTREEITEM item) { return *GetTreeItemRecord(Tree(), item); }
};

}  // namespace

TEST_F(ViewLevels, ComputedLevelsShowAsStateImageAndBold)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM locked = InsertPathIntoTree(tree, L"Q:\\Locked", nullptr, TRUE);
    const HTREEITEM inside = InsertPathIntoTree(tree, L"Q:\\Locked\\Inside", nullptr, TRUE);
    const HTREEITEM closed = InsertPathIntoTree(tree, L"Q:\\Closed", nullptr, TRUE);
    const HTREEITEM onlyUser = InsertPathIntoTree(tree, L"Q:\\OnlyUser", nullptr, TRUE);
    ASSERT_TRUE(locked && inside && closed && onlyUser);
    Rec(locked).passwords = std::make_unique<FolderPasswordList>();
    Rec(locked).SetLevels(0, 2, 0);
    Rec(closed).SetLevels(0, 3, 3);
    Rec(onlyUser).SetLevels(4, 0, 3);

    view->ComputeEffectiveLevels(0);
    struct Expect
    {
        HTREEITEM item;
        UINT stateImage;
        bool bold;
    };
    const Expect expected[] = {
        {tree.GetRootItem(), 0, false},
        {locked, 2 + 3, true},     // read-only, with passwords
        {inside, 2, false},        // inherited: not bold
        {closed, 3, true},
        {onlyUser, 1, true},       // settings of another user still make it bold
    };
    for (const Expect& e : expected)
    {
        EXPECT_EQ(StateImage(e.item), e.stateImage) << Rec(e.item).GetName();
        EXPECT_EQ(Bold(e.item), e.bold) << Rec(e.item).GetName();
    }
    view->ComputeEffectiveLevels(4);
    EXPECT_EQ(Rec(onlyUser).effVisibility, 3);
    EXPECT_EQ(Rec(closed).effAccess, 3);
}

TEST_F(ViewLevels, BranchIsRecomputedFromItsParentsStoredLevels)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM parent = InsertPathIntoTree(tree, L"Q:\\Parent", nullptr, TRUE);
    const HTREEITEM child = InsertPathIntoTree(tree, L"Q:\\Parent\\Child", nullptr, TRUE);
    const HTREEITEM grandchild = InsertPathIntoTree(tree, L"Q:\\Parent\\Child\\Grandchild", nullptr, TRUE);
    ASSERT_TRUE(parent && child && grandchild);
    Rec(parent).SetLevels(0, 2, 2);
    view->ComputeEffectiveLevels(0);
    EXPECT_EQ(Rec(grandchild).effVisibility, 3);

    // A change on the child: only its branch is computed, from the parent's stored levels,
    // empty handed on as hidden.
    Rec(child).SetLevels(0, 3, 0);
    Rec(parent).SetEffectiveLevels(1, 2);
    RecomputeFromParent(*view, child, 0);
    EXPECT_EQ(Rec(child).effAccess, 3);
    EXPECT_EQ(Rec(child).effVisibility, 3);
    EXPECT_EQ(Rec(grandchild).effAccess, 3);
    EXPECT_EQ(StateImage(grandchild), 3u);
    EXPECT_EQ(Rec(parent).effAccess, 1) << "the parent is not computed again";

    // Without an item the whole tree is computed.
    RecomputeFromParent(*view, nullptr, 0);
    EXPECT_EQ(Rec(parent).effAccess, 2);
}
