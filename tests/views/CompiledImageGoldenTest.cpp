// The protection image of one configuration with several users, byte for byte: levels of seven
// users on folders and files the disk has and lacks, empty and hidden branches, short names,
// password entries and a legacy lock, a trusted user. The expected image is the one the console
// compiled before its compiler stopped walking the tree once per section and user.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserListEntry.h"
#include "platform/classlib/ComboBox.h"
#include "platform/core/Options.h"
#include "tests/views/CompiledImageGolden.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"

using viewtest::ConsoleFixture;

namespace {

class CompiledImageGolden : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        app->uiOptions.SetAll(kAppOptKeepMissing);
        // A tree of only what the configuration names: no drives, no standard folders of this
        // machine and no program paths of this build.
        app->gpoMode = 1;
        app->SetCurrentPath(L"C:\\Quorvex.QX");
        SetFilterViewPart(nullptr);
        frame = g_pMainFrame;
        for (int id = 1; id <= 8; ++id)
            AddUser((L"CORP\\user" + std::to_wstring(id)).c_str());
    }
    void TearDown() override
    {
        app->uiOptions.SetAll(0);
        app->gpoMode = 0;
        ConsoleFixture::TearDown();
    }

    void AddUser(const wchar_t* name)
    {
        CComboBox* combo = frame->GetUserCombo();
        const int row = combo->AddString(name);
        combo->SetItemDataPtr(row, new UserListEntry(static_cast<WORD>(row), name));
    }

    // User 50 is not in the user list: its levels are left out.
    static void BuildInput(QXTree& tree)
    {
        XmlTree* folders = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
        XmlTree* drive = folders->AddSubTree(QXTree::AddFolderItem(folders, L"C:", nullptr, 3, L"0,0"));

        XmlTree* windows = drive->AddSubTree(QXTree::AddFolderItem(drive, L"windows", nullptr, 0, L"0,0;3:2,1"));
        QXTree::AddFolderItem(windows, L"win.ini", nullptr, 0x80, L"3,0");
        XmlTree* system = windows->AddSubTree(QXTree::AddFolderItem(windows, L"system32", nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(system, L"drivers", nullptr, 0, L"0,0;2:3,3;7:1,1");

        XmlTree* top = drive->AddSubTree(QXTree::AddFolderItem(drive, L"QxGolden Area", L"QXGOLD~1", 0, L"2,1"));
        XmlTree* locked = top->AddSubTree(QXTree::AddFolderItem(top, L"Locked", nullptr, 0, L"0,0;5:3,3"));
        QXTree::AddPasswordItem(locked, 1, std::wstring(64, L'A').c_str());
        QXTree::AddPasswordItem(locked, 6, std::wstring(64, L'b').c_str());
        QXTree::AddFolderItem(locked, L"inside.txt", nullptr, 0x80, L"0,0;1:1,1");
        XmlTree* legacy = top->AddSubTree(QXTree::AddFolderItem(top, L"Old lock", nullptr, 0, L"0,0"));
        QXTree::AddLegacyPasswordItem(legacy, 0x12345678);
        XmlTree* deep = top;
        for (int level = 0; level < 5; ++level)
            deep = deep->AddSubTree(
                QXTree::AddFolderItem(deep, (L"Level " + std::to_wstring(level)).c_str(), nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(deep, L"deepest file.txt", L"DEEPES~1.TXT", 0x80, L"0,0;1:3,3;2:3,3;50:2,1");
        XmlTree* emptied = top->AddSubTree(QXTree::AddFolderItem(top, L"Emptied", L"EMPTIED", 0, L"0,2;4:1,1"));
        XmlTree* below = emptied->AddSubTree(QXTree::AddFolderItem(emptied, L"Below", nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(below, L"kept.doc", nullptr, 0x80, L"0,0;4:2,0;5:0,1");
        XmlTree* hidden = top->AddSubTree(QXTree::AddFolderItem(top, L"Hidden", nullptr, 0, L"0,3;2:1,1"));
        QXTree::AddFolderItem(hidden, L"shown", nullptr, 0, L"0,1;3:3,3");
        XmlTree* open = top->AddSubTree(QXTree::AddFolderItem(top, L"Open", nullptr, 0, L"0,0"));
        QXTree::AddFolderItem(open, L"plain.txt", nullptr, 0x80, L"0,0");
        QXTree::AddFolderItem(top, L"a file.doc", nullptr, 0x80, L"1,1;4:2,2;7:3,0");
    }

    CMainFrame* frame = nullptr;
};

std::string Hex(const std::vector<BYTE>& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    char pair[3];
    for (BYTE byte : bytes)
    {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

}  // namespace

TEST_F(CompiledImageGolden, AConfigurationOfSeveralUsersCompilesAsBefore)
{
    QXTree input;
    BuildInput(input);
    view->LoadFromTree(&input);
    frame->trustedPrograms.RemoveAll();
    frame->trustedNotListed = 1;
    frame->trustedUsers.AddTail(L"CORP\\Auditors");
    frame->trustedUsers.AddTail(L"backup/operator");
    frame->currentUser = 3;

    std::vector<BYTE> image;
    ASSERT_TRUE(frame->CompileProtectionImage(&image));
    const std::string actual = Hex(image);
    const std::string expected = kCompiledImageGolden;
    ASSERT_EQ(actual.size(), expected.size()) << "image size in bytes";
    size_t first = 0;
    while (first < actual.size() && actual[first] == expected[first])
        ++first;
    EXPECT_EQ(first, actual.size()) << "first difference at byte " << first / 2;

    // A second compile of the same configuration gives the same bytes.
    std::vector<BYTE> again;
    ASSERT_TRUE(frame->CompileProtectionImage(&again));
    EXPECT_EQ(again, image);
}
