// The "Folders" section as a load followed by a save writes it, byte for byte: folders and files
// the disk has and lacks, short names, levels of several users, password entries and a legacy
// lock, and unrestricted branches that the save leaves out. The expected file is the one the
// console wrote before its readers and writers stopped asking the tree control at every level.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "platform/core/Options.h"
#include "platform/core/TreeFile.h"
#include "tests/views/FolderSaveGolden.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

class FolderSaveGolden : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        app->uiOptions.SetAll(kAppOptKeepMissing);
    }
    void TearDown() override
    {
        app->uiOptions.SetAll(0);
        ConsoleFixture::TearDown();
    }

    // The configuration: the drive, a branch the disk has and a branch it lacks.
    static void BuildInput(QXTree& tree)
    {
        XmlTree* folders = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
        XmlTree* drive = folders->AddSubTree(QXTree::AddFolderItem(folders, L"C:", nullptr, 3, L"0,0"));

        XmlTree* windows = drive->AddSubTree(QXTree::AddFolderItem(drive, L"windows", nullptr, 0, L"0,0;3:2,1"));
        QXTree::AddFolderItem(windows, L"win.ini", nullptr, 0x80, L"3,0");
        XmlTree* system = windows->AddSubTree(QXTree::AddFolderItem(windows, L"system32", nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(system, L"drivers", nullptr, 0, L"0,0;2:3,3;7:1,1");
        // Nothing below it is kept: the save leaves it out.
        QXTree::AddFolderItem(windows, L"Fonts", nullptr, 0, L"0,0");

        XmlTree* top = drive->AddSubTree(QXTree::AddFolderItem(drive, L"QxGolden Area", L"QXGOLD~1", 0, L"2,1"));
        XmlTree* locked = top->AddSubTree(QXTree::AddFolderItem(top, L"Locked", nullptr, 0, L"0,0;5:3,3"));
        QXTree::AddPasswordItem(locked, 1, std::wstring(64, L'A').c_str());
        QXTree::AddPasswordItem(locked, 6, std::wstring(64, L'b').c_str());
        XmlTree* legacy = top->AddSubTree(QXTree::AddFolderItem(top, L"Old lock", nullptr, 0, L"0,0"));
        QXTree::AddLegacyPasswordItem(legacy, 0x12345678);
        XmlTree* deep = top;
        for (int level = 0; level < 5; ++level)
            deep = deep->AddSubTree(
                QXTree::AddFolderItem(deep, (L"Level " + std::to_wstring(level)).c_str(), nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(deep, L"deepest file.txt", L"DEEPES~1.TXT", 0x80, L"0,0;1:3,3;2:3,3;50:2,1");
        XmlTree* open = top->AddSubTree(QXTree::AddFolderItem(top, L"Open", nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(open, L"plain.txt", nullptr, 0x80, L"0,0");
        QXTree::AddFolderItem(top, L"a file.doc", nullptr, 0x80, L"1,1;4:2,2");
    }

    std::string SavedBytes()
    {
        QXTree tree;
        AddConfigRoot(&tree);
        view->SaveToTree(&tree);
        const std::wstring path = scratch.Sub(L"saved.QX");
        EXPECT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2));
        return viewtest::FileBytes(path);
    }

    ScratchFolder scratch;
};

}  // namespace

TEST_F(FolderSaveGolden, ALoadedSectionIsWrittenAsBefore)
{
    QXTree input;
    BuildInput(input);
    view->LoadFromTree(&input);
    const std::string first = SavedBytes();
    EXPECT_EQ(first, std::string(kFolderSaveGolden));

    // What a save wrote loads and saves again unchanged.
    QXTree again;
    ASSERT_TRUE(ReadTreeFromFile(&again, scratch.Sub(L"saved.QX").c_str()));
    view->LoadFromTree(&again);
    EXPECT_EQ(SavedBytes(), first);
}
