// The folder tree of a new configuration.
#include "views/folders/FolderTree.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/util/WaitCursor.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/DiskListing.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/trusted/TrustedDefaults.h"

#include <memory>
#include <optional>

namespace {

// A visible tree is drawn once, when the new tree is complete, rather than at each deletion,
// insertion and expansion on the way. The control is told, and the window's default handling of
// the message takes its visible state away meanwhile (not every tree control passes the message
// on), so that no redraw asked for on the way paints it.
class RedrawAtEnd
{
public:
    explicit RedrawAtEnd(CTreeCtrl& tree) : window_(tree.GetSafeHwnd())
    {
        held_ = window_ != nullptr && ::IsWindowVisible(window_);
        if (!held_)
            return;
        ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
        ::DefWindowProcW(window_, WM_SETREDRAW, FALSE, 0);
    }
    ~RedrawAtEnd()
    {
        if (!held_)
            return;
        ::DefWindowProcW(window_, WM_SETREDRAW, TRUE, 0);
        ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    RedrawAtEnd(const RedrawAtEnd&) = delete;
    RedrawAtEnd& operator=(const RedrawAtEnd&) = delete;

private:
    HWND window_;
    bool held_ = false;
};

}  // namespace

void ResetFolderTree(CAdminViewFolders* view, BOOL gpoMode)
{
    CSWaitCursor wait;
    // The first tree of a start reads what it can from the listing read while the key was
    // derived; each later tree from what the tree before it read, where that is unchanged. What
    // this tree reads is kept for the next.
    std::shared_ptr<const DiskListing> earlier = TakeFirstTreeListing();
    if (earlier == nullptr)
        earlier = TakeKeptTreeListing();
    auto kept = std::make_shared<DiskListing>();
    std::optional<UsingDiskListing> listing(std::in_place, std::move(earlier), kept.get());
    CTreeCtrl& tree = view->GetTreeCtrl();
    RedrawAtEnd redraw(tree);
    tree.DeleteAllItems();

    auto* rootRecord = new FolderItemData(L"", L"");
    rootRecord->SetKind(AttrItemData::kKindRoot);
    rootRecord->SetEffectiveLevels(1, 1);
    const HTREEITEM root = InsertRecordItem(tree, TVI_ROOT, TVI_SORT, nullptr, 1, rootRecord);

    if (!gpoMode && root != nullptr)
    {
        // Expanding fills the drives, and each fixed drive's first level, through the expanding
        // notification.
        tree.SelectItem(root);
        tree.Expand(root, TVE_EXPAND);
        tree.Expand(root, TVE_COLLAPSE);
        for (HTREEITEM drive = tree.GetChildItem(root); drive != nullptr; drive = tree.GetNextSiblingItem(drive))
        {
            const FolderItemData* record = GetTreeItemRecord(tree, drive);
            if (record != nullptr && record->GetDriveType() == DRIVE_FIXED)
            {
                tree.Expand(drive, TVE_EXPAND);
                tree.Expand(drive, TVE_COLLAPSE);
            }
        }
    }

    CAdminApp* app = GetAdminApp();
    // Standard folders are made from the disk, which a Group Policy tree never reads.
    if (!gpoMode && app->gpoMode == 0)
        view->ApplyStandardLevelsUnlessGpo();
    listing.reset();
    KeepTreeListing(std::move(kept));
    if (g_pMainFrame != nullptr)
    {
        SetDefaultTrustedPrograms(g_pMainFrame->trustedPrograms);
        g_pMainFrame->trustedNotListed = 0;
    }
    app->SetMarkModifiedAfterLoad(FALSE);
    app->SetStatusText(nullptr);
}
