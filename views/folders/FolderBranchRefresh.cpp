// CAdminViewFolders: refreshing one branch. The branch's settings are kept in a configuration
// tree of their own while its level is read again from the disk, and then applied again below
// it, settling missing items as a load does.
#include "views/folders/AdminViewFolders.h"

#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/frame/MainFrame.h"
#include "platform/classlib/WaitCursor.h"
#include "platform/util/SysProgress.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/MissingItems.h"

namespace {

constexpr wchar_t kConnecting[] = L"Connecting...";

// The progress window and the frame's no-compile flag for the time of one refresh, whatever ends
// it.
class RefreshScope
{
public:
    explicit RefreshScope(CAdminApp* app) : app_(app)
    {
        if (g_pMainFrame != nullptr)
            g_pMainFrame->SetSkipCompile(TRUE);
        if (app_ == nullptr)
            return;
        app_->ShowProgressWindow();
        if (SysProgress* progress = app_->GetProgressWindow())
        {
            progress->SetLine(1, kConnecting);
            progress->Show(TRUE);
        }
    }
    ~RefreshScope()
    {
        if (app_ != nullptr)
            app_->HideProgressWindow();
        if (g_pMainFrame != nullptr)
            g_pMainFrame->SetSkipCompile(FALSE);
    }
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;

private:
    CAdminApp* app_;
};

}  // namespace

void CAdminViewFolders::OnRefreshBranch()
{
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = GetSelectedItem();
    if (item == nullptr || item == GetRootItem())
        return;
    CWaitCursor wait;
    CAdminApp* app = GetAdminApp();
    MissingItemAnswers& answers = GetMissingItemAnswers();
    answers.Preset(app != nullptr ? app->uiOptions.GetAll() : 0);
    {
        RefreshScope scope(app);
        wchar_t path[kTreePathSize];
        GetItemPath(item, path);
        const BOOL wasExpanded = (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
        QXTree saved;
        WriteFolderSection(&saved, item);

        ReloadChildren(item);
        ApplyStandardLevels(path);
        ReadFolderSection(&saved, tree.GetParentItem(item));

        RecomputeFromParent(*this, item, g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0);
        CompactBranch(item);
        if (wasExpanded)
            tree.Expand(item, TVE_EXPAND);
        RefreshItemLists();
    }
    MarkDocModified();
    if (app != nullptr)
        app->uiOptions.SetAll(answers.StoreAlways(app->uiOptions.GetAll()));
}
