// The tree of a new configuration: what a reset shows against what the disk holds, that a
// reset after a full tree gives the same tree, read from the disk again, and that the first
// tree of a start built from a listing read beforehand is the tree the disk gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "tests/common/MessageSequence.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/DiskListing.h"
#include "views/folders/FolderTree.h"
#include "views/folders/SensitiveFolders.h"
#include "views/folders/TreeNames.h"

using viewtest::ConsoleFixture;
using viewtest::ScratchFolder;

namespace {

struct ListedFolder
{
    std::wstring name;
    std::wstring altName;
    bool system = false;
};

// The sub-folders of a folder as the disk lists them, links left out, in the tree's order.
std::vector<ListedFolder> ListSubfolders(const std::wstring& folder)
{
    std::vector<ListedFolder> found;
    WIN32_FIND_DATAW data;
    const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return found;
    do
    {
        const std::wstring name = data.cFileName;
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            || name == L"." || name == L"..")
            continue;
        found.push_back({name, data.cAlternateFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0});
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    std::sort(found.begin(), found.end(), [](const ListedFolder& a, const ListedFolder& b) {
        return CompareTreeNames(a.name.c_str(), b.name.c_str()) < 0;
    });
    return found;
}

class FolderTreeReset : public ConsoleFixture
{
protected:
    int ChildrenFlag(HTREEITEM item)
    {
        TVITEMW tvi = {};
        tvi.mask = TVIF_CHILDREN | TVIF_HANDLE;
        tvi.hItem = item;
        Tree().GetItem(&tvi);
        return tvi.cChildren;
    }

    // Every item from the root down, one line each: what it shows and what its record holds.
    std::wstring Dump()
    {
        std::wstring out;
        DumpBranch(Tree().GetRootItem(), 0, out);
        return out;
    }

    void DumpBranch(HTREEITEM item, int depth, std::wstring& out)
    {
        CTreeCtrl& tree = Tree();
        for (; item != nullptr; item = tree.GetNextSiblingItem(item))
        {
            TVITEMW tvi = {};
            tvi.mask = TVIF_HANDLE | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
            tvi.hItem = item;
            tvi.stateMask = TVIS_STATEIMAGEMASK | TVIS_EXPANDEDONCE | TVIS_EXPANDED | TVIS_BOLD;
            tree.GetItem(&tvi);
            const FolderItemData* record = GetTreeItemRecord(tree, item);
            wchar_t line[1024];
            std::swprintf(line, 1024, L"%*s%ls [%ls] flags=%lx std=%d,%d def=%d,%d eff=%d,%d children=%d state=%x image=%d,%d\n",
                          depth * 2, L"", tree.GetItemText(item).GetString(), record->GetAltName(),
                          static_cast<unsigned long>(record->flags), record->stdAccess, record->stdVisibility,
                          record->defaultEntry.access, record->defaultEntry.visibility, record->effAccess,
                          record->effVisibility, tvi.cChildren, tvi.state & tvi.stateMask, tvi.iImage,
                          tvi.iSelectedImage);
            out += line;
            DumpBranch(tree.GetChildItem(item), depth + 1, out);
        }
    }
};

}  // namespace

