// What the document and the main frame need from the rule views. The views are built on the
// application's code, so the application reaches them through these interfaces: each view
// registers its part when it is made and clears it when it goes (SetFolderViewPart(nullptr)).
// A part that is not registered is simply skipped: the configuration then has no such section.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/records/FolderPwItemWithPath.h"

class CFont;
class MyDriverCore;
class FolderItemData;
class LevelTreeChecks;
class ProtectionWizardHost;
class XmlTree;
struct LegacyArchive;
struct LegacyFilter;

// The folder tree view: the master copy of the folder and file records, "Folders" section.
class FolderViewPart {
public:
    virtual ~FolderViewPart() = default;

    virtual void LoadFromTree(XmlTree* tree) = 0;   // throws the format exception when malformed
    virtual void SaveToTree(XmlTree* tree) = 0;
    // The section for a tree that is only written to a file: its items may be made while the
    // file is written (XmlStreamedList) rather than held in the tree.
    virtual void SaveToTreeForFile(XmlTree* tree) { SaveToTree(tree); }
    virtual BOOL CanSave() { return TRUE; }
    // While set, a load keeps every folder and file the disk lacks, without asking and whatever
    // the standing answers say: what is read then is a configuration the console held already.
    virtual void KeepMissingItems(BOOL /*keep*/) {}
    // Before the protection goes on: the sensitive folders among the protected ones are checked
    // with the user; FALSE keeps the protection off.
    virtual BOOL CheckSensitiveFolders() { return TRUE; }
    // Rebuilds the tree empty: the computer and its drives (none in Group Policy mode).
    virtual void ResetFolderTree(BOOL gpoMode) = 0;
    // The next reset reads the disk afresh instead of taking what the tree before it read: a
    // sub-folder's attributes and short name can change without changing its parent's time.
    virtual void ForgetDiskListing() {}
    // Deletes every item and its record: the tree is empty until the next reset or load.
    virtual void ReleaseFolderTree() {}
    // The locked and restricted lists, for the current user.
    virtual void RefreshItemLists() = 0;
    virtual std::wstring GetSelectedPath() = 0;
    virtual void SelectPath(const wchar_t* path) = 0;
    // The frame closes: the view lets go of what it shows.
    virtual void ClearView() {}

    // The user list's operations, each for one user id.
    virtual void ComputeEffectiveLevels(WORD user) = 0;
    // The user's own levels go from every item without folder passwords; returns how many.
    virtual int RemoveUserRestrictions(WORD user) = 0;
    // As RemoveUserRestrictions, then the effective levels of that user.
    virtual int RemoveAllUserRestrictions(WORD user) = 0;
    // A user that leaves the user list: its entries go from every item, password-protected
    // folders included, so that no later renumbering hands them to another user.
    virtual void ForgetUser(WORD user) = 0;
    virtual void RenumberUser(WORD from, WORD to) = 0;
    virtual void CopyUserRestrictions(WORD from, WORD to) = 0;

    // The folder sections of the protection image for one user, from the levels computed last
    // by ComputeEffectiveLevels. With a null buffer each only counts (16-bit words); lengths
    // come back uncut, so that the compiler can refuse one its 16-bit fields cannot carry. The
    // attribute block adds to networkPasswordPaths, when given, the upper-cased path of every
    // folder with a password for any network user. The two path lists write every path whole
    // and add to pathsTooLong, when given, the path of every item whose path the image cannot
    // hold, for the compiler to refuse.
    virtual size_t BuildFolderAttrBlock(const MyDriverCore& /*driver*/, WORD /*user*/, WORD* /*out*/,
                                        std::vector<std::wstring>* /*networkPasswordPaths*/)
    {
        return 0;
    }
    virtual size_t BuildHiddenPathList(const MyDriverCore& /*driver*/, WORD /*user*/, WORD* /*out*/,
                                       std::vector<std::wstring>* /*pathsTooLong*/)
    {
        return 0;
    }
    virtual size_t BuildRestrictedItemList(const MyDriverCore& /*driver*/, WORD /*user*/, WORD* /*out*/,
                                           std::vector<std::wstring>* /*pathsTooLong*/)
    {
        return 0;
    }
    // Every protected folder with its folder-tree key, a folder before the folders inside it. A
    // folder whose key is too long for the image is not among them: its path goes to keysTooLong.
    virtual void CollectFolderPasswords(FolderPasswordItems& /*items*/, std::vector<std::wstring>* /*keysTooLong*/) {}
    // Sets restricted[id] for every user id with an own entry on at least one folder or file.
    virtual void CollectRestrictedUsers(std::vector<bool>& /*restricted*/) {}
    // For the time of one compile, which adds, moves and removes no item: the tree is read once
    // at the start, and ComputeEffectiveLevels and the image's sections above work on that
    // reading; the levels computed last are shown when the hold ends.
    virtual void HoldTreeForImage(BOOL /*hold*/) {}
    // A legacy archive's folder tree, read whole, placed into the tree that was rebuilt empty;
    // then the default entry's effective levels.
    virtual void PlaceLegacyTree(LegacyArchive& /*archive*/) {}
    // Every folder with a legacy lock value and no password entry gets its first entry.
    virtual void UpgradeLegacyLocks() {}
    // The tree's side of the level changes (app/levels/LevelRules.h).
    virtual LevelTreeChecks* GetLevelChecks() { return nullptr; }
    // The item of a path for the frame's commands: a file that exists is added to the tree
    // first, missing levels are made, and the item is selected without switching the view. Its
    // record, with its tree item to item; null when the path has no place in the tree.
    virtual FolderItemData* PlaceItemByPath(const wchar_t* /*path*/, HTREEITEM* item)
    {
        if (item != nullptr)
            *item = nullptr;
        return nullptr;
    }
    // What the protection wizard uses of the tree and the frame (app/wizard/ProtectionWizardHost.h).
    virtual ProtectionWizardHost* GetWizardHost() { return nullptr; }
    // The feature commands on one item: set its passwords through the wizard, clear its settings.
    virtual BOOL SetItemPasswords(HTREEITEM /*item*/, FolderItemData* /*record*/, int /*passwordIndex*/,
                                  UINT /*wizardFlags*/)
    {
        return FALSE;
    }
    virtual void ClearItemSettings(HTREEITEM /*item*/, FolderItemData* /*record*/) {}
    // The full paths of the folders that hold passwords, in tree order.
    virtual std::vector<std::wstring> GetLockedFolderPaths() { return {}; }
    // The tree's selected item (the computer included) and its record; null when none.
    virtual FolderItemData* GetSelectedTreeItem(HTREEITEM* item)
    {
        if (item != nullptr)
            *item = nullptr;
        return nullptr;
    }
};

