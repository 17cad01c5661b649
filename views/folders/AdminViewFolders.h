// CAdminViewFolders: the folder tree pane (view index 2) and the master copy of every folder and
// file record of the configuration. Each tree item owns its FolderItemData; the locked and
// restricted lists and the image compiler read the records here, and the "Folders" section of
// the protection file is read and written here. The tree mechanics by path are the free
// functions of FolderTree.h.
//
// Where the parts live: AdminViewFolders.cpp (construction, image lists, the operations offered
// to the console), AdminViewFoldersNotify.cpp (the tree control's notifications: texts and
// images by callback, expansion, deletion, short names), FolderSectionRead.cpp (reading the
// "Folders" section, with the missing items of MissingItems.h), FolderSectionWrite.cpp (writing
// it; password texts are sealed as PasswordTexts.h says), FolderUserLevels.cpp (the per-user
// operations of the user list), AdminViewFoldersImage.cpp (the sections of the protection
// image), SensitiveFolderChecks.cpp (standard levels, the checks of
// sensitive folders, passwords and restrictions), FolderWizardCalls.cpp (the wizards on one item), FolderLevelCommands.cpp (the level commands and
// the tree's side of a level change), FolderPlaceItem.cpp (an item by its path for the frame),
// FolderTreeCommands.cpp (the commands on the selected item and their states), FolderItemMenu.cpp
// (the item menu), FolderTreeRename.cpp (renaming), FolderBranchRefresh.cpp (refreshing a
// branch); their window-free decisions are in FolderTreeCommandRules.h.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/doc/ViewParts.h"
#include "app/levels/LevelRules.h"
#include "app/frame/PaneViews.h"
#include "kit/clipboard/ClipboardFormat.h"
#include "platform/classlib/TreeView.h"
#include "views/folders/FolderTreeMirror.h"

class CCmdUI;
class CComboBox;
class UserListEntry;
struct LegacyArchive;
struct LegacyTreeEntry;
class CFont;
class CImageList;
class CMainFrame;
class FolderItemData;
class IconMenu;
class FolderTreeSnapshot;
class FolderExportTree;
class FolderTreeWalk;
class ProtectionWizardHost;
class XmlElementSink;
class XmlTree;
struct ItemMenuFacts;

class CAdminViewFolders : public CTreeView, public FolderViewPart, public PaneAccelerators, public PaneFont, public LevelTreeChecks
{
    DECLARE_DYNCREATE(CAdminViewFolders)
public:
    CAdminViewFolders();
    ~CAdminViewFolders() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Keys of the pane: table 132 while a label is edited in place, else table 131.
    BOOL TranslateAccel(MSG* msg) override;

    void SetModified(BOOL modified = TRUE);
    void SetViewFont(CFont* font, BOOL redraw) override;
    void ClearView() override {}

    // The document's side of the pane.
    BOOL CanSave() override { return TRUE; }
    void KeepMissingItems(BOOL keep) override { keepMissingItems_ = keep != FALSE; }
    void LoadFromTree(XmlTree* tree) override;
    void SaveToTree(XmlTree* tree) override;
    void SaveToTreeForFile(XmlTree* tree) override;
    void ResetFolderTree(BOOL gpoMode) override;
    void ForgetDiskListing() override;
    void ReleaseFolderTree() override;
    void RefreshItemLists() override;
    std::wstring GetSelectedPath() override;
    void SelectPath(const wchar_t* path) override;
    void ComputeEffectiveLevels(WORD user) override;
    int RemoveUserRestrictions(WORD user) override;
    int RemoveAllUserRestrictions(WORD user) override;
    void ForgetUser(WORD user) override;
    void RenumberUser(WORD from, WORD to) override;
    void CopyUserRestrictions(WORD from, WORD to) override;
    void PlaceLegacyTree(LegacyArchive& archive) override;
    void UpgradeLegacyLocks() override { UpgradeLegacyLocks(nullptr); }

    // The folder sections of the protection image (AdminViewFoldersImage.cpp).
    size_t BuildFolderAttrBlock(const MyDriverCore& driver, WORD user, WORD* out,
                                std::vector<std::wstring>* networkPasswordPaths) override;
    size_t BuildHiddenPathList(const MyDriverCore& driver, WORD user, WORD* out,
                               std::vector<std::wstring>* pathsTooLong) override;
    size_t BuildRestrictedItemList(const MyDriverCore& driver, WORD user, WORD* out,
                                   std::vector<std::wstring>* pathsTooLong) override;
    void CollectFolderPasswords(FolderPasswordItems& items, std::vector<std::wstring>* keysTooLong) override;
    void CollectRestrictedUsers(std::vector<bool>& restricted) override;
    void HoldTreeForImage(BOOL hold) override;

