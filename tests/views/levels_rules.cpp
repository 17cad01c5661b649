// Effective levels: the rule for one item, and the walk that hands them down the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/records/FolderItemData.h"
#include "tests/views/levels_tree.h"
#include "views/folders/EffectiveLevels.h"

using leveltest::FakeFolderTree;

namespace {

struct LevelCase
{
    const char* what;
    WORD user;
    ItemLevels defaultEntry;   // the item's default entry
    ItemLevels userEntry;      // user 1's own levels (0/0: none)
    ItemLevels maximum;        // 0: no limit
    ItemLevels inherited;
    ItemLevels expected;
};

}  // namespace

TEST(EffectiveLevels, OneItemFromItsEntriesWhatItInheritsAndItsLimits)
{
    const LevelCase cases[] = {
        {"nothing set inherits", 0, {0, 0}, {0, 0}, {0, 0}, {2, 3}, {2, 3}},
        {"default entry wins over inherited", 0, {3, 2}, {0, 0}, {0, 0}, {1, 1}, {3, 2}},
        {"one default level, the other inherited", 0, {2, 0}, {0, 0}, {0, 0}, {3, 1}, {2, 1}},
        {"the user's own levels win over the default entry", 1, {3, 3}, {1, 1}, {0, 0}, {2, 2}, {1, 1}},
        {"the user's 0 level comes from the default entry", 1, {0, 3}, {2, 0}, {0, 0}, {1, 1}, {2, 3}},
        {"a user without an entry sees the default entry", 2, {0, 3}, {2, 0}, {0, 0}, {1, 1}, {1, 3}},
        {"user 0 is the default entry, not user 1", 0, {0, 0}, {3, 3}, {0, 0}, {1, 1}, {1, 1}},
        {"the maximum lowers an inherited level", 0, {0, 0}, {0, 0}, {0, 2}, {1, 3}, {1, 2}},
        {"the maximum lowers an own level", 1, {0, 0}, {3, 3}, {2, 1}, {1, 1}, {2, 1}},
        {"a level under the maximum stays", 0, {1, 1}, {0, 0}, {2, 2}, {3, 3}, {1, 1}},
    };
    for (const LevelCase& c : cases)
    {
        FolderItemData record(L"Item", nullptr);
        record.SetLevels(0, c.defaultEntry.access, c.defaultEntry.visibility);
        record.SetLevels(1, c.userEntry.access, c.userEntry.visibility);
        // Set after the levels, so the entries keep what the case gives.
        record.SetMaxLevels(c.maximum.access, c.maximum.visibility);
        const ItemLevels got = ResolveItemLevels(record, c.user, c.inherited);
        EXPECT_EQ(got.access, c.expected.access) << c.what;
        EXPECT_EQ(got.visibility, c.expected.visibility) << c.what;
    }
}

namespace {

std::wstring Levels(const FolderItemData& record)
{
    return std::to_wstring(record.effAccess) + L"/" + std::to_wstring(record.effVisibility);
}

}  // namespace

TEST(EffectiveLevels, BranchHandsLevelsDownAndEmptyBecomesHidden)
{
    FakeFolderTree tree;
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM empty = tree.Add(drive, L"Empty");
    const HTREEITEM inner = tree.Add(empty, L"Inner");
    const HTREEITEM deep = tree.Add(inner, L"Deep");
    const HTREEITEM capped = tree.Add(inner, L"Capped");
    const HTREEITEM file = tree.AddFile(empty, L"a.txt");
    const HTREEITEM shown = tree.Add(empty, L"Shown");
    const HTREEITEM readOnly = tree.Add(drive, L"ReadOnly");
    const HTREEITEM below = tree.Add(readOnly, L"Below");
    tree.Rec(empty).SetLevels(0, 0, 2);
    tree.Rec(capped).SetMaxLevels(0, 2);
    tree.Rec(shown).SetLevels(0, 0, 1);
    tree.Rec(readOnly).SetLevels(0, 2, 0);
    tree.Rec(readOnly).SetLevels(1, 3, 3);
    tree.Rec(below).SetLevels(1, 1, 0);

    struct Expect
    {
        HTREEITEM item;
        const wchar_t* user0;
        const wchar_t* user1;
    };
    const Expect expected[] = {
        {tree.Root(), L"1/1", L"1/1"},
        {drive, L"1/1", L"1/1"},
        {empty, L"1/2", L"1/2"},     // the folder itself is empty
        {inner, L"1/3", L"1/3"},     // its contents are hidden
        {deep, L"1/3", L"1/3"},
        {capped, L"1/2", L"1/2"},    // a limit below a hidden parent
        {file, L"1/3", L"1/3"},      // files inherit hidden, never empty
        {shown, L"1/1", L"1/1"},
        {readOnly, L"2/1", L"3/3"},  // user 1's entry overrides the default entry
        {below, L"2/1", L"1/3"},     // the user's own access, its inherited visibility
    };
    for (WORD user : {WORD{0}, WORD{1}})
    {
        std::vector<HTREEITEM> order;
        ComputeBranchLevels(tree, nullptr, user, ItemLevels{3, 3},
                            [&](HTREEITEM item, FolderItemData&, ItemLevels) { order.push_back(item); });
        for (const Expect& e : expected)
            EXPECT_EQ(Levels(tree.Rec(e.item)), user == 0 ? e.user0 : e.user1)
                << "user " << user << ", " << tree.Rec(e.item).GetName();
        // Every item is shown once, an item before its descendants.
        const std::vector<HTREEITEM> preOrder = {tree.Root(), drive, empty, inner, deep, capped, file, shown, readOnly, below};
        EXPECT_EQ(order, preOrder) << "user " << user;
    }
}

TEST(EffectiveLevels, BranchStartsFromTheLevelsItIsGiven)
{
    FakeFolderTree tree;
    const HTREEITEM drive = tree.Add(nullptr, L"C:");
    const HTREEITEM folder = tree.Add(drive, L"Folder");
    const HTREEITEM child = tree.Add(folder, L"Child");
    ComputeBranchLevels(tree, nullptr, 0, {});
    tree.Rec(drive).SetEffectiveLevels(3, 3);  // stale: the branch below is computed alone

    ComputeBranchLevels(tree, folder, 0, LevelsPassedDown(ItemLevels{2, 2}));
    EXPECT_EQ(Levels(tree.Rec(folder)), L"2/3");
    EXPECT_EQ(Levels(tree.Rec(child)), L"2/3");
    EXPECT_EQ(Levels(tree.Rec(drive)), L"3/3") << "nothing above the branch changes";
}
