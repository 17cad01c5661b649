// The relabelling table of the main menu, the command text table and the state-dependent
// status texts.
#include "app/frame/MenuTexts.h"

#include "app/frame/PaneViews.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/CSMenu.h"
#include "platform/core/KeyNames.h"
#include "platform/core/ShellHelpers.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

#include <string>

namespace {

// Where a caption is set: the menu bar itself, a popup of the bar, or a submenu of a popup.
struct MenuCaption
{
    int popup;         // menu-bar position of the popup; kMenuBar for the bar itself
    int submenu;       // position of the submenu inside the popup; kNoSubmenu for the popup itself
    BOOL byPosition;   // item is a position (kLastPosition for the last one) rather than a command
    UINT item;
    UINT textId;       // UI string; kComputerFolderText for the computer folder's own name
};

constexpr int kMenuBar = -1;
constexpr int kNoSubmenu = -1;
constexpr UINT kLastPosition = 0xFFFFFFFF;
constexpr UINT kComputerFolderText = 0;

// Menu-bar positions of the popups.
enum : int { kProtect = 0, kLock, kRestrict, kFilter, kTrusted, kView, kTools, kHelp };
static_assert(kHelp == kHelpMenuPos);

// Submenus by their position in their popup.
constexpr int kManageSubmenu = 0;   // Protect
constexpr int kFontSubmenu = 1;     // View

// The Windows tools submenu is the last item of Tools; it is found when the table is applied.
constexpr int kLastSubmenu = -2;

constexpr MenuCaption kCaptions[] = {
    {kMenuBar, kNoSubmenu, TRUE, kProtect, 42000},
    {kMenuBar, kNoSubmenu, TRUE, kLock, 42001},
    {kMenuBar, kNoSubmenu, TRUE, kRestrict, 42002},
    {kMenuBar, kNoSubmenu, TRUE, kFilter, 42003},
    {kMenuBar, kNoSubmenu, TRUE, kTrusted, 42004},
    {kMenuBar, kNoSubmenu, TRUE, kView, 42005},
    {kMenuBar, kNoSubmenu, TRUE, kTools, 42006},
    {kMenuBar, kNoSubmenu, TRUE, kHelp, 42007},

    {kProtect, kNoSubmenu, TRUE, kManageSubmenu, 42008},
    {kProtect, kManageSubmenu, FALSE, ID_MANAGE_COMPUTER, kComputerFolderText},
    {kProtect, kNoSubmenu, FALSE, ID_PROTECT_WIZARD_ROOT, 42011},
    {kProtect, kNoSubmenu, FALSE, ID_GPO_STATE, 42012},
    {kProtect, kNoSubmenu, FALSE, ID_APPLY_CHANGES, 42013},
    {kProtect, kNoSubmenu, FALSE, ID_DISCARD_CHANGES, 42014},
    {kProtect, kNoSubmenu, FALSE, ID_START_OVER, 42016},
    {kProtect, kNoSubmenu, FALSE, ID_SETTINGS, 42018},
    {kProtect, kNoSubmenu, FALSE, ID_MASTER_PASSWORD, 42019},
    {kProtect, kNoSubmenu, FALSE, ID_DEACTIVATE_EXIT, 42021},
    {kProtect, kNoSubmenu, FALSE, ID_APP_EXIT, 42023},

    {kLock, kNoSubmenu, FALSE, ID_PROTECT_FOLDER, 42025},
    {kLock, kNoSubmenu, FALSE, ID_REMOVE_PASSWORDS, 42026},

    {kRestrict, kNoSubmenu, FALSE, ID_RESTRICT_SELECTED, 42028},
    {kRestrict, kNoSubmenu, FALSE, ID_UNRESTRICT_SELECTED, 42029},

    {kFilter, kNoSubmenu, FALSE, ID_FILTER_NEW, 42032},
    {kFilter, kNoSubmenu, FALSE, ID_FILTER_RENAME, 42034},
    {kFilter, kNoSubmenu, FALSE, ID_FILTER_DELETE, 42036},
    {kFilter, kNoSubmenu, FALSE, ID_FILTER_PROPERTIES, 42038},
    {kFilter, kNoSubmenu, FALSE, ID_FILTER_MOVE_UP, 42040},
    {kFilter, kNoSubmenu, FALSE, ID_FILTER_MOVE_DOWN, 42042},
    {kFilter, kNoSubmenu, FALSE, ID_FILTER_RESET, 42044},

    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_ADD_LOCAL_USER, 42046},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_ADD_DOMAIN_USER, 42047},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_ADD_PROGRAM_FILE, 42048},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_ADD_PROGRAM_TASK, 42049},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_MODIFY, 42050},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_REMOVE, 42051},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_REMOVE_ALL, 42052},
    {kTrusted, kNoSubmenu, FALSE, ID_TRUSTED_RESET, 42053},

    {kView, kNoSubmenu, TRUE, kFontSubmenu, 42055},
    {kView, kFontSubmenu, FALSE, ID_FONT_SYSTEM, 42056},
    {kView, kFontSubmenu, FALSE, ID_FONT_CUSTOM, 42057},
    {kView, kNoSubmenu, FALSE, ID_VIEW_LOCKED, 42058},
    {kView, kNoSubmenu, FALSE, ID_VIEW_RESTRICTED, 42059},
    {kView, kNoSubmenu, FALSE, ID_VIEW_FOLDERS, 42060},
    {kView, kNoSubmenu, FALSE, ID_VIEW_FILTERS, 42061},
    {kView, kNoSubmenu, FALSE, ID_VIEW_TRUSTED, 42062},
    {kView, kNoSubmenu, FALSE, ID_VIEW_OPTIONS, 42063},
    {kView, kNoSubmenu, FALSE, ID_VIEW_TOOLBAR, 42064},
    {kView, kNoSubmenu, FALSE, ID_VIEW_STATUS_BAR, 42066},
    {kView, kNoSubmenu, FALSE, ID_VIEW_VIEW_BAR, 42068},
    {kView, kNoSubmenu, FALSE, ID_VIEW_USER_BAR, 42070},
    {kView, kNoSubmenu, FALSE, ID_ADD_NETWORK_LOCATION, 42072},
    {kView, kNoSubmenu, FALSE, ID_REMOVE_NETWORK_LOCATION, 42074},
    {kView, kNoSubmenu, FALSE, ID_EXPAND_COMPACT, 42076},
    {kView, kNoSubmenu, FALSE, ID_REFRESH_ALL, 42078},

    {kTools, kNoSubmenu, FALSE, ID_EMERGENCY_RECOVERY, 42080},
    {kTools, kNoSubmenu, FALSE, ID_USERS_EDIT, 42082},
    {kTools, kNoSubmenu, FALSE, ID_FILE_SAVE_AS, 42088},
    {kTools, kNoSubmenu, FALSE, ID_FILE_OPEN, 42090},
    {kTools, kNoSubmenu, FALSE, ID_STEALTH_MODE, 42084},
    {kTools, kNoSubmenu, FALSE, ID_GOTO_SPECIAL_FOLDER, 42086},
    {kTools, kNoSubmenu, FALSE, ID_RESTORE_DEFAULT_OPTIONS, 42320},
    {kTools, kNoSubmenu, FALSE, ID_TEMP_PW_GENERATE, 42245},
    {kTools, kNoSubmenu, FALSE, ID_TEMP_PW_VERIFY, 42246},
    {kTools, kNoSubmenu, TRUE, kLastPosition, 50150},
    {kTools, kLastSubmenu, FALSE, ID_TOOL_EXPLORER, 50151},
    {kTools, kLastSubmenu, FALSE, ID_TOOL_CONTROL_PANEL, 50152},
    {kTools, kLastSubmenu, FALSE, ID_TOOL_REGISTRY_EDITOR, 50153},
    {kTools, kLastSubmenu, FALSE, ID_TOOL_POLICY_EDITOR, 50154},

    {kHelp, kNoSubmenu, FALSE, ID_HELP_FINDER, 50052},
    {kHelp, kNoSubmenu, FALSE, ID_RESTORE_HIDDEN_MESSAGES, 50054},
    {kHelp, kNoSubmenu, FALSE, ID_SUPPORT, 50022},
    {kHelp, kNoSubmenu, FALSE, ID_RATE_APP, 50064},
    {kHelp, kNoSubmenu, FALSE, ID_CHECK_UPDATES, 50026},
    {kHelp, kNoSubmenu, FALSE, ID_APP_ABOUT, 50068},
    {kHelp, kNoSubmenu, FALSE, ID_IMPROVE_TRANSLATION, 50062},
};

