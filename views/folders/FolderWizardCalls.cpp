#include "views/folders/AdminViewFolders.h"

#include <cwchar>

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "platform/classlib/ComboBox.h"
#include "platform/core/Folders.h"
#include "platform/util/PathUtil.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"

namespace {

// The wizard's side of the folder tree view and the main frame.
class FolderWizardHost : public ProtectionWizardHost
{
public:
    explicit FolderWizardHost(CAdminViewFolders& view) : view_(view) {}

    BOOL IsRenaming() override { return view_.renaming != 0; }
    void EndRename() override { view_.EndLabelEdit(); }
    void ClearTemporaryFlags() override { view_.ClearTemporaryFlags(nullptr); }
    void DeleteTemporaryItems() override { view_.DeleteTemporaryItems(nullptr); }
    HTREEITEM GetRootItem() override { return view_.GetRootItem(); }
    HTREEITEM GetSelectedItem() override { return view_.GetSelectedItem(); }
    std::wstring GetItemPath(HTREEITEM item) override
    {
        wchar_t path[kTreePathSize] = {};
        if (item)
            view_.GetItemPath(item, path);
        return path;
    }
    FolderItemData* GetItemData(HTREEITEM item) override { return item ? view_.GetItemData(item) : nullptr; }
    HTREEITEM FindItem(const wchar_t* path, BOOL create) override
    {
        return FindTreeItemByPath(view_.GetTreeCtrl(), path, create);
    }
    HTREEITEM InsertItem(const wchar_t* path, BOOL isFolder) override
    {
        CTreeCtrl& tree = view_.GetTreeCtrl();
        if (isFolder)
            return InsertPathIntoTree(tree, path, nullptr, TRUE);
        wchar_t folder[kTreePathSize] = {};
        std::wcsncpy(folder, path, kTreePathSize - 1);
        wchar_t* name = const_cast<wchar_t*>(FindFileName(folder));
        if (!name || name == folder)
            return nullptr;
        const std::wstring fileName = name;
        *name = 0;
        StripBackSlash(folder);
        HTREEITEM parent = FindTreeItemByPath(tree, folder, TRUE);
        if (!parent)
            return nullptr;
        HTREEITEM after = FindChildInsertPos(tree, parent, fileName.c_str(), FALSE);
        if (!after)
            return nullptr;
        wchar_t altName[kTreePathSize] = {};
        GetAltFileName(altName, static_cast<int>(kTreePathSize), path);
        const wchar_t* shortName = FindFileName(altName);
        HTREEITEM item = InsertFileItem(tree, parent, after, fileName.c_str(),
                                        shortName && *shortName ? shortName : nullptr);
        if (item) {
            if (FolderItemData* record = view_.GetItemData(item))
                record->SetTemporary(TRUE);
            ::RecomputeFromParent(view_, item, GetCurrentUser());
        }
        return item;
    }
    BOOL AddFiles(const wchar_t* path) override
    {
        // The list form: one path, then the empty string that ends the list.
        std::wstring list(path);
        list.push_back(L'\0');
        list.push_back(L'\0');
        return view_.AddFiles(list.c_str());
    }
    void SelectItem(HTREEITEM item) override { view_.SelectItem(item, FALSE); }
    BOOL CanRestrict(HTREEITEM item, FolderItemData* record) override
    {
        return view_.CanRestrict(item, record, FALSE);
    }
    BOOL CanSetPasswords(HTREEITEM item, FolderItemData* record) override
    {
        return view_.CanSetPasswords(item, record, FALSE);
    }
    void RecomputeFromParent(HTREEITEM item) override { ::RecomputeFromParent(view_, item, GetCurrentUser()); }
    void RefreshItemLists() override { view_.RefreshItemLists(nullptr, GetCurrentUser(), 0, 0); }
    void MarkModified() override { view_.SetModified(TRUE); }

    BOOL IsGpoMode() override { return g_pMainFrame && g_pMainFrame->IsGpoMode(); }
    std::vector<WORD> GetUserIds() override
    {
        std::vector<WORD> ids;
        CComboBox* combo = g_pMainFrame ? g_pMainFrame->GetUserCombo() : nullptr;
        for (int row = 0; combo && row < combo->GetCount(); ++row)
            if (auto* entry = reinterpret_cast<UserListEntry*>(combo->GetItemData(row)))
                ids.push_back(entry->id);
        if (ids.empty())
            ids.push_back(0);
        return ids;
    }
    std::wstring GetUserDisplayName(WORD id) override
    {
        wchar_t name[64] = {};
        if (g_pMainFrame)
            g_pMainFrame->GetUserDisplayName(id, name, static_cast<int>(std::size(name)));
        return name;
    }
    WORD GetCurrentUser() override { return g_pMainFrame ? g_pMainFrame->currentUser : 0; }
    BOOL CanChangeLevel(HTREEITEM item, WORD user, FolderItemData* record, int kind, BYTE level) override
    {
        return g_pMainFrame && g_pMainFrame->CanChangeLevel(item, user, record, kind, level, 0);
    }
    BOOL ChangeLevel(HTREEITEM item, WORD user, FolderItemData* record, int kind, BYTE level) override
    {
        return g_pMainFrame && g_pMainFrame->ChangeLevel(item, user, record, kind, level, 0);
    }
    BOOL SetLockedLevels(FolderItemData* record) override
    {
        return g_pMainFrame && g_pMainFrame->SetLockedLevels(record);
    }
    int GetCurrentView() override { return g_pMainFrame ? g_pMainFrame->currentView : kPaneFolders; }
    void SwitchView(int view) override
    {
        if (g_pMainFrame)
            g_pMainFrame->SwitchView(view);
    }

