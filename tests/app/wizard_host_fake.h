// A protection-wizard host for the tests: the tree is a few items the test makes, the frame's
// level change stores the level unless the test refuses it, and every call is counted.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/PaneViews.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizardHost.h"

class FakeWizardHost : public ProtectionWizardHost
{
public:
    // An item of the fake tree with its path; the handle is only a key.
    HTREEITEM AddItem(const std::wstring& path, BOOL isFile = FALSE)
    {
        auto record = std::make_unique<FolderItemData>(path.c_str(), nullptr);
        if (isFile)
            record->SetKind(AttrItemData::kKindFile);
        HTREEITEM item = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(items.size() + 100));
        items[item] = {path, std::move(record)};
        return item;
    }
    FolderItemData* Record(HTREEITEM item) { return items.at(item).record.get(); }

    BOOL IsRenaming() override { return renaming; }
    void EndRename() override { ++renamesEnded; }
    void ClearTemporaryFlags() override { ++temporaryFlagsCleared; }
    void DeleteTemporaryItems() override { ++temporaryItemsDeleted; }
    HTREEITEM GetRootItem() override { return root; }
    HTREEITEM GetSelectedItem() override { return selected; }
    std::wstring GetItemPath(HTREEITEM item) override
    {
        auto found = items.find(item);
        return found == items.end() ? std::wstring() : found->second.path;
    }
    FolderItemData* GetItemData(HTREEITEM item) override
    {
        auto found = items.find(item);
        return found == items.end() ? nullptr : found->second.record.get();
    }
    HTREEITEM FindItem(const wchar_t* path, BOOL) override
    {
        for (auto& [item, entry] : items)
            if (entry.path == path)
                return item;
        return nullptr;
    }
    HTREEITEM InsertItem(const wchar_t* path, BOOL isFolder) override { return AddItem(path, !isFolder); }
    BOOL AddFiles(const wchar_t*) override { return FALSE; }
    void SelectItem(HTREEITEM item) override { selected = item; }
    BOOL CanRestrict(HTREEITEM, FolderItemData*) override { return canRestrict; }
    BOOL CanSetPasswords(HTREEITEM, FolderItemData*) override { return canSetPasswords; }
    void RecomputeFromParent(HTREEITEM item) override { recomputed.push_back(item); }
    void RefreshItemLists() override { ++listsRefreshed; }
    void MarkModified() override { ++modified; }

    BOOL IsGpoMode() override { return gpo; }
    std::vector<WORD> GetUserIds() override { return userIds; }
    std::wstring GetUserDisplayName(WORD id) override { return id == 0 ? L"Default" : L"User " + std::to_wstring(id); }
    WORD GetCurrentUser() override { return currentUser; }
    BOOL CanChangeLevel(HTREEITEM, WORD, FolderItemData*, int, BYTE) override { return TRUE; }
    BOOL ChangeLevel(HTREEITEM, WORD user, FolderItemData* record, int kind, BYTE level) override
    {
        levelChanges.push_back({user, kind, level});
        if (kind == 1 ? refuseVisibility : refuseAccess)
            return FALSE;
        BYTE access = 0;
        BYTE visibility = 0;
        record->GetLevels(user, &access, &visibility);
        (kind == 1 ? visibility : access) = level;
        record->SetLevels(user, access, visibility);
        return TRUE;
    }
    BOOL SetLockedLevels(FolderItemData* record) override
    {
        record->SetLevels(0, 3, 2);
        ++lockedLevelsSet;
        return TRUE;
    }
    int GetCurrentView() override { return view; }
    void SwitchView(int index) override { view = index; }

    BOOL IsConsoleOptionOn(DWORD bit) override { return (options & bit) == bit; }
    void SetConsoleOption(DWORD bit, BOOL on) override { options = on ? (options | bit) : (options & ~bit); }
    void PumpIdle() override {}

    struct LevelChange {
        WORD user;
        int kind;
        BYTE level;
        bool operator==(const LevelChange&) const = default;
    };
    struct Entry {
        std::wstring path;
        std::unique_ptr<FolderItemData> record;
    };
    std::map<HTREEITEM, Entry> items;
    HTREEITEM root = nullptr;
    HTREEITEM selected = nullptr;
    BOOL renaming = FALSE;
    BOOL gpo = FALSE;
    BOOL canRestrict = TRUE;
    BOOL canSetPasswords = TRUE;
    BOOL refuseVisibility = FALSE;
    BOOL refuseAccess = FALSE;
    std::vector<WORD> userIds{0};
    WORD currentUser = 0;
    int view = kPaneFolders;
    DWORD options = 0;
    int renamesEnded = 0;
    int temporaryFlagsCleared = 0;
    int temporaryItemsDeleted = 0;
    int listsRefreshed = 0;
    int modified = 0;
    int lockedLevelsSet = 0;
    std::vector<HTREEITEM> recomputed;
    std::vector<LevelChange> levelChanges;
};
