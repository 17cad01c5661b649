// The walks over a whole open branch of the folder tree, reached as an administrator reaches
// them: the keypad's expand-all, "Expand/Compact the tree", the switch to a list pane and "Apply
// changes". Under Wine each message to the tree control looks its item up among all items, so
// what these count is what the control is asked.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdint>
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
#include "tests/common/HeldAppearTimer.h"
#include "tests/common/MessageCount.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/locked/AdminViewLocked.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

// What the tree control is made to do, as Wine's control does it: an item with children opened or
// closed has it number again the rows after it, shown or not, and a change to an item that shows
// has it measure every row shown again. Either weighs as many rows as the tree holds, any other
// message one.
class ControlWork
{
public:
    explicit ControlWork(HWND tree, HTREEITEM top = nullptr) : tree_(tree), top_(top)
    {
        ::SetWindowSubclass(tree_, Counting, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~ControlWork() { ::RemoveWindowSubclass(tree_, Counting, 1); }
    ControlWork(const ControlWork&) = delete;
    ControlWork& operator=(const ControlWork&) = delete;

    // The items with children below the top that the expanding message opened or closed.
    std::uint64_t ItemsSetByMessage() const { return itemsSetByMessage_; }
    std::uint64_t Rows() const { return rows_; }

private:
    static LRESULT CALLBACK Counting(HWND tree, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
    {
        auto* self = reinterpret_cast<ControlWork*>(data);
        // Asked of the control below this counter, so that nothing else counts it.
        auto ask = [tree](UINT what, WPARAM w, HTREEITEM item) {
            return ::DefSubclassProc(tree, what, w, reinterpret_cast<LPARAM>(item));
        };
        const auto item = reinterpret_cast<HTREEITEM>(lParam);
        bool walksAllRows = false;
        if (message == TVM_EXPAND && ask(TVM_GETNEXTITEM, TVGN_CHILD, item) != 0)
        {
            walksAllRows = true;
            if (item != self->top_)
                ++self->itemsSetByMessage_;
        }
        else if (message == TVM_SETITEMW)
        {
            walksAllRows = true;
            for (HTREEITEM at = reinterpret_cast<HTREEITEM>(ask(TVM_GETNEXTITEM, TVGN_PARENT,
                                                                reinterpret_cast<const TVITEMW*>(lParam)->hItem));
                 at != nullptr; at = reinterpret_cast<HTREEITEM>(ask(TVM_GETNEXTITEM, TVGN_PARENT, at)))
                if (!(::DefSubclassProc(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(at), TVIS_EXPANDED) &
                      TVIS_EXPANDED))
                    walksAllRows = false;
        }
        self->rows_ += walksAllRows ? static_cast<std::uint64_t>(ask(TVM_GETCOUNT, 0, nullptr)) : 1;
        return ::DefSubclassProc(tree, message, wParam, lParam);
    }

    HWND tree_;
    HTREEITEM top_;
    std::uint64_t itemsSetByMessage_ = 0;
    std::uint64_t rows_ = 0;
};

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

    // The scratch folder holding `folders` folders d<i>, each with e0 and e1, each with f: three
    // items with children per folder, every level held by the configuration.
    void LoadScratchBranch(int folders)
    {
        QXTree tree;
        XmlTree* list = ScratchList(tree);
        for (int i = 0; i < folders; ++i)
        {
            XmlTree* d = list->AddSubTree(QXTree::AddFolderItem(list, (L"d" + std::to_wstring(i)).c_str(), nullptr, 0, L"0,0"));
            for (const wchar_t* e : {L"e0", L"e1"})
                QXTree::AddFolderItem(d->AddSubTree(QXTree::AddFolderItem(d, e, nullptr, 0, L"0,0")), L"f", nullptr, 0,
                                      L"0,0");
        }
        view->LoadFromTree(&tree);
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

    // The rows shown below top, "|"-joined, each checked to lie one item height below the last.
    std::wstring RowsShownBelow(HTREEITEM top)
    {
        const int height = static_cast<int>(::SendMessageW(Tree().GetSafeHwnd(), TVM_GETITEMHEIGHT, 0, 0));
        RECT topPlace = {};
        EXPECT_TRUE(Tree().GetItemRect(top, &topPlace, FALSE));
        std::wstring rows;
        int row = 1;
        for (HTREEITEM at = Tree().GetNextVisibleItem(top); at != nullptr && IsBelow(at, top);
             at = Tree().GetNextVisibleItem(at), ++row)
        {
            RECT place = {};
            EXPECT_TRUE(Tree().GetItemRect(at, &place, FALSE));
            EXPECT_EQ(place.top, topPlace.top + row * height) << Tree().GetItemText(at).GetString();
            rows += (rows.empty() ? L"" : L"|") + std::wstring(Tree().GetItemText(at).GetString());
        }
        return rows;
    }

    bool IsBelow(HTREEITEM item, HTREEITEM top)
    {
        for (HTREEITEM at = Tree().GetParentItem(item); at != nullptr; at = Tree().GetParentItem(at))
            if (at == top)
                return true;
        return false;
    }

    // Every item of the branch below top closed, bottom first, with the control's own message.
    void CloseBelow(HTREEITEM top)
    {
        for (HTREEITEM child = Tree().GetChildItem(top); child != nullptr; child = Tree().GetNextSiblingItem(child))
        {
            CloseBelow(child);
            Tree().Expand(child, TVE_COLLAPSE);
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

// "Expand/Compact the tree" over a whole open branch: the items below the root, which do not show
// while the walk sets them, are set without the control's expanding message, and the branch then
// shows the way to the protected folder, every row in its place.
TEST_F(FolderBranchWalk, CompactSetsTheItemsItHidesWithoutTheExpandingMessage)
{
    QXTree tree;
    XmlTree* list = ScratchList(tree);
    for (const wchar_t* p : {L"p0", L"p1", L"p2"})
    {
        XmlTree* level = list->AddSubTree(QXTree::AddFolderItem(list, p, nullptr, 0, L"0,0"));
        for (const wchar_t* q : {L"q0", L"q1", L"q2"})
        {
            const bool locked = std::wstring(p) == L"p1" && std::wstring(q) == L"q1";
            XmlTree* below = level->AddSubTree(QXTree::AddFolderItem(level, q, nullptr, 0, L"0,0"));
            QXTree::AddFolderItem(below, L"r", nullptr, 0, locked ? L"3,3" : L"0,0");
        }
    }
    view->LoadFromTree(&tree);
    const HTREEITEM top = ScratchItem();
    ASSERT_NE(top, nullptr);
    Tree().SelectItem(top);
    PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
    ASSERT_EQ(RowsShownBelow(top), L"p0|q0|r|q1|r|q2|r|p1|q0|r|q1|r|q2|r|p2|q0|r|q1|r|q2|r");

    const ControlWork work(Tree().GetSafeHwnd(), view->GetRootItem());
    Command(ID_EXPAND_COMPACT);
    EXPECT_EQ(work.ItemsSetByMessage(), 0u) << "below the root";
    EXPECT_EQ(RowsShownBelow(top), L"p0|p1|q0|q1|r|q2|p2");
}

// The keypad's "*" on a branch whose levels were read before: each folder opens again, without
// the control's expanding message for each, and every row is shown in its place.
TEST_F(FolderBranchWalk, KeypadStarOpensTheLevelsReadBeforeAgain)
{
    for (const wchar_t* sub : {L"A", L"B"})
        for (const wchar_t* inner : {L"x", L"y"})
            scratch.MakeFolder((std::wstring(sub) + L"\\" + inner + L"\\deep").c_str());
    const HTREEITEM top = FindTreeItemByPath(Tree(), scratch.Path().c_str(), TRUE);
    ASSERT_NE(top, nullptr);
    Tree().SelectItem(top);
    PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
    const std::wstring whole = L"A|x|deep|y|deep|B|x|deep|y|deep";
    ASSERT_EQ(RowsShownBelow(top), whole);
    CloseBelow(top);
    ASSERT_EQ(RowsShownBelow(top), L"A|B");

    const ControlWork work(Tree().GetSafeHwnd(), top);
    PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
    EXPECT_EQ(work.ItemsSetByMessage(), 0u) << "A, B and their x, y were read before";
    EXPECT_EQ(RowsShownBelow(top), whole);
    EXPECT_EQ(Tree().GetSelectedItem(), top);
}

// The keypad's "*" over levels the configuration holds grows with the items under Wine's way of
// counting: an expanding message per folder has the control number the whole tree again each
// time (the square of the tree), the walk numbers it once.
TEST_F(FolderBranchWalk, KeypadStarOverLevelsHeldAlreadyGrowsWithTheItems)
{
    auto expandAll = [&](int folders) -> std::uint64_t {
        LoadScratchBranch(folders);
        const HTREEITEM top = ScratchItem();
        Tree().SelectItem(top);
        Pump();
        const ControlWork work(Tree().GetSafeHwnd(), top);
        PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
        int open = 0;
        ExpectWholeBranchOpen(top, &open);
        EXPECT_EQ(open, 3 * folders);
        return work.Rows();
    };
    // Eight times the items: a tree numbered again per folder gives several times more per item.
    EXPECT_LT(qx::test::PerItemGrowth(50, 400, expandAll), 2.0);
}

// "Expand/Compact the tree" and the compile after "Apply changes" ask for the progress window, which
// shows once either has lasted a moment.
TEST_F(FolderBranchWalk, CompactAndTheCompileAfterApplyAskForTheProgressWindow)
{
    QXTree tree;
    QXTree::AddFolderItem(ScratchList(tree), L"locked", nullptr, 0, L"3,3");
    view->LoadFromTree(&tree);
    ASSERT_EQ(app->GetProgressWindow(), nullptr);
    {
        qx::test::HeldAppearTimer clock;
        Command(ID_EXPAND_COMPACT);
        EXPECT_EQ(clock.Starts(), 1u) << "compact";
    }
    EXPECT_EQ(app->GetProgressWindow(), nullptr) << "gone after the step";

    const std::wstring file = scratch.Sub(L"Quorvex.QX");
    g_pDocument->SetPathName(file.c_str(), FALSE);
    app->SetCurrentPath(file.c_str());
    g_pDocument->SetModifiedFlag(TRUE);
    qx::test::HeldAppearTimer clock;
    // The apply posts the save, and the save the compile: all of it runs here.
    Command(ID_APPLY_CHANGES);
    EXPECT_FALSE(g_pDocument->IsModified());
    EXPECT_EQ(clock.Starts(), 1u) << "the compile";
    EXPECT_EQ(app->GetProgressWindow(), nullptr);
}

// A level set on a folder whose whole branch is open shows on every item below it, and its cost
// grows with the items under Wine's way of counting: each item that shows changed has the control
// measure every row again (the square of the branch), the branch closed for the pass does not.
// The branch is open as before, with the same first row at the top.
TEST_F(FolderBranchWalk, ALevelSetOnAWholeOpenBranchGrowsWithTheItems)
{
    auto setLevel = [&](int folders) -> std::uint64_t {
        LoadScratchBranch(folders);
        const HTREEITEM top = ScratchItem();
        Tree().SelectItem(top);
        PressKey(Tree().GetSafeHwnd(), VK_MULTIPLY);
        Tree().SelectSetFirstVisible(Tree().GetChildItem(top));
        const HTREEITEM firstShown = Tree().GetFirstVisibleItem();

        const ControlWork work(Tree().GetSafeHwnd(), top);
        Command(ID_TOGGLE_READONLY);
        int open = 0;
        ExpectWholeBranchOpen(top, &open);
        EXPECT_EQ(open, 3 * folders);
        EXPECT_EQ(Tree().GetSelectedItem(), top);
        EXPECT_EQ(Tree().GetFirstVisibleItem(), firstShown);
        const UINT topImage = Tree().GetItemState(top, TVIS_STATEIMAGEMASK);
        EXPECT_NE(topImage, INDEXTOSTATEIMAGEMASK(1)) << "read-only shows";
        for (HTREEITEM d = Tree().GetChildItem(top); d != nullptr; d = Tree().GetNextSiblingItem(d))
            for (HTREEITEM e = Tree().GetChildItem(d); e != nullptr; e = Tree().GetNextSiblingItem(e))
                EXPECT_EQ(Tree().GetItemState(Tree().GetChildItem(e), TVIS_STATEIMAGEMASK), topImage)
                    << "inherited below";
        return work.Rows();
    };
    EXPECT_LT(qx::test::PerItemGrowth(50, 400, setLevel), 2.0);
}