struct CommandText
{
    UINT command;
    UINT textId;
};

constexpr CommandText kCommandTexts[] = {
    {ID_PROTECT_ON, 42105},
    {ID_PROTECT_OFF, 42107},
    {ID_APPLY_CHANGES, 42109},
    {ID_TOOLBAR_TEMP_PW_GENERATE, 42245},
    {ID_TEMP_PW_GENERATE, 42245},
    {ID_TOOLBAR_TEMP_PW_VERIFY, 42246},
    {ID_TEMP_PW_VERIFY, 42246},
    {ID_STATUS_PROTECTION_OFF, 42121},
    {ID_STATUS_PROTECTION_ON, 42120},
    {ID_STATUS_APPLYING, 42122},
    {ID_RESTRICT_SELECTED, 42115},
    {ID_PROTECT_WIZARD_ROOT, 42111},
    {ID_EMERGENCY_RECOVERY, 42081},
    {ID_STEALTH_MODE, 42085},
    {ID_CHECK_UPDATES, 50066},
    {ID_VIEW_LOCKED, 42093},
    {ID_START_OVER, 42017},
    {ID_UNRESTRICT_SELECTED, 42030},
    {ID_DEACTIVATE_EXIT, 42022},
    {ID_RATE_APP, 50065},
    {ID_DISCARD_CHANGES, 42015},
    {ID_VIEW_RESTRICTED, 42095},
    {ID_REMOVE_PASSWORDS, 42027},
    {ID_ADD_NETWORK_LOCATION, 42073},
    {ID_REMOVE_NETWORK_LOCATION, 42075},
    {ID_IMPROVE_TRANSLATION, 50063},
    {ID_GPO_STATE, 42119},
    {ID_VIEW_TRUSTED, 42101},
    {ID_VIEW_OPTIONS, 42103},
    {ID_SETTINGS, 42117},
    {ID_MASTER_PASSWORD, 42020},
    {ID_USERS_EDIT, 42083},
    {ID_PROTECT_FOLDER, 42113},
    {ID_FILTER_NEW, 42033},
    {ID_FILTER_RENAME, 42035},
    {ID_FILTER_DELETE, 42037},
    {ID_FILTER_PROPERTIES, 42039},
    {ID_FILTER_MOVE_UP, 42041},
    {ID_FILTER_MOVE_DOWN, 42043},
    {ID_FILTER_RESET, 42045},
    {ID_VIEW_FOLDERS, 42097},
    {ID_VIEW_FILTERS, 42099},
    {ID_EXPAND_COMPACT, 42077},
    {ID_REFRESH_ALL, 42079},
    {ID_RESTORE_HIDDEN_MESSAGES, 50055},
    {ID_HOME_PAGE, 50067},
    {ID_SUPPORT, 50061},
    {ID_GOTO_SPECIAL_FOLDER, 42087},
    {ID_FILE_OPEN, 42091},
    {ID_FILE_SAVE_AS, 42089},
    {ID_APP_ABOUT, 50069},
    {ID_APP_EXIT, 42024},
    {ID_HELP_FINDER, 50053},
    {ID_VIEW_TOOLBAR, 42065},
    {ID_VIEW_STATUS_BAR, 42067},
    {ID_VIEW_USER_BAR, 42071},
    {ID_VIEW_VIEW_BAR, 42069},
};