TEST_F(FolderTreeReset, ANewTreeHoldsWhatTheDiskHolds)
{
    view->ResetFolderTree(FALSE);
    CTreeCtrl& tree = Tree();
    const HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);

    int filledLevels = 0;
    std::vector<HTREEITEM> pending{root};
    while (!pending.empty())
    {
        const HTREEITEM item = pending.back();
        pending.pop_back();
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
            pending.push_back(child);
        const FolderItemData* record = GetTreeItemRecord(tree, item);
        ASSERT_NE(record, nullptr);
        if (item == root)
            continue;
        wchar_t path[kTreePathSize];
        GetTreeItemPath(tree, item, path);
        const bool filled = (tree.GetItemState(item, TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE) != 0;
        if (record->GetDriveType() == DRIVE_FIXED)
        {
            EXPECT_TRUE(filled) << path << ": a fixed drive's first level is read";
        }
        if (record->GetDriveType() == 0)
        {
            EXPECT_EQ(ChildrenFlag(item), IsFolderHasSubfolders(path) ? 1 : 0) << path;
        }
        if (!filled)
        {
            EXPECT_EQ(tree.GetChildItem(item), nullptr) << path << ": only read levels have children";
            continue;
        }
        // A read level holds the disk's sub-folders, with their short names, in the tree's order;
        // system folders carry the standard levels of full access and visible.
        ++filledLevels;
        std::wstring expected;
        std::wstring shown;
        for (const ListedFolder& folder : ListSubfolders(path))
            expected += folder.name + L"[" + folder.altName + L"]" + (folder.system ? L"s" : L"") + L"|";
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
        {
            const FolderItemData* folder = GetTreeItemRecord(tree, child);
            const DWORD attributes = ::GetFileAttributesW((std::wstring(path) + L"\\" + folder->GetName()).c_str());
            const bool system = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_SYSTEM);
            if (system)
            {
                EXPECT_TRUE(folder->HasStandardLevels()) << folder->GetName();
            }
            shown += std::wstring(folder->GetName()) + L"[" + folder->GetAltName() + L"]" + (system ? L"s" : L"") + L"|";
        }
        EXPECT_EQ(shown, expected) << path;
    }
    EXPECT_GE(filledLevels, 2) << "the drives and at least one fixed drive";

    for (const StandardFolder& folder : StandardFolderTable(SystemFolders::FromSystem(nullptr)))
    {
        const HTREEITEM item = FindTreeItemByPath(tree, folder.path.c_str(), FALSE);
        ASSERT_NE(item, nullptr) << folder.path;
        const FolderItemData* record = GetTreeItemRecord(tree, item);
        EXPECT_EQ(record->stdAccess, folder.access) << folder.path;
        EXPECT_EQ(record->stdVisibility, folder.visibility) << folder.path;
    }
}

TEST_F(FolderTreeReset, AResetAfterAFullTreeReadsTheDiskAgain)
{
    ScratchFolder scratch;
    view->ResetFolderTree(FALSE);
    const std::wstring fresh = Dump();

    // A fuller tree: a deep configured branch with levels, a network node, levels read further.
    scratch.MakeFolder(L"Deep\\Deeper");
    CTreeCtrl& tree = Tree();
    const HTREEITEM deeper = FindTreeItemByPath(tree, scratch.Sub(L"Deep\\Deeper").c_str(), TRUE);
    ASSERT_NE(deeper, nullptr);
    GetTreeItemRecord(tree, deeper)->SetLevels(0, 3, 3);
    AddNetworkItem(tree, L"\\\\srv\\share");
    view->ComputeEffectiveLevels(0);
    view->ResetFolderTree(FALSE);
    EXPECT_EQ(Dump(), fresh);

    // Folders come and go on the disk between two resets.
    wchar_t name[64];
    std::swprintf(name, 64, L"C:\\qxreset%lu", ::GetCurrentProcessId());
    const std::wstring made = name;
    ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryW((made + L"\\sub").c_str(), nullptr));
    view->ResetFolderTree(FALSE);
    const HTREEITEM item = FindTreeItemByPath(tree, made.c_str(), FALSE);
    ASSERT_NE(item, nullptr) << "a new folder appears";
    EXPECT_EQ(ChildrenFlag(item), 1);

    ::RemoveDirectoryW((made + L"\\sub").c_str());
    view->ResetFolderTree(FALSE);
    const HTREEITEM emptied = FindTreeItemByPath(tree, made.c_str(), FALSE);
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(ChildrenFlag(emptied), 0) << "its button goes with its last sub-folder";

    ::RemoveDirectoryW(made.c_str());
    view->ResetFolderTree(FALSE);
    EXPECT_EQ(FindTreeItemByPath(tree, made.c_str(), FALSE), nullptr) << "a removed folder goes";
    EXPECT_EQ(Dump(), fresh);
}

namespace {

// The folders the first tree reads the parents of, as the start-up's listing names them.
std::vector<std::wstring> StandardFolderPaths()
{
    std::vector<std::wstring> paths;
    for (const StandardFolder& folder : StandardFolderTable(SystemFolders::FromSystem(nullptr)))
        paths.push_back(folder.path);
    return paths;
}

}  // namespace