    // The element items of list below parent; a malformed list throws the format exception.
    void ReadFolderSection(XmlTree* list, HTREEITEM parent);
    // The item and its branch into list; for the root, each child in tree order.
    void WriteFolderSection(XmlTree* list, HTREEITEM item);
    void WriteFolderSection(XmlElementSink& sink, HTREEITEM item);

    HTREEITEM GetRootItem();
    // The branch of top (null: the whole tree) read once for a pass over every item: from the
    // mirror kept beside the control while it is in step, else from the control.
    std::unique_ptr<FolderTreeSnapshot> ReadTree(HTREEITEM top = nullptr, bool withLabels = false);
    const FolderTreeMirror& GetTreeMirror() const { return treeMirror_; }
    // GetTreeItemName for an item of the tree, from the mirror while it is in step.
    void GetItemName(HTREEITEM item, wchar_t* out);
    // Branch display (FolderBranchDisplay.cpp). Collapses the item and shows below it exactly
    // the items that lead to protected ones.
    void CompactBranch(HTREEITEM item);
    // Expands the item and each of its ancestors up to the root.
    void ExpandToItem(HTREEITEM item);
    // Expands the item (null: the root) and all its descendants, with the progress window.
    void ExpandBranch(HTREEITEM item);
    // The tree is not drawn while a walk over a branch holds it, and drawn once after.
    class DrawingHold
    {
    public:
        explicit DrawingHold(CAdminViewFolders& view);
        ~DrawingHold();
        DrawingHold(const DrawingHold&) = delete;
        DrawingHold& operator=(const DrawingHold&) = delete;

    private:
        CAdminViewFolders& view_;
        const bool shown_;
    };
    bool DrawingHeld() const { return drawingHeld_ > 0; }
    HTREEITEM GetFirstDriveItem();
    void SelectFirstDrive();
    HTREEITEM GetSelectedItem();
    FolderItemData* GetItemData(HTREEITEM item);
    void GetNextSibling(HTREEITEM& item);
    void GetItemPath(HTREEITEM item, wchar_t* out);
    void GetSelectedPath(wchar_t* out);
    void SelectItem(HTREEITEM item, BOOL switchView);
    void SelectPath(const wchar_t* path, BOOL switchView);
    BOOL SetStandardLevels(const wchar_t* path, BYTE access, BYTE visibility);
    BOOL CanRenameItem(HTREEITEM item);
    BOOL CanRemoveItem(HTREEITEM item);
    // Deletes the item's children and reads its level again through the expanding notification.
    void ReloadChildren(HTREEITEM item);
    // The rows of the shown item list, rebuilt from the item (the whole tree for null).
    void RefreshItemLists(HTREEITEM item, int user, BYTE inheritedAccess, BYTE inheritedVisibility);
    // A file path, or a folder path followed by file names (each ended by a zero, the list by an
    // empty string). FALSE only when the folder's item cannot be found or made.
    BOOL AddFiles(const wchar_t* pathList);
    // The frame's way to an item by its path (FolderPlaceItem.cpp).
    FolderItemData* PlaceItemByPath(const wchar_t* path, HTREEITEM* item) override;
    void ClearTemporaryFlags(HTREEITEM item);
    void DeleteTemporaryItems(HTREEITEM item);
    void UpgradeLegacyLocks(HTREEITEM item);
    void CopyUserRestrictions(HTREEITEM item, WORD from, WORD to);
    int RemoveUserRestrictions(HTREEITEM item, WORD user, BOOL recursive);
    int GetUserCount();
    UserListEntry* FindUser(WORD id);
    CComboBox* GetUserCombo();
    CString GetCurrentUserName();
    void EndLabelEdit();
    // Standard folders get their standard levels, except in Group Policy mode.
    void ApplyStandardLevelsUnlessGpo();
    DWORD SelectedItemHasKind(DWORD bits);

