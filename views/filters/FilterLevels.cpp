#include "views/filters/FilterLevels.h"

#include <iterator>
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/records/AttrItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/ComboBox.h"
#include "platform/core/IconMenu.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

namespace {

constexpr UINT kWordDefault = 40100;
constexpr UINT kWordFullAccess = 40104;   // 40105 read-only, 40106 no access
constexpr UINT kDefaultEntryName = 40109;
constexpr UINT kAccessCaption = 42199;
constexpr UINT kAccessForUserCaption = 42200;
constexpr UINT kAccessIcons[] = {221, 224, 225};

WORD CurrentUser()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0;
}

BYTE OwnAccess(const AttrItemData& item, WORD user)
{
    BYTE access = 0;
    BYTE visibility = 0;
    item.GetLevels(user, &access, &visibility);
    return access;
}

}  // namespace

BYTE ClampFilterAccess(const AttrItemData& item, WORD user, BYTE level, BOOL toggle)
{
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    item.GetMaxLevels(&maxAccess, &maxVisibility);
    if (level > maxAccess)
        level = maxAccess;
    if (toggle && level == OwnAccess(item, user))
        level = 0;
    return level;
}

LevelCommandState GetFilterAccessCommandState(const AttrItemData& item, WORD user, BYTE level)
{
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    item.GetMaxLevels(&maxAccess, &maxVisibility);
    return {OwnAccess(item, user) == level, level <= maxAccess};
}

BOOL ChangeFilterAccess(AttrItemData* item, WORD user, BYTE level, BOOL toggle)
{
    if (item == nullptr)
        return FALSE;
    BYTE access = 0;
    BYTE visibility = 0;
    item->GetLevels(user, &access, &visibility);
    item->SetLevels(user, ClampFilterAccess(*item, user, level, toggle), visibility);
    if (FolderViewPart* folders = GetFolderViewPart())
    {
        folders->ComputeEffectiveLevels(CurrentUser());
        folders->RefreshItemLists();
    }
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SetDocModified(TRUE);
    return TRUE;
}

void UpdateFilterAccessCommand(CCmdUI* pCmdUI, const AttrItemData& item, BYTE level)
{
    const LevelCommandState state = GetFilterAccessCommandState(item, CurrentUser(), level);
    pCmdUI->SetCheck(state.checked ? 1 : 0);
    pCmdUI->Enable(state.enabled ? TRUE : FALSE);
}

BOOL BuildFilterAccessMenu(const AttrItemData& item, IconMenu* menu)
{
    if (!menu->CreatePopup())
        return FALSE;
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    item.GetMaxLevels(&maxAccess, &maxVisibility);
    menu->AppendItem(kAccessPopupCommands[0], GetLangString(kWordDefault));
    menu->AppendSeparator();
    for (BYTE level = 1; level <= 3; ++level)
        menu->AppendItem(kAccessPopupCommands[level], GetLangString(kWordFullAccess + level - 1),
                         kAccessIcons[level - 1], level > maxAccess ? MF_GRAYED | MF_DISABLED : 0);
    const BYTE own = OwnAccess(item, CurrentUser());
    if (own < std::size(kAccessPopupCommands))
        menu->SetDefaultByID(kAccessPopupCommands[own]);
    return TRUE;
}

std::wstring GetAccessMenuCaption()
{
    CComboBox* users = g_pMainFrame != nullptr ? g_pMainFrame->GetUserCombo() : nullptr;
    if (users == nullptr || users->GetSafeHwnd() == nullptr || users->GetCount() <= 1)
        return GetLangString(kAccessCaption);
    std::wstring name = g_pMainFrame->GetCurrentUserName().GetString();
    if (name.empty())
        name = GetLangString(kDefaultEntryName);
    return qx::core::FormatText(GetLangString(kAccessForUserCaption), name.c_str());
}