// In the filters view the access commands describe the files the filter matches.
struct StatusSubstitute
{
    UINT command;
    UINT textOf;
};

constexpr StatusSubstitute kFilterViewTexts[] = {
    {ID_ACCESS_DEFAULT, IDS_FILTER_ACCESS_DEFAULT},
    {ID_ACCESS_FULL, IDS_FILTER_ACCESS_FULL},
    {ID_ACCESS_READONLY, IDS_FILTER_ACCESS_READONLY},
    {ID_ACCESS_NONE, IDS_FILTER_ACCESS_NONE},
    {ID_TOGGLE_FULL_ACCESS, IDS_FILTER_TOGGLE_FULL},
    {ID_TOGGLE_READONLY, IDS_FILTER_TOGGLE_READONLY},
    {ID_TOGGLE_NO_ACCESS, IDS_FILTER_TOGGLE_NONE},
    // Nothing there is shown or hidden, nor protected with a password.
    {ID_TOGGLE_VISIBLE, AFX_IDS_IDLEMESSAGE},
    {ID_TOGGLE_EMPTY, AFX_IDS_IDLEMESSAGE},
    {ID_TOGGLE_HIDDEN, AFX_IDS_IDLEMESSAGE},
    {ID_PROTECT_FOLDER, AFX_IDS_IDLEMESSAGE},
};

