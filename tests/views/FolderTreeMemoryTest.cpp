// What the folder tree holds per item, counted in the bytes a load allocates.
#include <gtest/gtest.h>

#include <string>
#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/records/FolderItemData.h"
#include "app/records/RecordMemory.h"
#include "platform/core/Options.h"
#include "tests/common/Allocations.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"

using viewtest::ConsoleFixture;

namespace {

class FolderTreeMemory : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        // The folders below are not on the disk: kept, they are loaded without a look at it.
        app->uiOptions.SetAll(kAppOptKeepMissing);
        app->SetMarkModifiedAfterLoad(FALSE);
    }
};

// Names are mostly short and alternative names mostly empty: each item's names take what they
// need, so a whole load (records, the tree kept beside the control, and whatever the load
// makes and frees on the way) allocates less per item than two names of 260 characters would
// take on their own. The records and their names come from the records' memory, counted
// beside what operator new hands out.
TEST_F(FolderTreeMemory, ALoadedItemTakesLessThanTwoFullLengthNames)
{
    constexpr int kItems = 4000;
    QXTree tree;
    XmlTree* list = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
    list = list->AddSubTree(QXTree::AddFolderItem(list, L"C:", nullptr, 0, L"0,0"));
    for (int i = 0; i < kItems; ++i)
        QXTree::AddFolderItem(list, (L"Folder " + std::to_wstring(10000 + i)).c_str(),
                              i % 4 == 0 ? (L"FOLDER~" + std::to_wstring(i % 10)).c_str() : nullptr, 0, L"3,1");

    const qx::test::AllocationCount allocations;
    const std::uint64_t recordBytesBefore = RecordMemory::BytesTakenOnThisThread();
    view->LoadFromTree(&tree);
    const std::uint64_t recordBytes = RecordMemory::BytesTakenOnThisThread() - recordBytesBefore;
    EXPECT_GE(recordBytes, kItems * sizeof(FolderItemData)) << "every loaded item's record is counted";
    const double bytesPerItem = static_cast<double>(allocations.Bytes() + recordBytes) / kItems;

    const HTREEITEM drive = FindTreeItemByPath(Tree(), L"C:", FALSE);
    ASSERT_NE(drive, nullptr);
    const FolderItemData* first = view->GetItemData(FindChildByName(Tree(), drive, L"Folder 10000"));
    const FolderItemData* second = view->GetItemData(FindChildByName(Tree(), drive, L"Folder 10001"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->GetAltName(), L"FOLDER~0");
    EXPECT_STREQ(second->GetAltName(), L"");
    EXPECT_LT(bytesPerItem, 2 * FolderItemData::kNameSize * sizeof(wchar_t));
}

}  // namespace
