// The folder tree view's own operations: item images, adding files, the per-user levels that the
// user list changes, and the items of an operation under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "platform/core/Options.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/TreeCtrl.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

TEST(FolderImages, ImageOfEachKindOfRecord)
{
    struct Case
    {
        const char* what;
        DWORD driveType;
        DWORD kind;
        bool passwords;
        BYTE visibility;
        int image;
    };
    const Case cases[] = {
        {"locked folder", 0, 0, true, 1, 8},
        {"locked removable drive", 2, 0, true, 3, 10},
        {"locked network node", 4, 0, true, 1, 11},
        {"locked CD-ROM", 5, 0, true, 1, 7},
        {"locked fixed drive", 3, 0, true, 1, 6},
        {"removable drive shown", 2, 0, false, 1, 10},
        {"removable drive hidden", 2, 0, false, 3, 14},
        {"network node shown", 4, 0, false, 1, 11},
        {"network node hidden", 4, 0, false, 2, 15},
        {"CD-ROM shown", 5, 0, false, 1, 7},
        {"CD-ROM hidden", 5, 0, false, 3, 13},
        {"RAM disk shown", 6, 0, false, 1, 6},
        {"fixed drive hidden", 3, 0, false, 3, 12},
        {"computer", 0, AttrItemData::kKindRoot, false, 1, 9},
        {"file shown", 0, AttrItemData::kKindFile, false, 1, 3},
        {"file hidden", 0, AttrItemData::kKindFile, false, 3, 4},
        {"folder visible", 0, 0, false, 1, 0},
        {"folder empty", 0, 0, false, 2, 1},
        {"folder hidden", 0, 0, false, 3, 2},
        {"folder not computed yet", 0, 0, false, 0, 2},
    };
    for (const Case& c : cases)
    {
        FolderItemData record(L"x", nullptr);
        record.SetDriveType(c.driveType);
        record.SetKind(c.kind);
        record.effVisibility = c.visibility;
        if (c.passwords)
            record.passwords = std::make_unique<FolderPasswordList>();
        int image = -1;
        int selected = -1;
        CAdminViewFolders::GetItemImage(&record, &image, &selected);
        EXPECT_EQ(image, c.image) << c.what;
        EXPECT_EQ(selected, c.image) << c.what;
    }
}

class FolderView : public ConsoleFixture
{
protected:
    FolderItemData* Record(const std::wstring& path)
    {
        return view->GetItemData(FindTreeItemByPath(Tree(), path.c_str(), TRUE));
    }

    ScratchFolder scratch;
};

TEST_F(FolderView, ViewIsThePaneOfTheFolderTreeWithItsImageLists)
{
    EXPECT_EQ(g_pViewFolders, view);
    CTreeCtrl& tree = Tree();
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(tree.GetSafeHwnd(), GWL_STYLE));
    const DWORD wanted = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    EXPECT_EQ(style & wanted, wanted);
    ASSERT_NE(tree.GetImageList(TVSIL_NORMAL), nullptr);
    EXPECT_EQ(::ImageList_GetImageCount(tree.GetImageList(TVSIL_NORMAL)->GetSafeHandle()), 16);
    ASSERT_NE(tree.GetImageList(TVSIL_STATE), nullptr);
    EXPECT_EQ(::ImageList_GetImageCount(tree.GetImageList(TVSIL_STATE)->GetSafeHandle()), 8);
}

TEST_F(FolderView, AddingFilesInsertsTheNewOnesOnce)
{
    scratch.MakeFolder(L"Box");
    const std::wstring box = scratch.Sub(L"Box");
    const std::wstring single = scratch.MakeFile(L"Box\\one.txt");
    scratch.MakeFile(L"Box\\two.txt");
    g_pDocument->SetModifiedFlag(FALSE);

    ASSERT_TRUE(view->AddFiles((single + L'\0').c_str()));
    const HTREEITEM folder = FindTreeItemByPath(Tree(), box.c_str(), FALSE);
    EXPECT_EQ(ChildLabels(folder), L"one.txt");
    EXPECT_TRUE(g_pDocument->IsModified());
    EXPECT_STREQ(Tree().GetItemText(Tree().GetSelectedItem()), L"one.txt");

    g_pDocument->SetModifiedFlag(FALSE);
    const std::wstring list = box + L'\0' + L"two.txt" + L'\0' + L"one.txt" + L'\0' + L'\0';
    ASSERT_TRUE(view->AddFiles(list.c_str()));
    EXPECT_EQ(ChildLabels(folder), L"one.txt|two.txt");

    g_pDocument->SetModifiedFlag(FALSE);
    ASSERT_TRUE(view->AddFiles((single + L'\0').c_str()));
    EXPECT_EQ(ChildLabels(folder), L"one.txt|two.txt");
    EXPECT_FALSE(g_pDocument->IsModified()) << "a file already there changes nothing";

    EXPECT_FALSE(view->AddFiles((scratch.Sub(L"Nowhere\\x.txt") + L'\0').c_str()));
}

