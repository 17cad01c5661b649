// The exports over the folder tree view itself: a drive from the drive list carries its DOS
// device, in the folder-tree key and as the alternative name in the attribute block; paths are
// the items' long names.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/util/Driver.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderExports.h"
#include "views/folders/FolderTree.h"

using viewtest::ConsoleFixture;

namespace {

class ViewExports : public ConsoleFixture
{
protected:
    // The DOS device of C: as this machine names it.
    std::wstring DeviceOfC()
    {
        wchar_t device[MAX_PATH] = {};
        EXPECT_TRUE(::QueryDosDeviceW(L"C:", device, MAX_PATH));
        return device;
    }
    std::wstring Upper(std::wstring text)
    {
        driver.Uppercase(text.data());
        return text;
    }

    MyDriverCore driver;
};

}  // namespace

TEST_F(ViewExports, KeysPathsAndNamesOfAFolderOnADriveFromTheDriveList)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM vault = InsertPathIntoTree(tree, L"C:\\Vault Folder", L"C:\\VAULTF~1", TRUE);
    ASSERT_NE(vault, nullptr);
    FolderItemData& record = *GetTreeItemRecord(tree, vault);
    ASSERT_STREQ(record.GetAltName(), L"VAULTF~1");
    record.passwords = std::make_unique<FolderPasswordList>();
    record.SetLevels(0, 0, 3);
    const std::wstring device = DeviceOfC();

    TreeCtrlWalk walk(tree);
    FolderPasswordItems items;
    CollectFolderPasswords(walk, items, nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::wstring(items[0]->path), L"C:>" + device + L"|Vault Folder>VAULTF~1") << "the key keeps the case";

    const size_t counted = BuildHiddenPathList(walk, driver, nullptr, 0, nullptr);
    std::vector<wchar_t> hidden(counted);
    ASSERT_EQ(BuildHiddenPathList(walk, driver, nullptr, 0, hidden.data()), counted);
    // The folder, then its drive, whose child is hidden by its own settings: no trailing backslash.
    std::wstring expected = Upper(L"C:\\Vault Folder");
    expected.push_back(0);
    expected += L"C:";
    expected.append(3, L'\0');
    EXPECT_EQ(std::wstring(hidden.begin(), hidden.end()), expected);

    // In the attribute block the drive's entry carries the upper-cased device as its
    // alternative name.
    view->ComputeEffectiveLevels(0);
    const size_t words = BuildFolderAttrBlock(walk, driver, nullptr, 0, {}, nullptr, nullptr);
    std::vector<WORD> block(words);
    ASSERT_EQ(BuildFolderAttrBlock(walk, driver, nullptr, 0, {}, block.data(), nullptr), words);
    const std::wstring upperDevice = Upper(device);
    ASSERT_GT(block.size(), 4 + upperDevice.size());
    EXPECT_EQ(block[3], upperDevice.size());
    EXPECT_EQ(std::wstring(block.begin() + 4, block.begin() + 4 + static_cast<long>(upperDevice.size())), upperDevice);
}