// The filters view: "Filters" section.
class FilterViewPart {
public:
    virtual ~FilterViewPart() = default;

    virtual void LoadFromTree(XmlTree* tree) = 0;
    virtual void SaveToTree(XmlTree* tree) = 0;
    virtual void ResetToPredefined() = 0;
    // The frame closes: the view keeps its column widths in the console options.
    virtual void SaveColumnWidths() {}

    virtual void ComputeEffectiveLevels(WORD user) = 0;
    virtual int RemoveUserRestrictions(WORD user, BOOL refresh) = 0;
    virtual void RenumberUser(WORD from, WORD to) = 0;
    virtual void CopyUserRestrictions(WORD from, WORD to) = 0;

    // The image records of the filter rows for one user, from the levels computed last by
    // ComputeEffectiveLevels. With a null buffer only counts. False, with the reason in `error`,
    // when a field or a record is longer than the image's 16-bit lengths can carry.
    virtual bool BuildFilterRecords(WORD /*user*/, WORD* /*buffer*/, size_t* words,
                                    std::wstring* /*error*/)
    {
        *words = 0;
        return true;
    }
    // Sets restricted[id] for every user id with an own entry on at least one filter row.
    virtual void CollectRestrictedUsers(std::vector<bool>& /*restricted*/) {}
    // A legacy archive's filter rows in place of every row, computed for the default entry.
    virtual void ReplaceWithLegacyFilters(std::vector<LegacyFilter>& /*filters*/) {}
};

// The trusted users and programs view: "TrustedUsers" and "TrustedPrograms" sections, kept in
// the main frame's lists.
class TrustedViewPart {
public:
    virtual ~TrustedViewPart() = default;

    virtual void LoadFromTree(XmlTree* tree) = 0;
    virtual void SaveToTree(XmlTree* tree) = 0;
    // Fills the main frame's trusted-user and trusted-program lists with their defaults.
    virtual void SetDefaultLists() = 0;
    // Shows the main frame's lists again.
    virtual void ShowLists() = 0;
    // Adds a program by its path, as a dropped file does.
    virtual void AddProgram(const wchar_t* path) = 0;
    // The frame closes: the view empties its list.
    virtual void ClearView() {}
};

// The options view: shows and takes back the application's protection options.
class OptionsViewPart {
public:
    virtual ~OptionsViewPart() = default;

    virtual void LoadOptions() = 0;
    virtual void SaveOptions() = 0;
    // The frame closes: the view empties its list.
    virtual void ClearView() {}
    // Ticks the row of a protection option that was switched on elsewhere.
    virtual void CheckOption(DWORD /*bit*/) {}
};

// The locked and the restricted list (panes 0 and 1), each a list of rows standing for items of
// the folder tree.
class ItemListPart {
public:
    virtual ~ItemListPart() = default;

    // The selected row's tree item and its record (the closing row gives the computer); null
    // when no row is selected.
    virtual FolderItemData* GetSelectedRowItem(HTREEITEM* item) = 0;
    virtual void SetViewFont(CFont* font, BOOL redraw) = 0;
    // The frame closes: the list empties.
    virtual void ClearView() = 0;
};

void SetFolderViewPart(FolderViewPart* part);
void SetFilterViewPart(FilterViewPart* part);
void SetTrustedViewPart(TrustedViewPart* part);
void SetOptionsViewPart(OptionsViewPart* part);
// What stands for the trusted pane while it is not made (it is made when first shown): the
// main frame's lists are loaded, saved and reset through it. GetTrustedViewPart gives it while
// no view is registered.
void SetTrustedListsPart(TrustedViewPart* part);
FolderViewPart* GetFolderViewPart();
FilterViewPart* GetFilterViewPart();
TrustedViewPart* GetTrustedViewPart();
OptionsViewPart* GetOptionsViewPart();
// pane: kPaneLocked or kPaneRestricted; null for any other pane or while the list is not made.
void SetItemListPart(int pane, ItemListPart* part);
ItemListPart* GetItemListPart(int pane);