// The menu resource's caption after its tab: the key that also runs the command ("F5", "Ins"). A
// translated caption has none of its own, so it takes the resource's, its keys named in the
// language.
std::wstring ShortcutHint(HMENU menu, UINT item, UINT flags)
{
    wchar_t current[256] = {};
    ::GetMenuStringW(menu, item, current, ARRAYSIZE(current), flags);
    const wchar_t* tab = wcschr(current, L'\t');
    return tab ? L"\t" + qx::core::LocalizeKeys(tab + 1) : std::wstring();
}

std::wstring WithShortcutHint(const wchar_t* text, HMENU menu, UINT item, UINT flags)
{
    if (wcschr(text, L'\t'))
        return text;
    return text + ShortcutHint(menu, item, flags);
}

HMENU SubmenuFor(HMENU bar, const MenuCaption& caption)
{
    HMENU popup = ::GetSubMenu(bar, caption.popup);
    if (!popup || caption.submenu == kNoSubmenu)
        return popup;
    const int position = caption.submenu == kLastSubmenu ? ::GetMenuItemCount(popup) - 1 : caption.submenu;
    return ::GetSubMenu(popup, position);
}

} // namespace

void LocalizeMenuBar(HMENU bar)
{
    CSMenu barMenu(bar);
    if (!barMenu.IsReady())
        return;
    for (const MenuCaption& caption : kCaptions) {
        HMENU handle = caption.popup == kMenuBar ? bar : SubmenuFor(bar, caption);
        CSMenu menu(handle);
        if (!menu.IsReady())
            continue;
        const wchar_t* text = GetLangString(caption.textId);
        wchar_t computerName[MAX_PATH] = {};
        if (caption.textId == kComputerFolderText) {
            if (!GetComputerFolderName(computerName, MAX_PATH))
                continue;
            text = computerName;
        }
        if (caption.byPosition) {
            const int position = caption.item == kLastPosition ? menu.GetCount() - 1 : static_cast<int>(caption.item);
            menu.SetStrByPos(position, WithShortcutHint(text, handle, position, MF_BYPOSITION).c_str());
        } else {
            menu.SetStrByID(caption.item, WithShortcutHint(text, handle, caption.item, MF_BYCOMMAND).c_str());
        }
    }
    CSMenu(::GetSubMenu(bar, kHelp)).DeleteItemByID(kDeletedAfterLabelling);
}

UINT GetCommandTextId(UINT command)
{
    for (const CommandText& entry : kCommandTexts) {
        if (entry.command == command)
            return entry.textId;
    }
    return 0;
}

UINT MapStatusTextId(UINT id, const StatusTextState& state)
{
    if (state.view == kPaneFilters) {
        for (const StatusSubstitute& entry : kFilterViewTexts) {
            if (entry.command == id) {
                id = entry.textOf;
                break;
            }
        }
    }
    if (id == AFX_IDS_IDLEMESSAGE)
        id = state.gpoMode ? ID_STATUS_GPO : state.protectionOn ? ID_STATUS_PROTECTION_ON : ID_STATUS_PROTECTION_OFF;
    if (id == ID_TOGGLE_PROTECTION)
        id = state.protectionOn ? ID_PROTECT_OFF : ID_PROTECT_ON;
    return id;
}