    BOOL IsConsoleOptionOn(DWORD bit) override
    {
        CAdminApp* app = GetAdminApp();
        return app && app->uiOptions.IsOn(bit);
    }
    void SetConsoleOption(DWORD bit, BOOL on) override
    {
        if (CAdminApp* app = GetAdminApp())
            app->uiOptions.Set(bit, on);
    }
    void PumpIdle() override
    {
        if (CAdminApp* app = GetAdminApp())
            app->PumpIdle();
    }

private:
    CAdminViewFolders& view_;
};

} // namespace

ProtectionWizardHost* CAdminViewFolders::GetWizardHost()
{
    static FolderWizardHost* host = nullptr;
    static CAdminViewFolders* hostView = nullptr;
    if (hostView != this) {
        delete host;
        host = new FolderWizardHost(*this);
        hostView = this;
    }
    return host;
}

std::vector<std::wstring> CAdminViewFolders::GetLockedFolderPaths()
{
    // Straight from the records: the answer does not depend on which pane has filled its rows.
    std::vector<std::wstring> paths;
    CTreeCtrl& tree = GetTreeCtrl();
    std::vector<HTREEITEM> pending;
    if (HTREEITEM root = tree.GetRootItem())
        pending.push_back(root);
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        if (FolderItemData* record = GetItemData(item); record && record->HasPasswords()) {
            wchar_t path[kTreePathSize] = {};
            GetItemPath(item, path);
            if (path[0])
                paths.push_back(path);
        }
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return paths;
}

BOOL CAdminViewFolders::SetItemPasswords(HTREEITEM item, FolderItemData* record, int passwordIndex, UINT wizardFlags)
{
    return SetPasswords(item, record, passwordIndex, wizardFlags);
}

BOOL CAdminViewFolders::SetPasswords(HTREEITEM item, FolderItemData* record, int passwordIndex, UINT wizardFlags)
{
    if (!item)
        return FALSE;
    if (!record)
        record = GetItemData(item);
    if (!CanSetPasswords(item, record, FALSE))
        return FALSE;
    const BOOL result = RunPasswordWizard(item, record, passwordIndex, wizardFlags);
    if (result) {
        SetModified(TRUE);
        const WORD user = g_pMainFrame ? g_pMainFrame->currentUser : 0;
        ::RecomputeFromParent(*this, item, user);
        RefreshItemLists(nullptr, user, 0, 0);
    }
    return result;
}

BOOL CAdminViewFolders::RunPasswordWizard(HTREEITEM item, FolderItemData* record, int passwordIndex, UINT wizardFlags)
{
    if (!record || record->GetKind() == AttrItemData::kKindFile)
        return FALSE;
    const UINT count = record->passwords ? record->passwords->GetCount() : 0;
    // An index from a link may be stale: past the list (the added one is at the count) it names
    // no password, and nothing is done.
    if (passwordIndex > static_cast<int>(count))
        return FALSE;
    const bool newPassword = !record->passwords || passwordIndex < 0 || static_cast<UINT>(passwordIndex) >= count;
    if (newPassword && !CheckSensitiveFolders(item, 3, 1))
        return FALSE;
    int flags = static_cast<int>(wizardFlags);
    if (passwordIndex < 0) {
        if (record->passwords)
            flags |= kWizardPageSummary;
        passwordIndex = 0;
    }
    return RunProtectionWizard(MainFrameWindow(), flags, item, nullptr, passwordIndex);
}

BOOL CAdminViewFolders::Restrict(HTREEITEM item, FolderItemData* record, int user)
{
    if (!item)
        return FALSE;
    if (!record)
        record = GetItemData(item);
    if (!CanRestrict(item, record, FALSE))
        return FALSE;
    if (user < 0)
        user = g_pMainFrame ? g_pMainFrame->currentUser : 0;
    const int flags = GetUserCount() < 2 ? (kWizardPageVisibility | kWizardPageAccess)
                                         : (kWizardPageUser | kWizardPageVisibility | kWizardPageAccess);
    return RunProtectionWizard(MainFrameWindow(), flags, item, nullptr, user);
}