TEST_F(FolderTreeReset, ATreeFromAListingReadBeforeIsTheTreeTheDiskGives)
{
    view->ResetFolderTree(FALSE);
    const std::wstring fromDisk = Dump();

    const std::shared_ptr<const DiskListing> listing = DiskListing::Read(StandardFolderPaths());
    ASSERT_FALSE(listing->Drives().empty());
    // The listing holds what the reset reads: the fixed drives' first levels and the parents of
    // the standard folders, so the tree below is built from it.
    std::vector<std::wstring> levels;
    for (const DiskDrive& drive : listing->Drives())
        if (drive.type == DRIVE_FIXED)
            levels.push_back(drive.name);
    const std::wstring appData = SystemFolders::FromSystem(nullptr).appData;
    for (size_t at = appData.find(L'\\'); at != std::wstring::npos; at = appData.find(L'\\', at + 1))
        levels.push_back(appData.substr(0, at));
    EXPECT_GE(levels.size(), 3u) << appData;
    for (const std::wstring& level : levels)
    {
        std::vector<DiskFolder> folders;
        bool sawFolder = false;
        EXPECT_TRUE(listing->FindLevel(level.c_str(), nullptr, folders, sawFolder)) << level;
    }
    {
        const UsingDiskListing using_(listing);
        view->ResetFolderTree(FALSE);
    }
    EXPECT_EQ(Dump(), fromDisk);
}

TEST_F(FolderTreeReset, ALevelChangedSinceTheListingIsReadFromTheDiskAgain)
{
    const std::shared_ptr<const DiskListing> listing = DiskListing::Read(StandardFolderPaths());
    wchar_t name[64];
    std::swprintf(name, 64, L"C:\\qxlisting%lu", ::GetCurrentProcessId());
    const std::wstring made = name;
    ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr));
    std::vector<DiskFolder> folders;
    bool sawFolder = false;
    EXPECT_FALSE(listing->FindLevel(L"C:", nullptr, folders, sawFolder)) << "a level changed since is not handed out";
    {
        const UsingDiskListing using_(listing);
        view->ResetFolderTree(FALSE);
    }
    EXPECT_NE(FindTreeItemByPath(Tree(), made.c_str(), FALSE), nullptr) << "a folder made after the listing shows";
    ::RemoveDirectoryW(made.c_str());
}

TEST_F(FolderTreeReset, TheStartUpsListingIsTakenByTheFirstResetOnly)
{
    PrepareFirstTreeListing();
    view->ResetFolderTree(FALSE);
    const std::wstring first = Dump();
    EXPECT_EQ(TakeFirstTreeListing(), nullptr) << "the first reset took the listing";

    // A folder made later shows in the next reset, which reads its parent's level again.
    wchar_t name[64];
    std::swprintf(name, 64, L"C:\\qxlater%lu", ::GetCurrentProcessId());
    const std::wstring made = name;
    ASSERT_TRUE(::CreateDirectoryW(made.c_str(), nullptr));
    view->ResetFolderTree(FALSE);
    EXPECT_NE(FindTreeItemByPath(Tree(), made.c_str(), FALSE), nullptr);
    ::RemoveDirectoryW(made.c_str());
    view->ResetFolderTree(FALSE);
    EXPECT_EQ(Dump(), first);
}

namespace {

// Counts the paints a window gets while it is watched.
class PaintCounter
{
public:
    explicit PaintCounter(HWND window) : window_(window)
    {
        instance_ = this;
        previous_ = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::Proc)));
    }
    ~PaintCounter()
    {
        ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        instance_ = nullptr;
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int paints = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT)
            ++instance_->paints;
        return ::CallWindowProcW(instance_->previous_, window, message, wParam, lParam);
    }

    static PaintCounter* instance_;
    HWND window_;
    WNDPROC previous_ = nullptr;
};

PaintCounter* PaintCounter::instance_ = nullptr;

}  // namespace

TEST_F(FolderTreeReset, AShownTreeIsDrawnOnceTheNewTreeIsComplete)
{
    view->ResetFolderTree(FALSE);
    const std::wstring hidden = Dump();
    g_pMainFrame->ShowWindow(SW_SHOW);
    g_pMainFrame->SwitchView(2);
    const HWND window = Tree().GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(window));
    Pump();
    PaintCounter counter(window);
    view->ResetFolderTree(FALSE);
    EXPECT_EQ(counter.paints, 0) << "drawn during the reset";
    Pump();
    EXPECT_GE(counter.paints, 1) << "not drawn after it";
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(Dump(), hidden) << "the same tree as a reset of the hidden tree";
}
