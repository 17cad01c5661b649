// The tree the folder view keeps beside its control: after every kind of change the console
// makes to the control, the mirror gives what a reading of the control gives, and where it
// cannot follow a change the passes read the control until the tree is empty again.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/FolderTreeSnapshot.h"

using viewtest::ConsoleFixture;

namespace {

class FolderTreeMirrorTest : public ConsoleFixture
{
protected:
    // Item for item, the mirror's reading is the control's: place, record, state and name.
    void ExpectMirrorIsTheControl(const char* after)
    {
        SCOPED_TRACE(after);
        ASSERT_TRUE(view->GetTreeMirror().InStep());
        const FolderTreeSnapshot control(Tree(), nullptr, true);
        const FolderTreeSnapshot mirror(view->GetTreeMirror(), nullptr, true);
        ASSERT_EQ(mirror.Nodes().size(), control.Nodes().size());
        EXPECT_EQ(view->GetTreeMirror().Count(), static_cast<size_t>(Tree().GetCount()));
        for (size_t i = 0; i < control.Nodes().size(); ++i)
        {
            const FolderTreeSnapshot::Node& want = control.Nodes()[i];
            const FolderTreeSnapshot::Node& got = mirror.Nodes()[i];
            wchar_t wantName[kTreePathSize], gotName[kTreePathSize];
            control.GetName(static_cast<int>(i), wantName);
            mirror.GetName(static_cast<int>(i), gotName);
            EXPECT_STREQ(gotName, wantName);
            EXPECT_EQ(got.item, want.item) << wantName;
            EXPECT_EQ(got.record, want.record) << wantName;
            EXPECT_EQ(got.parent, want.parent) << wantName;
            EXPECT_EQ(got.firstChild, want.firstChild) << wantName;
            EXPECT_EQ(got.nextSibling, want.nextSibling) << wantName;
            EXPECT_EQ(got.state, want.state) << wantName;
        }
    }

    HTREEITEM Item(const wchar_t* path) { return FindTreeItemByPath(Tree(), path, FALSE); }
};

}  // namespace

TEST_F(FolderTreeMirrorTest, FollowsEveryChangeTheConsoleMakesToTheControl)
{
    ExpectMirrorIsTheControl("a new configuration's tree");

    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"paths placed below a drive and on a share",
         [&] {
             ASSERT_NE(InsertPathIntoTree(Tree(), L"C:\\Mirror Area\\Inner\\note.doc", nullptr, FALSE), nullptr);
             ASSERT_NE(InsertPathIntoTree(Tree(), L"C:\\Mirror Area\\Alpha", nullptr, TRUE), nullptr);
             ASSERT_NE(InsertPathIntoTree(Tree(), L"\\\\server\\share\\Team\\plan.txt", nullptr, FALSE), nullptr);
         }},
        {"items put first, after a sibling and in sorted order",
         [&] {
             const HTREEITEM area = Item(L"C:\\Mirror Area");
             const HTREEITEM inner = Item(L"C:\\Mirror Area\\Inner");
             ASSERT_NE(InsertChildItem(Tree(), area, TVI_FIRST, L"First", nullptr, FALSE, nullptr), nullptr);
             ASSERT_NE(InsertChildItem(Tree(), area, inner, L"After Inner", nullptr, FALSE, nullptr), nullptr);
             ASSERT_NE(InsertChildItem(Tree(), area, TVI_SORT, L"Beta", nullptr, FALSE, nullptr), nullptr);
         }},
        {"a folder of the disk expanded", [&] { Tree().Expand(Item(L"C:\\windows"), TVE_EXPAND); }},
        {"children sorted", [&] { Tree().SortChildren(Item(L"C:\\Mirror Area")); }},
        {"a label and a record changed",
         [&] {
             const HTREEITEM alpha = Item(L"C:\\Mirror Area\\Alpha");
             GetTreeItemRecord(Tree(), alpha)->SetName(L"Gamma");
             Tree().SetItemText(alpha, L"Gamma");
         }},
        {"levels shown",
         [&] {
             GetTreeItemRecord(Tree(), Item(L"C:\\Mirror Area\\Inner"))->SetLevels(0, 3, 0);
             view->ComputeEffectiveLevels(0);
         }},
        {"a branch deleted", [&] { Tree().DeleteItem(Item(L"C:\\Mirror Area\\Inner")); }},
        {"a level read again from the disk", [&] { view->ReloadChildren(Item(L"C:\\windows")); }},
        {"a new tree", [&] { view->ResetFolderTree(FALSE); }},
    };
    for (const auto& step : changes)
    {
        step.change();
        ExpectMirrorIsTheControl(step.what);
    }
}

TEST_F(FolderTreeMirrorTest, AChangeItCannotFollowSendsThePassesToTheControlUntilTheTreeIsEmpty)
{
    ASSERT_NE(InsertPathIntoTree(Tree(), L"C:\\Mirror Area\\Inner", nullptr, TRUE), nullptr);
    const HTREEITEM inner = Item(L"C:\\Mirror Area\\Inner");
    // A label set through the ANSI message: the mirror does not read ANSI text.
    char label[] = "Renamed";
    TVITEMA item = {};
    item.mask = TVIF_HANDLE | TVIF_TEXT;
    item.hItem = inner;
    item.pszText = label;
    ASSERT_TRUE(::SendMessageA(Tree().GetSafeHwnd(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_FALSE(view->GetTreeMirror().InStep());

    // The passes read the control: the save finds the new label.
    const std::unique_ptr<FolderTreeSnapshot> reading = view->ReadTree(nullptr, true);
    bool found = false;
    for (size_t i = 0; i < reading->Nodes().size(); ++i)
    {
        wchar_t name[kTreePathSize];
        reading->GetName(static_cast<int>(i), name);
        found = found || (reading->Nodes()[i].item == inner && std::wstring(name) == L"Renamed");
    }
    EXPECT_TRUE(found);

    // A new tree starts from empty, which the mirror follows again.
    view->ResetFolderTree(FALSE);
    ExpectMirrorIsTheControl("the tree emptied and made again");
}
