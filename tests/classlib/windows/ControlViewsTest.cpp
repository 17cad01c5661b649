// Views that are controls: the tree view's control is the view's own window, and the control's
// notifications to the frame come back to the view through reflection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

std::vector<std::string> g_reflectedCalls;

class FolderTree : public CTreeView
{
    DECLARE_DYNCREATE(FolderTree)
protected:
    void OnSelChanged(NMHDR* nmhdr, LRESULT* result)
    {
        auto* tv = reinterpret_cast<NMTREEVIEWW*>(nmhdr);
        g_reflectedCalls.push_back("tree " + std::to_string(tv->itemNew.lParam));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(FolderTree, CTreeView)
BEGIN_MESSAGE_MAP(FolderTree, CTreeView)
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, &FolderTree::OnSelChanged)
END_MESSAGE_MAP()

class TreeFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(TreeFrame)
protected:
    void OnSelChanged(NMHDR*, LRESULT*) { g_reflectedCalls.push_back("frame"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TreeFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(TreeFrame, CFrameWnd)
    ON_NOTIFY(TVN_SELCHANGEDW, AFX_IDW_PANE_FIRST, &TreeFrame::OnSelChanged)
END_MESSAGE_MAP()

TEST(ControlViews, TreeViewHandlesItsOwnSelectionChange)
{
    qx::test::TestApp app;
    g_reflectedCalls.clear();
    auto* doc = new CDocument;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(FolderTree);
    context.m_pCurrentDoc = doc;
    auto* frame = new TreeFrame;
    ASSERT_TRUE(frame->Create(nullptr, L"tree", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0,
                              &context));
    frame->InitialUpdateFrame(doc, FALSE);
    auto* view = static_cast<FolderTree*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);

    CTreeCtrl& tree = view->GetTreeCtrl();
    EXPECT_EQ(tree.m_hWnd, view->m_hWnd);
    wchar_t className[32] = {};
    ::GetClassNameW(view->m_hWnd, className, 32);
    EXPECT_STREQ(className, WC_TREEVIEWW);

    HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, L"C:", 0, 0, 0, 0, 5, TVI_ROOT, TVI_LAST);
    g_reflectedCalls.clear();
    tree.SelectItem(item);
    EXPECT_EQ(g_reflectedCalls, (std::vector<std::string>{"tree 5"})) << "reflected to the view, not seen by the frame";
    frame->DestroyWindow();
}

TEST(ControlViews, ListViewIsAListControl)
{
    qx::test::TestApp app;
    auto* doc = new CDocument;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CListView);
    context.m_pCurrentDoc = doc;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"list", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0,
                              &context));
    frame->InitialUpdateFrame(doc, FALSE);
    auto* view = static_cast<CListView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetListCtrl().m_hWnd, view->m_hWnd);
    wchar_t className[32] = {};
    ::GetClassNameW(view->m_hWnd, className, 32);
    EXPECT_STREQ(className, WC_LISTVIEWW);
    EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE) << "a view's border is a client edge";
    frame->DestroyWindow();
}

} // namespace
