// The tree-control wrapper over a real tree view: inserting, texts and data, navigation,
// sorting, states and hit tests.
#include <gtest/gtest.h>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

class TreeCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), L"p", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr,
                                    nullptr));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_EDITLABELS, CRect(0, 0, 280, 280),
                                &parent, 1));
        root = tree.InsertItem(L" Quorvex ");
    }
    void TearDown() override { parent.DestroyWindow(); }

    qx::test::TestApp app;
    CWnd parent;
    CTreeCtrl tree;
    HTREEITEM root = nullptr;
};

TEST_F(TreeCtrl, ItemsKeepTextDataAndPlace)
{
    HTREEITEM c = tree.InsertItem(L"C:", root);
    HTREEITEM windows = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, L"Windows", 0, 0, 0, 0, 77, c, TVI_LAST);
    const std::wstring longName(300, L'x');   // longer than a first guess of the buffer
    HTREEITEM deep = tree.InsertItem(longName.c_str(), windows);

    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetChildItem(root), c);
    EXPECT_EQ(tree.GetParentItem(windows), c);
    EXPECT_EQ(tree.GetNextSiblingItem(windows), nullptr);
    EXPECT_EQ(tree.GetItemData(windows), 77u);
    EXPECT_TRUE(tree.SetItemData(windows, 78));
    EXPECT_EQ(tree.GetItemData(windows), 78u);
    EXPECT_STREQ(tree.GetItemText(deep), longName.c_str());
    EXPECT_TRUE(tree.SetItemText(c, L"D:"));
    EXPECT_STREQ(tree.GetItemText(c), L"D:");
    EXPECT_EQ(tree.GetCount(), 4u);

    EXPECT_TRUE(tree.DeleteItem(windows));
    EXPECT_EQ(tree.GetChildItem(c), nullptr) << "an item goes with its children";
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrl, SortSelectExpandAndStates)
{
    for (const wchar_t* name : {L"Users", L"Program Files", L"System"})
        tree.InsertItem(name, root);
    EXPECT_TRUE(tree.SortChildren(root));
    HTREEITEM first = tree.GetChildItem(root);
    EXPECT_STREQ(tree.GetItemText(first), L"Program Files");
    EXPECT_STREQ(tree.GetItemText(tree.GetNextSiblingItem(first)), L"System");

    EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(tree.SelectItem(first));
    EXPECT_EQ(tree.GetSelectedItem(), first);
    EXPECT_TRUE(tree.SetItemState(first, TVIS_BOLD, TVIS_BOLD));
    EXPECT_EQ(tree.GetItemState(first, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));

    tree.EnsureVisible(first);   // TRUE only when it had to scroll
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(first, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(rect.CenterPoint(), &flags), first);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
}

TEST_F(TreeCtrl, LabelEditGivesTheEditControl)
{
    tree.SetFocus();
    CEdit* edit = tree.EditLabel(root);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(tree.GetEditControl()->m_hWnd, edit->m_hWnd);
    CString text;
    edit->GetWindowText(text);
    EXPECT_STREQ(text, L" Quorvex ");
    tree.EndEditLabelNow(TRUE);
    EXPECT_EQ(tree.GetEditControl(), nullptr);
    CWnd::DeleteTempMap();
}

} // namespace