    // Standard folders and the checks of sensitive folders, passwords and restrictions
    // (SensitiveFolderChecks.cpp). A question's Yes that asks to clear settings goes to pending;
    // without pending they are cleared at once.
    void ApplyStandardLevels(const wchar_t* path);
    BOOL CheckSensitiveFolders(HTREEITEM item, BYTE value, int isVisibility,
                               SensitiveAnswers* answers = nullptr) override;
    // Before the protection goes on: every sensitive folder of the tree.
    BOOL CheckSensitiveFolders() override { return CheckSensitiveFolders(nullptr, 0, 1); }
    // about: the path the advisor names, the item changed or else the folder itself.
    BOOL CheckOneSensitiveFolder(const wchar_t* path, BYTE maxAccess, BYTE maxVisibility, UINT adviceId,
                                 const wchar_t* name, BOOL ask, BYTE value, int isVisibility,
                                 const wchar_t* about = nullptr);
    BOOL CanSetPasswords(HTREEITEM item, FolderItemData* record, BOOL quiet, PendingClear* pending = nullptr,
                         SensitiveAnswers* answers = nullptr);
    BOOL CanRestrict(HTREEITEM item, FolderItemData* record, BOOL quiet, PendingClear* pending = nullptr,
                     SensitiveAnswers* answers = nullptr);
    // The password wizard and the protection wizard on one item (FolderWizardCalls.cpp); a null
    // record is the item's, passwordIndex -1 lets the wizard choose, user -1 is the current user.
    BOOL SetPasswords(HTREEITEM item, FolderItemData* record, int passwordIndex, UINT wizardFlags);
    BOOL RunPasswordWizard(HTREEITEM item, FolderItemData* record, int passwordIndex, UINT wizardFlags);
    BOOL Restrict(HTREEITEM item, FolderItemData* record, int user);
    HTREEITEM FindPasswordAncestor(HTREEITEM item);
    BOOL HasSetDescendants(HTREEITEM item);
    void ClearDescendantSettings(HTREEITEM item);
    BOOL HasNoVisibleSubitems(HTREEITEM item) override;
    BOOL HasNoHiddenAncestor(HTREEITEM item) override;
    void ClearItemSettings(HTREEITEM item, FolderItemData* record) override;
    ProtectionWizardHost* GetWizardHost() override;
    std::vector<std::wstring> GetLockedFolderPaths() override;
    BOOL SetItemPasswords(HTREEITEM item, FolderItemData* record, int passwordIndex, UINT wizardFlags) override;

    // The level commands 34001-34027 on the selection (FolderLevelCommands.cpp).
    void OnUpdateLevelCommand(CCmdUI* cmdUI, int kind, BYTE level);
    void OnLevelCommand(int kind, BYTE level, int toggle);
    LevelTreeChecks* GetLevelChecks() override { return this; }
    FolderItemData* GetSelectedTreeItem(HTREEITEM* item) override;
    BOOL IsRootItem(HTREEITEM item) override;
    BOOL CanRestrictItem(HTREEITEM item, PendingClear* pending, SensitiveAnswers* answers) override;
    void ClearPending(HTREEITEM item, const PendingClear& pending) override;
    std::wstring PathOfItem(HTREEITEM item) override;
    void RefreshAfterChange(HTREEITEM item, WORD user) override;

    // The item menu of an item (FolderItemMenu.cpp): what decides it, the menu itself, and the
    // menu of the selected item tracked at a screen point for owner; the chosen command, 0 for none.
    ItemMenuFacts GetItemMenuFacts(HTREEITEM item);
    BOOL BuildItemMenu(HTREEITEM item, IconMenu* menu);
    UINT TrackItemMenu(HWND owner, POINT point);

    BOOL CreateImageLists();
    static BOOL FillStateImageList(CImageList* list);
    static void GetItemImage(const FolderItemData* record, int* image, int* selected);
    // The main frame's key for password texts (bytes 32-63 of its key block); all zero while
    // there is no frame.
    static const BYTE* PasswordTextKey();

    // Non-zero from the rename command until the in-place edit ends.
    int renaming = 0;

protected:
    // Every message the control handles passes here, so the mirror follows its changes.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnDropFiles(HDROP drop);
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnDeleteItem(NMHDR* header, LRESULT* result);
    afx_msg void OnItemExpanding(NMHDR* header, LRESULT* result);
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnLevelCommandId(UINT id);
    afx_msg void OnUpdateLevelCommandId(CCmdUI* cmdUI);
    afx_msg void OnSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnAddNetworkLocation();
    afx_msg void OnRemoveNetworkLocation();
    afx_msg void OnUpdateRemoveNetworkLocation(CCmdUI* cmdUI);
    afx_msg void OnAddFiles();
    afx_msg void OnRemoveItem();
    afx_msg void OnUpdateRemoveItem(CCmdUI* cmdUI);
    afx_msg void OnRestrictSelected();
    afx_msg void OnUpdateRestrictSelected(CCmdUI* cmdUI);
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* cmdUI);
    afx_msg void OnExpandCompact();
    afx_msg void OnGoToSpecialFolder();
    afx_msg void OnShowInExplorer();
    afx_msg void OnRename();
    afx_msg void OnRefreshBranch();

    DECLARE_MESSAGE_MAP()