TEST_F(FolderView, AddedFilesShowTheLevelsOfTheirFolderAtOnce)
{
    // A file added under a hidden, read-only folder is not shown as visible with full access
    // until the next computation of the whole tree.
    scratch.MakeFolder(L"Shut");
    const std::wstring file = scratch.MakeFile(L"Shut\\inside.txt");
    FolderItemData* shut = Record(scratch.Sub(L"Shut"));
    ASSERT_NE(shut, nullptr);
    shut->SetLevels(0, 2, 3);
    view->ComputeEffectiveLevels(0);

    ASSERT_TRUE(view->AddFiles((file + L'\0').c_str()));
    const HTREEITEM item = FindTreeItemByPath(Tree(), file.c_str(), FALSE);
    ASSERT_NE(item, nullptr);
    FolderItemData* added = view->GetItemData(item);
    const BYTE access = added->effAccess, visibility = added->effVisibility;
    view->ComputeEffectiveLevels(0);
    EXPECT_EQ(access, added->effAccess);
    EXPECT_EQ(visibility, added->effVisibility);
    EXPECT_NE(access + visibility, 0) << "the folder's levels reach the file";
}

TEST_F(FolderView, BranchesCompactToTheProtectedItemsAndExpandWhole)
{
    scratch.MakeFolder(L"Top\\Way\\Down\\Kept");
    scratch.MakeFolder(L"Top\\Plain\\Deeper");
    Record(scratch.Sub(L"Top\\Way\\Down\\Kept"))->SetLevels(0, 3, 0);
    CTreeCtrl& tree = Tree();
    auto item = [&](const wchar_t* sub) { return FindTreeItemByPath(tree, scratch.Sub(sub).c_str(), TRUE); };
    auto expanded = [&](const wchar_t* sub) { return (tree.GetItemState(item(sub), TVIS_EXPANDED) & TVIS_EXPANDED) != 0; };

    view->ExpandBranch(item(L"Top"));
    for (const wchar_t* sub : {L"Top", L"Top\\Way", L"Top\\Way\\Down", L"Top\\Plain"})
        EXPECT_TRUE(expanded(sub)) << "expanded whole: " << sub;

    view->CompactBranch(item(L"Top"));
    EXPECT_TRUE(expanded(L"Top")) << "it leads to a protected item";
    EXPECT_TRUE(expanded(L"Top\\Way"));
    EXPECT_TRUE(expanded(L"Top\\Way\\Down"));
    EXPECT_FALSE(expanded(L"Top\\Plain")) << "nothing protected below";

    view->CompactBranch(item(L"Top\\Way"));
    tree.Expand(item(L"Top"), TVE_COLLAPSE);
    tree.Expand(item(L"Top\\Way"), TVE_COLLAPSE);
    view->ExpandToItem(item(L"Top\\Way\\Down"));
    EXPECT_TRUE(expanded(L"Top"));
    EXPECT_TRUE(expanded(L"Top\\Way"));
    EXPECT_TRUE(expanded(L"Top\\Way\\Down"));
}

