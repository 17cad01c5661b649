// CMainFrame: every change of one item's access or visibility for one user, the level popups
// with their captions, and the state of the level commands. The rules are those of
// app/levels/LevelRules.h; the folder tree view gives its checks and refreshes.
#include "app/frame/MainFrame.h"

#include <strsafe.h>

#include "app/doc/ViewParts.h"
#include "app/levels/LevelRules.h"
#include "app/records/AttrItemData.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/core/IconMenu.h"
#include "platform/core/Messages.h"
#include "res/resource.h"

namespace {

constexpr int kWordDefault = 40100;
constexpr int kNameDefaultEntry = 40109;
constexpr int kCaptionVisibility = 42197;
constexpr int kCaptionVisibilityForUser = 42198;
constexpr int kCaptionAccess = 42199;
constexpr int kCaptionAccessForUser = 42200;
constexpr UINT kGrayed = MF_GRAYED | MF_DISABLED;

// The three levels after the default of each popup: word, icon.
struct LevelItem
{
    int word;
    UINT icon;
};
constexpr LevelItem kVisibilityItems[] = {
    {40101, IDI_LEVEL_VISIBLE}, {40102, IDI_LEVEL_EMPTY}, {40103, IDI_LEVEL_HIDDEN}};
constexpr LevelItem kAccessItems[] = {
    {40104, IDI_LEVEL_FULL_ACCESS}, {40105, IDI_LEVEL_READONLY}, {40106, IDI_LEVEL_NO_ACCESS}};

LevelTreeChecks* TreeChecks()
{
    FolderViewPart* part = GetFolderViewPart();
    return part != nullptr ? part->GetLevelChecks() : nullptr;
}

}  // namespace

BYTE CMainFrame::ClampLevel(WORD user, AttrItemData* item, int kind, BYTE level, int toggle) const
{
    return ::ClampLevel(user, *item, kind, level, toggle);
}

BOOL CMainFrame::CanChangeLevel(HTREEITEM item, WORD user, AttrItemData* record, int kind, BYTE level, int toggle)
{
    if (record == nullptr)
        return FALSE;
    return CanChangeLevelWith(TreeChecks(), GetSafeHwnd(), item, user, *record, kind, level, toggle, nullptr);
}

BOOL CMainFrame::ChangeLevel(HTREEITEM item, WORD user, AttrItemData* record, int kind, BYTE level, int toggle)
{
    if (record == nullptr)
        return FALSE;
    if (!ChangeLevelWith(TreeChecks(), GetSafeHwnd(), item, user, *record, kind, level, toggle, currentUser))
        return FALSE;
    SetDocModified(TRUE);
    return TRUE;
}

BOOL CMainFrame::SetLockedLevels(AttrItemData* record)
{
    record->SetLevels(0, 3, 2);
    SetDocModified(TRUE);
    return TRUE;
}

void CMainFrame::GetLevelCommandState(AttrItemData* record, int kind, BYTE level, BOOL* checked, BOOL* enabled) const
{
    const LevelCommandState state = ::GetLevelCommandState(currentUser, *record, kind, level);
    if (checked != nullptr)
        *checked = state.checked;
    if (enabled != nullptr)
        *enabled = state.enabled;
}

void CMainFrame::UpdateLevelCommand(CCmdUI* cmdUI, AttrItemData* record, int kind, BYTE level) const
{
    BOOL checked = FALSE;
    BOOL enabled = FALSE;
    GetLevelCommandState(record, kind, level, &checked, &enabled);
    cmdUI->SetCheck(checked ? 1 : 0);
    cmdUI->Enable(enabled);
}

BOOL CMainFrame::BuildLevelMenu(AttrItemData* record, IconMenu* menu, int kind) const
{
    BYTE ownAccess = 0;
    BYTE ownVisibility = 0;
    record->GetLevels(currentUser, &ownAccess, &ownVisibility);
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    record->GetMaxLevels(&maxAccess, &maxVisibility);
    if (!menu->CreatePopup())
        return FALSE;

    const bool visibility = kind == kLevelVisibility;
    const LevelItem* items = visibility ? kVisibilityItems : kAccessItems;
    const BYTE max = visibility ? maxVisibility : maxAccess;
    menu->AppendItem(LevelMenuCommand(kind, 0), qx::core::MessageText(kWordDefault).c_str());
    menu->AppendSeparator();
    for (BYTE level = 1; level <= 3; ++level)
    {
        if (visibility && level == 2 && record->IsFile())
            continue;  // a file is hidden or not; it has no contents to empty
        const LevelItem& item = items[level - 1];
        menu->AppendItem(LevelMenuCommand(kind, level), qx::core::MessageText(item.word).c_str(), item.icon,
                         max < level ? kGrayed : 0);
    }
    menu->SetDefaultByID(LevelMenuCommand(kind, visibility ? ownVisibility : ownAccess));
    return TRUE;
}

void CMainFrame::GetLevelMenuCaption(int kind, wchar_t* buffer, int size) const
{
    if (buffer == nullptr || size <= 0)
        return;
    const bool visibility = kind == kLevelVisibility;
    if (GetUserCount() > 1)
    {
        CString name = GetCurrentUserName();
        const std::wstring user = name.IsEmpty() ? qx::core::MessageText(kNameDefaultEntry) : std::wstring(name.GetString());
        const std::wstring format =
            qx::core::MessageText(visibility ? kCaptionVisibilityForUser : kCaptionAccessForUser);
        ::StringCchPrintfW(buffer, static_cast<size_t>(size), format.c_str(), user.c_str());
        return;
    }
    ::StringCchCopyW(buffer, static_cast<size_t>(size),
                     qx::core::MessageText(visibility ? kCaptionVisibility : kCaptionAccess).c_str());
}

FolderItemData* CMainFrame::GetSelectedItemData(HTREEITEM* out)
{
    if (out != nullptr)
        *out = nullptr;
    // The folder tree view sets selectionValid while it draws, which asks for the selection
    // once per item; a selection change, a view switch and every popup clear it.
    if (selectionValid)
    {
        if (out != nullptr && selectedData != nullptr)
            *out = selectedItem;
        return selectedData;
    }
    HTREEITEM item = nullptr;
    FolderItemData* record = nullptr;
    FolderViewPart* part = GetFolderViewPart();
    if (currentView == kPaneFolders && part != nullptr)
    {
        record = part->GetSelectedTreeItem(&item);
        LevelTreeChecks* checks = part->GetLevelChecks();
        if (item != nullptr && checks != nullptr && checks->IsRootItem(item))
            record = nullptr;
    }
    // The locked and restricted lists give the tree item of their selected row.
    ItemListPart* list = GetItemListPart(currentView);
    if (list != nullptr)
    {
        record = list->GetSelectedRowItem(&item);
        LevelTreeChecks* checks = part != nullptr ? part->GetLevelChecks() : nullptr;
        if (item != nullptr && checks != nullptr && checks->IsRootItem(item))
            record = nullptr;
    }
    selectedItem = record != nullptr ? item : nullptr;
    selectedData = record;
    if (record == nullptr)
        return nullptr;
    if (out != nullptr)
        *out = item;
    return record;
}

FolderItemData* CMainFrame::GetSelectedRestrictable(HTREEITEM* out)
{
    if (out != nullptr)
        *out = nullptr;
    if (currentView != kPaneRestricted && currentView != kPaneFolders)
        return nullptr;
    return GetSelectedItemData(out);
}