private:
    // The item of a relocated folder, or of a relocated file under its folder's item.
    HTREEITEM PlaceRelocatedItem(const wchar_t* path, BOOL isFile);
    // A legacy archive's level waiting to be placed below its item, whose display path it has.
    struct PendingLegacyLevel
    {
        std::vector<LegacyTreeEntry>* entries;
        HTREEITEM parent;
        std::wstring parentPath;
    };
    // The archive's levels below the root, level by level (LegacyTreePlacement.cpp); one level,
    // whose levels below go to pending. relocations counts the records placed elsewhere.
    void PlaceLegacyLevels(std::vector<LegacyTreeEntry>& top, HTREEITEM root);
    void PlaceLegacyLevel(const PendingLegacyLevel& level, unsigned& relocations,
                          std::deque<PendingLegacyLevel>& pending);
    // The item's record, from the mirror while it is in step.
    FolderItemData* RecordOf(HTREEITEM item)
    {
        return treeMirror_.InStep() ? treeMirror_.Record(item) : GetItemData(item);
    }
    // The window the commands' questions belong to: the main window, else the view.
    HWND CommandOwner();
    // Marks the document modified through the main frame (the view's own flag without one).
    void MarkDocModified();
    // The add dialogs of command 34206, outside and in Group Policy mode.
    void AddFilesFromPicker();
    void AddPathsInGpoMode();
    // Removes the selected item and its branch after asking.
    void RemoveSelectedAfterAsking();
    // Renaming through the core library's dialog (Group Policy mode, objects not on the disk).
    void RenameInDialog(HTREEITEM item, FolderItemData* record);
    // The end of an in-place rename; TRUE when the control is to keep the new label.
    BOOL FinishInPlaceRename(HTREEITEM item, const wchar_t* text);
    // The status line names the selected item's path (again after a rename); nothing for
    // another item.
    void ShowSelectedPath(HTREEITEM item);
    const FolderTreeWalk& ImageWalk(std::unique_ptr<FolderTreeSnapshot>& own);
    FolderExportTree& ImageExports(std::unique_ptr<FolderTreeSnapshot>& ownTree,
                                   std::unique_ptr<FolderExportTree>& ownExports);
    // A list of the section waiting to be read below its item; expand: the item is on the disk,
    // and its level is read from there first.
    struct PendingFolderList
    {
        XmlTree* list;
        HTREEITEM parent;
        std::wstring parentPath;
        bool parentMissing;
        bool expand;
        // The parent was made by the load as a folder and keeps the expand button it was made with.
        bool parentHasButton = false;
    };
    // One list of ReadFolderSection; parentPath is the parent's display path, parentMissing says
    // that the disk is known to lack the parent. The lists below its items go to pending.
    void ReadFolderList(XmlTree* list, HTREEITEM parent, const wchar_t* parentPath, bool parentMissing,
                        bool parentHasButton, std::deque<PendingFolderList>& pending);

    CImageList* stateImages_ = nullptr;
    CImageList* normalImages_ = nullptr;
    CClipboardFormat clipboardFormat_;
    HACCEL treeAccel_ = nullptr;
    HACCEL editAccel_ = nullptr;
    RECT customDrawRect_ = {};
    FolderTreeMirror treeMirror_;
    // The tree as read at the start of a compile, while HoldTreeForImage holds it, and the part
    // of it that the image's sections name, laid out for all the users of the compile.
    std::unique_ptr<FolderTreeSnapshot> heldTree_;
    std::unique_ptr<FolderExportTree> heldExports_;
    // The user whose levels the held compile computed last, shown when the hold ends; -1: none.
    int heldLevelsUser_ = -1;
    // Set while the document puts back a configuration the tree held: see KeepMissingItems.
    bool keepMissingItems_ = false;
    // While a new tree is made, its selection does not show in the status bar: the tree sets
    // the idle text when it is complete.
    bool resettingTree_ = false;
    // The walks over a branch that hold the tree's drawing (DrawingHold).
    int drawingHeld_ = 0;
};

// The one folder tree view; set while it exists.
extern CAdminViewFolders* g_pViewFolders;
