// The walks over a whole open branch of the folder tree, reached as an administrator reaches
// them: the keypad's expand-all, "Expand/Compact the tree", the switch to a list pane and "Apply
// changes". Under Wine each message to the tree control looks its item up among all items, so
// what these count is what the control is asked.
#include <gtest/gtest.h>

#include <string>
#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Options.h"
#include "res/resource.h"
#include "tests/common/Growth.h"
#include "tests/common/MessageCount.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/locked/AdminViewLocked.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

class FolderBranchWalk : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        SetPaneViewClass(kPaneLocked, RUNTIME_CLASS(CAdminViewLocked));
        SetPaneViewClass(kPaneRestricted, RUNTIME_CLASS(CAdminViewLocked));
        ConsoleFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The configured folders of these tests are not on the disk: kept without a question.
        app->uiOptions.SetAll(app->uiOptions.GetAll() | kAppOptKeepMissing);
        g_pMainFrame->ShowWindow(SW_SHOW);
        Command(ID_VIEW_FOLDERS);
    }

    void TearDown() override
    {
        ConsoleFixture::TearDown();
        SetPaneViewClass(kPaneLocked, nullptr);
        SetPaneViewClass(kPaneRestricted, nullptr);
    }

    // A command through the main frame's routing, and what it posted.
    void Command(UINT id)
    {
        g_pMainFrame->SendMessage(WM_COMMAND, id);
        Pump();
    }

    // A key as the message loop hands it on: through the windows' translation first.
    void PressKey(HWND window, UINT key)
    {
        MSG msg = {window, WM_KEYDOWN, key, 1};
        if (!AfxGetApp()->PreTranslateMessage(&msg))
            ::DispatchMessageW(&msg);
        Pump();
    }

    // The scratch folder's chain of items in a configuration's folder section.
    XmlTree* ScratchList(QXTree& tree)
    {
        XmlTree* list = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
        std::wstring path = scratch.Path();
        for (size_t start = 0;;)
        {
            const size_t end = path.find(L'\\', start);
            const std::wstring part = path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
            list = list->AddSubTree(QXTree::AddFolderItem(list, part.c_str(), nullptr, 0, L"0,0"));
            if (end == std::wstring::npos)
                return list;
            start = end + 1;
        }
    }

    HTREEITEM ScratchItem() { return FindTreeItemByPath(Tree(), scratch.Path().c_str(), FALSE); }

    bool Expanded(HTREEITEM item) { return (Tree().GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }

    // Every item below top that has children, and whether each of them is expanded.
    void ExpectWholeBranchOpen(HTREEITEM top, int* folders)
    {
        for (HTREEITEM child = Tree().GetChildItem(top); child != nullptr; child = Tree().GetNextSiblingItem(child))
        {
            if (Tree().GetChildItem(child) == nullptr)
                continue;
            ++*folders;
            EXPECT_TRUE(Expanded(child)) << Tree().GetItemText(child).GetString();
            ExpectWholeBranchOpen(child, folders);
        }
    }

    ScratchFolder scratch;
};

}  // namespace

// The keypad's "*" opens the selected folder's whole branch as the control's own expand-all does,
// reading each level from the disk, but the tree is drawn once at the end: the control's own
// opened and drew the tree again at every folder.
TEST_F(FolderBranchWalk, KeypadStarOpensTheWholeBranchAndDrawsTheTreeOnce)
{
    for (const wchar_t* sub : {L"A", L"B", L"C"})
        for (const wchar_t* inner : {L"x", L"y", L"z"})
            scratch.MakeFolder((std::wstring(sub) + L"\\" + inner + L"\\deep").c_str());
    const HTREEITEM top = FindTreeItemByPath(Tree(), scratch.Path().c_str(), TRUE);
    ASSERT_NE(top, nullptr);
    Tree().SelectItem(top);
    Pump();
    ASSERT_TRUE(::IsWindowVisible(Tree().GetSafeHwnd()));

    const qx::test::MessageCount paints(Tree().GetSafeHwnd(), WM_PAINT);
    PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
    int folders = 0;
    EXPECT_TRUE(Expanded(top));
    ExpectWholeBranchOpen(top, &folders);
    EXPECT_EQ(folders, 12) << "A, B, C and their x, y, z, read from the disk";
    EXPECT_EQ(Tree().GetSelectedItem(), top);
    EXPECT_LE(paints.Count(), 2u) << "one drawing for the whole branch";
}

