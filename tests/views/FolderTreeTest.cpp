// The folder tree by path: names, sorted insertion, reading levels from the disk once, lookups
// by path and the tree of a new configuration.
#include <gtest/gtest.h>

#include <string>
#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/util/PathUtil.h"
#include "platform/util/TextUtil.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/TreeNames.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

struct NameCase
{
    const wchar_t* a;
    const wchar_t* b;
    int order;
};

}  // namespace

TEST(TreeNames, FoldOnlyTheLettersAToZ)
{
    const NameCase cases[] = {
        {L"Windows", L"WINDOWS", 0},
        {L"c:", L"C:", 0},
        {L"\u00e9t\u00e9", L"\u00c9T\u00c9", 1},  // other letters compare by their codes
        {L"a", L"B", -1},
        {L"B", L"a", 1},
        {L"_x", L"ax", -1},                       // letters fold to lower case, after "_"
        {L"Data", L"Data2", -1},
        {L"", L"", 0},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(CompareTreeNames(c.a, c.b), c.order) << "\"" << c.a << "\" against \"" << c.b << "\"";
}

class FolderTree : public ConsoleFixture
{
protected:
    HTREEITEM FolderItem(const std::wstring& path)
    {
        HTREEITEM item = FindTreeItemByPath(Tree(), path.c_str(), TRUE);
        EXPECT_NE(item, nullptr) << path;
        return item;
    }

    ScratchFolder scratch;
};

TEST_F(FolderTree, NewTreeHasTheComputerWithTheDrivesAndTheFirstLevelOfC)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(tree.GetItemText(root), L" Quorvex ");
    EXPECT_EQ(tree.GetNextSiblingItem(root), nullptr);
    const HTREEITEM c = FindChildByName(tree, root, L"c:");
    ASSERT_NE(c, nullptr);
    const FolderItemData* record = GetTreeItemRecord(tree, c);
    EXPECT_STREQ(record->GetName(), L"C:");
    EXPECT_EQ(record->GetDriveType(), static_cast<DWORD>(DRIVE_FIXED));
    wchar_t device[MAX_PATH] = {};
    ASSERT_TRUE(::QueryDosDeviceW(L"C:", device, MAX_PATH));
    EXPECT_STREQ(record->GetAltName(), device);
    EXPECT_NE(tree.GetChildItem(c), nullptr) << "the fixed drive's first level is read";
}

TEST_F(FolderTree, GroupPolicyTreeHasTheComputerAlone)
{
    ResetFolderTree(view, TRUE);
    CTreeCtrl& tree = Tree();
    EXPECT_NE(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetChildItem(tree.GetRootItem()), nullptr);
    EXPECT_EQ(tree.GetCount(), 1u);
}

