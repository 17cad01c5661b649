// What the protection wizard needs from the folder tree, the main frame and the application
// while it runs and when it applies. The folder tree view provides the console's host; a test
// provides its own, so the wizard's rules run without a window.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

class FolderItemData;

class ProtectionWizardHost
{
public:
    virtual ~ProtectionWizardHost() = default;

    // The folder tree.
    virtual BOOL IsRenaming() = 0;
    virtual void EndRename() = 0;
    virtual void ClearTemporaryFlags() = 0;
    virtual void DeleteTemporaryItems() = 0;
    virtual HTREEITEM GetRootItem() = 0;
    virtual HTREEITEM GetSelectedItem() = 0;
    // The full path of the item; empty for the root.
    virtual std::wstring GetItemPath(HTREEITEM item) = 0;
    virtual FolderItemData* GetItemData(HTREEITEM item) = 0;
    // The item of a path, or null; with create the missing levels are read from the disk.
    virtual HTREEITEM FindItem(const wchar_t* path, BOOL create) = 0;
    // Inserts the path as a temporary item (a file under its folder, with its short name and its
    // effective levels from the parent); null when it cannot be inserted.
    virtual HTREEITEM InsertItem(const wchar_t* path, BOOL isFolder) = 0;
    virtual BOOL AddFiles(const wchar_t* path) = 0;
    virtual void SelectItem(HTREEITEM item) = 0;
    virtual BOOL CanRestrict(HTREEITEM item, FolderItemData* record) = 0;
    virtual BOOL CanSetPasswords(HTREEITEM item, FolderItemData* record) = 0;
    // The branch's effective levels again from its parent for the current user.
    virtual void RecomputeFromParent(HTREEITEM item) = 0;
    virtual void RefreshItemLists() = 0;
    virtual void MarkModified() = 0;

    // The main frame.
    virtual BOOL IsGpoMode() = 0;
    // The entries of the user combo, the default entry (0) first.
    virtual std::vector<WORD> GetUserIds() = 0;
    virtual std::wstring GetUserDisplayName(WORD id) = 0;
    virtual WORD GetCurrentUser() = 0;
    virtual BOOL CanChangeLevel(HTREEITEM item, WORD user, FolderItemData* record, int kind, BYTE level) = 0;
    virtual BOOL ChangeLevel(HTREEITEM item, WORD user, FolderItemData* record, int kind, BYTE level) = 0;
    virtual BOOL SetLockedLevels(FolderItemData* record) = 0;
    virtual int GetCurrentView() = 0;
    virtual void SwitchView(int view) = 0;

    // The application.
    virtual BOOL IsConsoleOptionOn(DWORD bit) = 0;
    virtual void SetConsoleOption(DWORD bit, BOOL on) = 0;
    virtual void PumpIdle() = 0;
};

// The host the console's wizard runs with: the folder tree view's, null while there is none.
ProtectionWizardHost* GetProtectionWizardHost();
// A test puts its own host in place (null gives the folder tree view's back).
void SetProtectionWizardHost(ProtectionWizardHost* host);
