// What one folder tree read from the disk, kept for the next: what is kept, and that only what is
// unchanged on the disk is handed out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/DiskListing.h"
#include "views/folders/FolderTree.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;
using viewtest::SettleFolder;

namespace {

std::wstring Names(std::vector<DiskFolder> folders)
{
    std::sort(folders.begin(), folders.end(), [](const DiskFolder& a, const DiskFolder& b) { return a.name < b.name; });
    std::wstring names;
    for (const DiskFolder& folder : folders)
        names += folder.name + L"|";
    return names;
}

std::wstring ReadLevel(const std::wstring& path, const wchar_t* name = nullptr)
{
    bool sawFolder = false;
    return Names(ReadTreeLevel(path.c_str(), name, sawFolder));
}

FILETIME LastChangeOf(const std::wstring& folder)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ::GetFileAttributesExW(folder.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

DiskDrive FixedDriveC()
{
    wchar_t device[MAX_PATH] = {};
    ::QueryDosDeviceW(L"C:", device, MAX_PATH);
    return DiskDrive{L"C:", device, DRIVE_FIXED, TRUE};
}

}  // namespace

TEST(KeptDiskListing, ALevelIsHandedOutAgainOnlyWhileItsFolderIsUnchanged)
{
    ScratchFolder scratch;
    scratch.MakeFolder(L"A");
    SettleFolder(scratch.Path());
    auto kept = std::make_shared<DiskListing>();
    {
        const UsingDiskListing filling(nullptr, kept.get());
        EXPECT_EQ(ReadLevel(scratch.Path()), L"A|");
    }
    ASSERT_EQ(kept->LevelCount(), 1u) << "a level read whole is kept";

    // The kept level answers while the folder's last change is the one it was read at (here
    // put back after a folder was made, which nothing but such a change of the time hides).
    ASSERT_TRUE(::CreateDirectoryW(scratch.Sub(L"B").c_str(), nullptr));
    SettleFolder(scratch.Path());
    {
        const UsingDiskListing using_(kept);
        EXPECT_EQ(ReadLevel(scratch.Path()), L"A|");
    }
    // A folder made since, as anyone makes it, changes its parent: the level is read again.
    ASSERT_TRUE(::CreateDirectoryW(scratch.Sub(L"C").c_str(), nullptr));
    {
        const UsingDiskListing using_(kept);
        EXPECT_EQ(ReadLevel(scratch.Path()), L"A|B|C|");
        EXPECT_EQ(ReadLevel(scratch.Path(), L"b"), L"B|") << "one sub-folder by name";
    }
}

TEST(KeptDiskListing, AnExpandButtonsAnswerIsGivenAgainOnlyWhileItsFolderIsUnchanged)
{
    ScratchFolder scratch;
    scratch.MakeFolder(L"Empty");
    const std::wstring empty = scratch.Sub(L"Empty");
    SettleFolder(empty);
    auto kept = std::make_shared<DiskListing>();
    {
        const UsingDiskListing filling(nullptr, kept.get());
        EXPECT_FALSE(TreeFolderHasSubfolders(empty.c_str()));
        EXPECT_FALSE(TreeFolderHasSubfolders(scratch.Sub(L"Absent").c_str())) << "a folder the disk lacks";
    }
    ASSERT_TRUE(::CreateDirectoryW((empty + L"\\A").c_str(), nullptr));
    SettleFolder(empty);
    {
        const UsingDiskListing using_(kept);
        EXPECT_FALSE(TreeFolderHasSubfolders(empty.c_str())) << "the kept answer";
    }
    ASSERT_TRUE(::CreateDirectoryW((empty + L"\\B").c_str(), nullptr));
    {
        const UsingDiskListing using_(kept);
        EXPECT_TRUE(TreeFolderHasSubfolders(empty.c_str())) << "asked of the disk again once it changed";
    }
    ASSERT_TRUE(::RemoveDirectoryW((empty + L"\\A").c_str()));
    ASSERT_TRUE(::RemoveDirectoryW((empty + L"\\B").c_str()));
    ASSERT_TRUE(::RemoveDirectoryW(empty.c_str()));
    EXPECT_FALSE(TreeFolderHasSubfolders(empty.c_str())) << "a folder removed since";
}

TEST(KeptDiskListing, WhatCannotBeCheckedLaterIsNotKept)
{
    ScratchFolder scratch;
    scratch.MakeFolder(L"Fresh\\A");
    scratch.MakeFolder(L"Named\\A");
    SettleFolder(scratch.Sub(L"Named"));
    auto kept = std::make_shared<DiskListing>();
    {
        const UsingDiskListing filling(nullptr, kept.get());
        // Changed a moment ago: another change in the same tick of the file system's clock would
        // leave the same last change behind.
        EXPECT_EQ(ReadLevel(scratch.Sub(L"Fresh")), L"A|");
        // One sub-folder asked by name is not the whole level.
        EXPECT_EQ(ReadLevel(scratch.Sub(L"Named"), L"A"), L"A|");
    }
    EXPECT_EQ(kept->LevelCount(), 0u);
}

TEST(KeptDiskListing, AKeptDriveListIsHandedOutOnlyWhileTheDrivesAreUnchanged)
{
    SettleFolder(L"C:\\");
    const DWORD letters = ::GetLogicalDrives();
    const DiskDrive fixed = FixedDriveC();
    DiskDrive otherDevice = fixed;
    otherDevice.device += L"X";
    DiskDrive removable = fixed;
    removable.type = DRIVE_REMOVABLE;
    DiskDrive network = fixed;
    network.type = DRIVE_REMOTE;
    network.device.clear();
    struct Case
    {
        const char* what;
        std::vector<DiskDrive> drives;
        DWORD letters;
        bool rootKept;
        bool handedOut;
    };
    const Case cases[] = {
        {"unchanged", {fixed}, letters, true, true},
        {"a drive the tree does not show is not checked", {fixed, network}, letters, true, true},
        {"a letter came or went", {fixed}, letters ^ (1u << 25), true, false},
        {"the letter maps to another device", {otherDevice}, letters, true, false},
        {"a removable drive's media may have changed", {fixed, removable}, letters, true, false},
        {"the drive's root level was not kept", {fixed}, letters, false, false},
    };
    for (const Case& c : cases)
    {
        DiskListing kept;
        kept.KeepDrives(c.drives, c.letters);
        if (c.rootKept)
            kept.KeepLevel(L"C:", LastChangeOf(L"C:\\"), {});
        std::vector<DiskDrive> out;
        DWORD asked = 0;
        EXPECT_EQ(kept.FindDrives(out, asked), c.handedOut) << c.what;
        if (c.handedOut) {
            EXPECT_EQ(out.size(), c.drives.size()) << c.what;
        }
    }
}

using KeptDiskListingReset = ConsoleFixture;

TEST_F(KeptDiskListingReset, AResetKeepsWhatItReadAndTheNextShowsWhatChangedSince)
{
    SettleFolder(L"C:\\");
    view->ResetFolderTree(FALSE);
    std::shared_ptr<const DiskListing> kept = TakeKeptTreeListing();
    ASSERT_NE(kept, nullptr);
    std::vector<DiskFolder> folders;
    bool sawFolder = false;
    EXPECT_TRUE(kept->FindLevel(L"C:", nullptr, folders, sawFolder)) << "the fixed drive's first level is kept";
    KeepTreeListing(kept);

    wchar_t name[64];
    std::swprintf(name, 64, L"C:\\qxkept%lu", ::GetCurrentProcessId());
    const std::wstring made = name;
    ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr));
    view->ResetFolderTree(FALSE);
    EXPECT_NE(FindTreeItemByPath(Tree(), made.c_str(), FALSE), nullptr) << "a folder made since shows";
    ::RemoveDirectoryW(made.c_str());
    view->ResetFolderTree(FALSE);
    EXPECT_EQ(FindTreeItemByPath(Tree(), made.c_str(), FALSE), nullptr) << "and goes when it is removed";
}

// A sub-folder's attributes change without changing its parent's last change, which is all a kept
// level is checked by: "Refresh all" reads the disk.
TEST_F(KeptDiskListingReset, RefreshAllReadsTheDiskWhereTheKeptListingCannotSeeAChange)
{
    wchar_t name[64];
    std::swprintf(name, 64, L"C:\\qxsystem%lu", ::GetCurrentProcessId());
    const std::wstring made = name;
    ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr));
    SettleFolder(L"C:\\");
    view->ResetFolderTree(FALSE);
    auto systemShown = [&] {
        const FolderItemData* record = GetTreeItemRecord(Tree(), FindTreeItemByPath(Tree(), made.c_str(), FALSE));
        return record != nullptr && record->HasStandardLevels();
    };
    ASSERT_FALSE(systemShown());

    ASSERT_TRUE(::SetFileAttributesW(made.c_str(), FILE_ATTRIBUTE_SYSTEM));
    SettleFolder(L"C:\\");

    g_pMainFrame->SendMessage(WM_COMMAND, ID_REFRESH_ALL);
    Pump();
    EXPECT_TRUE(systemShown()) << "the System attribute set since gives the folder its standard levels";

    ::SetFileAttributesW(made.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::RemoveDirectoryW(made.c_str());
}