TEST_F(FolderTree, InsertionKeepsFoldersThenFilesEachInNameOrder)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM folder = FolderItem(scratch.Path());
    ASSERT_NE(folder, nullptr);

    struct Step
    {
        const wchar_t* name;
        BOOL isFolder;
        bool inserted;
        const wchar_t* labels;  // the folder's children afterwards
    };
    const Step steps[] = {
        {L"c.txt", FALSE, true, L"c.txt"},
        {L"a.txt", FALSE, true, L"a.txt|c.txt"},
        {L"b.txt", FALSE, true, L"a.txt|b.txt|c.txt"},
        {L"B.TXT", FALSE, false, L"a.txt|b.txt|c.txt"},           // the same name in other case
        // The first folder of a parent that holds only files goes after them; later folders
        // sort among the folders.
        {L"Mid", TRUE, true, L"a.txt|b.txt|c.txt|Mid"},
        {L"apple", TRUE, true, L"a.txt|b.txt|c.txt|apple|Mid"},
        {L"zoo", TRUE, true, L"a.txt|b.txt|c.txt|apple|Mid|zoo"},
        {L"MID", TRUE, false, L"a.txt|b.txt|c.txt|apple|Mid|zoo"},
        {L"b.txt", TRUE, true, L"a.txt|b.txt|c.txt|apple|b.txt|Mid|zoo"},  // a folder may share a file's name
        {L"d.txt", FALSE, true, L"a.txt|b.txt|c.txt|apple|b.txt|Mid|zoo|d.txt"},  // files at the end
        {L"\u00c9t\u00e9", FALSE, true, L"a.txt|b.txt|c.txt|apple|b.txt|Mid|zoo|d.txt|\u00c9t\u00e9"},
        {L"\u00e9t\u00e9", FALSE, true, L"a.txt|b.txt|c.txt|apple|b.txt|Mid|zoo|d.txt|\u00c9t\u00e9|\u00e9t\u00e9"},
    };
    for (const Step& step : steps)
    {
        const HTREEITEM position = FindChildInsertPos(tree, folder, step.name, step.isFolder);
        EXPECT_EQ(position != nullptr, step.inserted) << step.name;
        if (position != nullptr)
        {
            const HTREEITEM item = step.isFolder ? InsertFolderItem(tree, folder, position, step.name, nullptr)
                                                 : InsertFileItem(tree, folder, position, step.name, nullptr);
            EXPECT_NE(item, nullptr) << step.name;
        }
        EXPECT_EQ(ChildLabels(folder), step.labels) << "after " << step.name;
    }
}

TEST_F(FolderTree, LevelIsReadFromTheDiskOnceAndInTheSameOrderAsLookups)
{
    scratch.MakeFolder(L"beta\\inner");
    scratch.MakeFolder(L"Alpha");
    scratch.MakeFolder(L"_under");
    scratch.MakeFolder(L"gamma");
    scratch.MakeFolder(L"\u00e9cole");  // after "gamma" by code, before it in a dictionary
    scratch.MakeFile(L"file.txt");
    CTreeCtrl& tree = Tree();
    const HTREEITEM folder = FolderItem(scratch.Path());
    ASSERT_NE(folder, nullptr);

    tree.Expand(folder, TVE_EXPAND);
    EXPECT_EQ(ChildLabels(folder), L"_under|Alpha|beta|gamma|\u00e9cole") << "sub-folders only, in the tree's order";
    const HTREEITEM beta = FindChildByName(tree, folder, L"BETA");
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(tree.GetChildItem(beta), nullptr) << "one level only";
    EXPECT_TRUE(tree.ItemHasChildren(beta)) << "but it shows that it has sub-folders";
    // The disk is asked that once, not at each paint of the item.
    ::RemoveDirectoryW(scratch.Sub(L"beta\\inner").c_str());
    EXPECT_TRUE(tree.ItemHasChildren(beta));

    // A lookup of a listed name finds that item, so no duplicate appears.
    EXPECT_EQ(FindChildInsertPos(tree, folder, L"gamma", TRUE), nullptr);
    EXPECT_EQ(FindChildInsertPos(tree, folder, L"\u00e9cole", TRUE), nullptr);
    EXPECT_EQ(FindChildInsertPos(tree, folder, L"_UNDER", TRUE), nullptr);

    // Read once: a folder made later does not appear on the next expansion...
    scratch.MakeFolder(L"delta");
    tree.Expand(folder, TVE_COLLAPSE);
    tree.Expand(folder, TVE_EXPAND);
    ExpandTreeItemOnce(tree, folder);
    EXPECT_EQ(ChildLabels(folder), L"_under|Alpha|beta|gamma|\u00e9cole");
    // ...but a lookup with create by its name inserts it at its place.
    const HTREEITEM delta = FindTreeItemByPath(tree, scratch.Sub(L"delta").c_str(), TRUE);
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(ChildLabels(folder), L"_under|Alpha|beta|delta|gamma|\u00e9cole");

    // A level without sub-folders loses its button and is not read again on the next expansion.
    const HTREEITEM gamma = FindChildByName(tree, folder, L"gamma");
    tree.Expand(gamma, TVE_EXPAND);
    EXPECT_FALSE(tree.ItemHasChildren(gamma));
    scratch.MakeFolder(L"gamma\\late");
    tree.Expand(gamma, TVE_EXPAND);
    ExpandTreeItemOnce(tree, gamma);
    EXPECT_EQ(tree.GetChildItem(gamma), nullptr);
    // Reloading reads it again.
    view->ReloadChildren(gamma);
    EXPECT_EQ(ChildLabels(gamma), L"late");
}