TEST_F(FolderView, UserLevelsAreRemovedCopiedRenumberedAndForgotten)
{
    scratch.MakeFolder(L"Open");
    scratch.MakeFolder(L"Locked");
    FolderItemData* open = Record(scratch.Sub(L"Open"));
    FolderItemData* locked = Record(scratch.Sub(L"Locked"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    open->SetLevels(3, 2, 3);
    locked->SetLevels(3, 3, 3);
    locked->passwords = std::make_unique<FolderPasswordList>();

    view->CopyUserRestrictions(3, 5);
    BYTE access = 0, visibility = 0;
    open->GetLevels(5, &access, &visibility);
    EXPECT_EQ(access, 2);
    EXPECT_EQ(visibility, 3);

    EXPECT_EQ(view->RemoveUserRestrictions(3), 1) << "a folder with passwords keeps its entries";
    open->GetLevels(3, &access, &visibility);
    EXPECT_EQ(access + visibility, 0);
    locked->GetLevels(3, &access, &visibility);
    EXPECT_EQ(access, 3);

    view->RenumberUser(5, 2);
    open->GetLevels(2, &access, &visibility);
    EXPECT_EQ(access, 2);
    open->GetLevels(5, &access, &visibility);
    EXPECT_EQ(access + visibility, 0);

    view->ForgetUser(3);
    locked->GetLevels(3, &access, &visibility);
    EXPECT_EQ(access + visibility, 0) << "a user that leaves the list leaves no entry behind";
}

TEST_F(FolderView, TemporaryItemsGoWhenTheOperationIsCancelled)
{
    scratch.MakeFolder(L"Kept");
    CTreeCtrl& tree = Tree();
    const HTREEITEM kept = FindTreeItemByPath(tree, scratch.Sub(L"Kept").c_str(), TRUE);
    ASSERT_NE(kept, nullptr);
    const HTREEITEM added = InsertPathIntoTree(tree, scratch.Sub(L"Kept\\New\\Deeper").c_str(), nullptr, TRUE);
    ASSERT_NE(added, nullptr);
    view->DeleteTemporaryItems(nullptr);
    EXPECT_EQ(FindTreeItemByPath(tree, scratch.Sub(L"Kept\\New").c_str(), FALSE), nullptr);
    EXPECT_EQ(FindTreeItemByPath(tree, scratch.Sub(L"Kept").c_str(), FALSE), kept);

    const HTREEITEM again = InsertPathIntoTree(tree, scratch.Sub(L"Kept\\New").c_str(), nullptr, TRUE);
    ASSERT_NE(again, nullptr);
    view->ClearTemporaryFlags(nullptr);
    view->DeleteTemporaryItems(nullptr);
    EXPECT_EQ(FindTreeItemByPath(tree, scratch.Sub(L"Kept\\New").c_str(), FALSE), again);
}

TEST_F(FolderView, ShortNamesAreDrawnInGreyAfterTheLabelWhenAsked)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.GetRootItem();
    tree.Expand(root, TVE_EXPAND);
    const HTREEITEM drive = FindChildByName(tree, root, L"C:");
    ASSERT_NE(drive, nullptr);
    const FolderItemData* record = view->GetItemData(drive);
    ASSERT_NE(record->GetAltName()[0], L'\0') << "a drive's short name is its device";

    NMTVCUSTOMDRAW draw = {};
    draw.nmcd.hdr.hwndFrom = tree.GetSafeHwnd();
    draw.nmcd.hdr.idFrom = static_cast<UINT_PTR>(tree.GetDlgCtrlID());
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    auto send = [&](DWORD stage) {
        draw.nmcd.dwDrawStage = stage;
        return view->GetParent()->SendMessage(WM_NOTIFY, draw.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&draw));
    };

    app->uiOptions.Set(kAppOptShortNames, FALSE);
    EXPECT_EQ(send(CDDS_PREPAINT), CDRF_DODEFAULT);
    app->uiOptions.Set(kAppOptShortNames, TRUE);
    EXPECT_EQ(send(CDDS_PREPAINT), CDRF_NOTIFYITEMDRAW);

    // A white bitmap as wide as the control; the item row at its top.
    RECT row = {};
    ASSERT_TRUE(tree.GetItemRect(drive, &row, FALSE));
    RECT label = {};
    ASSERT_TRUE(tree.GetItemRect(drive, &label, TRUE));
    const int width = 600, height = row.bottom - row.top;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    std::fill_n(static_cast<DWORD*>(bits), width * height, 0x00FFFFFFu);
    ::SetTextColor(dc, RGB(1, 2, 3));

    draw.nmcd.hdc = dc;
    draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(drive);
    draw.nmcd.lItemlParam = reinterpret_cast<LPARAM>(record);
    draw.nmcd.rc = {0, 0, width, height};
    EXPECT_EQ(send(CDDS_ITEMPREPAINT), CDRF_NOTIFYPOSTPAINT);
    EXPECT_EQ(send(CDDS_ITEMPOSTPAINT), 0);
    ::GdiFlush();

    int greyRight = 0, markedLeft = 0, greyFirst = width, greyLast = -1;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const DWORD pixel = pixels[y * width + x] & 0x00FFFFFFu;
            if (x < label.right && pixel != 0x00FFFFFFu)
                ++markedLeft;
            if (x >= label.right && pixel == 0x00808080u)
            {
                ++greyRight;
                greyFirst = std::min(greyFirst, x);
                greyLast = std::max(greyLast, x);
            }
        }
    EXPECT_GT(greyRight, 0) << "grey text after the label";
    // The whole short name is drawn, not its first letter: the grey run is about as wide as " [name]".
    const std::wstring shown = std::wstring(L" [") + record->GetAltName() + L"]";
    SIZE extent = {};
    ASSERT_TRUE(::GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent));
    EXPECT_GE(greyLast - greyFirst + 1, extent.cx / 2) << "the short name drawn whole: " << record->GetAltName();
    EXPECT_EQ(markedLeft, 0) << "the label's own place is left to the control";
    EXPECT_EQ(::GetTextColor(dc), RGB(1, 2, 3)) << "the text colour is put back";

    FolderItemData plain(L"plain", nullptr);
    draw.nmcd.lItemlParam = reinterpret_cast<LPARAM>(&plain);
    EXPECT_EQ(send(CDDS_ITEMPREPAINT), CDRF_DODEFAULT) << "nothing to add without a short name";

    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}