// "Expand/Compact the tree" on a deep branch that leads to one protected folder, with an
// unprotected folder of ten beside the way at every level, met first: which branches hold
// something is decided once for the whole tree, not asked again below each item, so what the
// control is asked grows with the items, not with the items times their depth.
TEST_F(FolderBranchWalk, CompactWalkAsksTheTreeInProportionToTheItems)
{
    auto compact = [&](int depth) -> std::uint64_t {
        QXTree tree;
        XmlTree* list = ScratchList(tree);
        for (int level = 0; level < depth; ++level)
        {
            XmlTree* beside = list->AddSubTree(QXTree::AddFolderItem(list, L"a", nullptr, 0, L"0,0"));
            for (int i = 0; i < 10; ++i)
                QXTree::AddFolderItem(beside, (L"a" + std::to_wstring(i)).c_str(), nullptr, 0, L"0,0");
            list = list->AddSubTree(
                QXTree::AddFolderItem(list, L"d", nullptr, 0, level + 1 == depth ? L"3,3" : L"0,0"));
        }
        view->LoadFromTree(&tree);
        view->ExpandBranch(ScratchItem());
        const qx::test::MessageCount messages(Tree().GetSafeHwnd());
        Command(ID_EXPAND_COMPACT);
        return messages.Count();
    };
    // Eight times as deep: a walk below each item gives about 8.
    EXPECT_LT(qx::test::PerItemGrowth(10, 80, compact), 2.0);

    // The way to the protected folder is open, the folders beside it closed.
    HTREEITEM at = ScratchItem();
    ASSERT_NE(at, nullptr);
    for (int level = 0; level < 79; ++level)
    {
        const HTREEITEM beside = Tree().GetChildItem(at);
        ASSERT_NE(beside, nullptr);
        EXPECT_FALSE(Expanded(beside)) << "level " << level;
        at = Tree().GetNextSiblingItem(beside);
        ASSERT_NE(at, nullptr);
        EXPECT_TRUE(Expanded(at)) << "level " << level;
    }
}

// The restricted items' list is built from one reading of the tree: the control is not asked for
// each item's children, record and path.
TEST_F(FolderBranchWalk, RestrictedListIsBuiltWithoutAskingTheTreeItemByItem)
{
    QXTree tree;
    XmlTree* list = ScratchList(tree);
    constexpr int kFolders = 2000;
    for (int i = 0; i < kFolders; ++i)
        QXTree::AddFolderItem(list, (L"f" + std::to_wstring(i)).c_str(), nullptr, 0, i % 10 == 0 ? L"3,3" : L"0,0");
    view->LoadFromTree(&tree);

    const qx::test::MessageCount messages(Tree().GetSafeHwnd());
    Command(ID_VIEW_RESTRICTED);
    EXPECT_LT(messages.Count(), 50u);
    ASSERT_NE(g_pViewRestricted, nullptr);
    EXPECT_EQ(g_pViewRestricted->GetRowCount(), kFolders / 10 + 1) << "each restricted folder, and the closing row";
}

// "Apply changes" with the whole branch open: the file is written, and the title and the Apply
// button say that nothing is pending any more, from the end of the save on: the compile that
// the save posts may take long, and the title does not claim a change pending meanwhile.
TEST_F(FolderBranchWalk, ApplyWithTheWholeBranchOpenLeavesNothingPending)
{
    for (const wchar_t* sub : {L"A\\x", L"A\\y", L"B\\x"})
        scratch.MakeFolder(sub);
    const HTREEITEM top = FindTreeItemByPath(Tree(), scratch.Path().c_str(), TRUE);
    ASSERT_NE(top, nullptr);
    Tree().SelectItem(top);
    PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
    Command(ID_TOGGLE_READONLY);
    const std::wstring file = scratch.Sub(L"Quorvex.QX");
    g_pDocument->SetPathName(file.c_str(), FALSE);
    app->SetCurrentPath(file.c_str());
    ASSERT_TRUE(g_pDocument->IsModified());
    app->PumpIdle();
    auto title = [] {
        wchar_t text[128] = {};
        ::GetWindowTextW(g_pMainFrame->GetSafeHwnd(), text, 128);
        return std::wstring(text);
    };
    // The toolbar's button as it shows.
    auto applyEnabled = [] {
        return ::SendMessageW(g_pMainFrame->mainToolBar.GetSafeHwnd(), TB_ISBUTTONENABLED, ID_APPLY_CHANGES, 0) != 0;
    };
    ASSERT_EQ(title(), L"Quorvex *");
    ASSERT_TRUE(applyEnabled());

    // The save itself, the compile it posts still waiting.
    g_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(g_pDocument->IsModified());
    EXPECT_EQ(title(), L"Quorvex") << "before the compile";
    EXPECT_FALSE(applyEnabled()) << "before the compile";

    Pump();
    app->PumpIdle();
    EXPECT_EQ(title(), L"Quorvex") << "after the compile";
    EXPECT_FALSE(applyEnabled()) << "after the compile";
}