TEST_F(FolderTree, AShownFolderAsksTheDiskForItsButtonOnce)
{
    scratch.MakeFolder(L"Shown\\Inner");
    CTreeCtrl& tree = Tree();
    const HTREEITEM folder = FolderItem(scratch.Path());
    ASSERT_NE(folder, nullptr);
    g_pMainFrame->ShowWindow(SW_SHOW);
    g_pMainFrame->SwitchView(2);
    tree.Expand(folder, TVE_EXPAND);
    const HTREEITEM shown = FindChildByName(tree, folder, L"Shown");
    ASSERT_NE(shown, nullptr);
    tree.EnsureVisible(shown);
    ::RedrawWindow(tree.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    // Painted with its button once; later paints and questions do not go to the disk again.
    ::RemoveDirectoryW(scratch.Sub(L"Shown\\Inner").c_str());
    ::RedrawWindow(tree.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(tree.ItemHasChildren(shown));
}

TEST_F(FolderTree, LookupsByPath)
{
    scratch.MakeFolder(L"Docs\\Deep");
    CTreeCtrl& tree = Tree();
    const std::wstring deep = scratch.Sub(L"Docs\\Deep");

    EXPECT_EQ(FindTreeItemByPath(tree, deep.c_str(), FALSE), nullptr) << "levels never read are not found";
    const HTREEITEM item = FindTreeItemByPath(tree, deep.c_str(), TRUE);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(FindTreeItemByPath(tree, deep.c_str(), FALSE), item);

    std::wstring upper = deep;
    for (wchar_t& c : upper)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    EXPECT_EQ(FindTreeItemByPath(tree, upper.c_str(), FALSE), item);

    wchar_t path[kTreePathSize];
    GetTreeItemPath(tree, item, path);
    EXPECT_STREQ(path, deep.c_str());

    EXPECT_EQ(FindTreeItemByPath(tree, (deep + L"\\").c_str(), TRUE), nullptr) << "a trailing separator";
    EXPECT_EQ(FindTreeItemByPath(tree, scratch.Sub(L"Nowhere").c_str(), TRUE), nullptr) << "not on the disk";
    EXPECT_EQ(FindTreeItemByPath(tree, L"", TRUE), nullptr);
}

TEST_F(FolderTree, OverLongPathIsRefusedRatherThanCut)
{
    // The first 259 characters name an existing folder; the whole path names another.
    std::wstring base = scratch.Path() + L"\\";
    std::wstring name(259 - base.size(), L'n');
    const std::wstring existing = base + name;
    ASSERT_EQ(existing.size(), 259u);
    ASSERT_TRUE(::CreateDirectoryW(existing.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
    CTreeCtrl& tree = Tree();
    ASSERT_NE(FindTreeItemByPath(tree, existing.c_str(), TRUE), nullptr);

    EXPECT_EQ(FindTreeItemByPath(tree, (existing + L"x").c_str(), TRUE), nullptr);
    EXPECT_EQ(FindTreeItemByPath(tree, (existing + L"x").c_str(), FALSE), nullptr);
    ::RemoveDirectoryW(existing.c_str());
}

TEST_F(FolderTree, PathsInsertedWithoutTheDiskInGroupPolicyMode)
{
    app->gpoMode = 1;
    ResetFolderTree(view, TRUE);
    CTreeCtrl& tree = Tree();
    const HTREEITEM secret = InsertPathIntoTree(tree, L"Q:\\Data\\Secret", nullptr, TRUE);
    ASSERT_NE(secret, nullptr);
    const HTREEITEM file = InsertPathIntoTree(tree, L"\\\\srv\\share\\Docs\\a.txt", nullptr, FALSE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(InsertPathIntoTree(tree, L"Q:\\Data\\Secret", nullptr, TRUE), nullptr) << "already there";

    const HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(ChildLabels(root), L"Q:|\\\\srv\\share");
    const HTREEITEM drive = FindChildByName(tree, root, L"Q:");
    EXPECT_EQ(GetTreeItemRecord(tree, drive)->GetDriveType(), 3u);
    EXPECT_TRUE(GetTreeItemRecord(tree, drive)->IsTemporary());
    EXPECT_EQ(GetTreeItemRecord(tree, FindChildByName(tree, root, L"\\\\srv\\share"))->GetDriveType(), 4u);
    EXPECT_EQ(GetTreeItemRecord(tree, file)->GetKind(), AttrItemData::kKindFile);
    EXPECT_TRUE(GetTreeItemRecord(tree, secret)->IsTemporary());

    wchar_t key[520];
    GetTreeItemKey(tree, file, key, 520);
    EXPECT_STREQ(key, L"\\\\srv\\share|Docs|a.txt");

    view->DeleteTemporaryItems(nullptr);
    EXPECT_EQ(tree.GetChildItem(root), nullptr);
}

TEST_F(FolderTree, NetworkNodesSortAfterTheDrives)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.GetRootItem();
    AddNetworkItem(tree, L"\\\\srv\\share");
    AddNetworkItem(tree, L"\\\\Abc");
    AddNetworkItem(tree, L"\\\\srv\\share");
    HTREEITEM last = tree.GetChildItem(root);
    while (tree.GetNextSiblingItem(last) != nullptr)
        last = tree.GetNextSiblingItem(last);
    EXPECT_STREQ(tree.GetItemText(last), L"\\\\srv\\share");
    EXPECT_STREQ(tree.GetItemText(tree.GetPrevSiblingItem(last)), L"\\\\Abc");
    EXPECT_TRUE(IsAlphaChar(tree.GetItemText(tree.GetChildItem(root))[0]));
}

TEST_F(FolderTree, RemovingTheOnlyChildSelectsAndClosesTheParent)
{
    scratch.MakeFolder(L"Only\\Child");
    CTreeCtrl& tree = Tree();
    const HTREEITEM child = FolderItem(scratch.Sub(L"Only\\Child"));
    const HTREEITEM parent = tree.GetParentItem(child);
    RemoveTreeItem(tree, child);
    EXPECT_EQ(tree.GetChildItem(parent), nullptr);
    EXPECT_FALSE(tree.ItemHasChildren(parent));
    EXPECT_EQ(tree.GetSelectedItem(), parent);
}

TEST_F(FolderTree, ProtectedBranchesAreThoseWithSomethingToKeep)
{
    scratch.MakeFolder(L"Standard\\Plain");
    CTreeCtrl& tree = Tree();
    const HTREEITEM standard = FolderItem(scratch.Sub(L"Standard"));
    const HTREEITEM plain = FolderItem(scratch.Sub(L"Standard\\Plain"));
    FolderItemData* record = GetTreeItemRecord(tree, standard);
    record->SetStandardLevels(1, 1);
    EXPECT_FALSE(HasProtectedDescendants(tree, standard)) << "standard levels alone";
    record->SetLevels(2, 3, 3);
    EXPECT_TRUE(HasProtectedDescendants(tree, standard)) << "a per-user entry";
    record->ResetUser(2);
    GetTreeItemRecord(tree, plain)->SetLevels(0, 2, 0);
    EXPECT_TRUE(HasProtectedDescendants(tree, standard)) << "a restricted descendant";
    scratch.MakeFolder(L"Other");
    EXPECT_FALSE(HasProtectedDescendants(tree, FolderItem(scratch.Sub(L"Other"))));
}
