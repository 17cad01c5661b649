#include "views/locked/LockedListActions.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/wizard/ProtectionWizard.h"
#include "platform/util/PostCommand.h"
#include "views/folders/AdminViewFolders.h"

namespace {

LockedListActions g_consoleActions;
LockedListActions* g_actions = nullptr;

}  // namespace

BOOL LockedListActions::SetPasswords(HTREEITEM item, int passwordIndex, UINT wizardFlags)
{
    return g_pViewFolders != nullptr ? g_pViewFolders->SetPasswords(item, nullptr, passwordIndex, wizardFlags)
                                     : FALSE;
}

BOOL LockedListActions::Restrict(HTREEITEM item, int user)
{
    return g_pViewFolders != nullptr ? g_pViewFolders->Restrict(item, nullptr, user) : FALSE;
}

int LockedListActions::RunProtectionWizard(HWND parent, int pageMask)
{
    return ::RunProtectionWizard(parent, pageMask, nullptr, nullptr, -1);
}

void LockedListActions::SelectItem(HTREEITEM item, BOOL switchView)
{
    if (g_pViewFolders != nullptr)
        g_pViewFolders->SelectItem(item, switchView);
}

void LockedListActions::PostFrameCommand(UINT command, BOOL idleFirst)
{
    if (idleFirst)
        GetAdminApp()->PumpIdle();
    if (HWND frame = MainFrameWindow())
        PostCommand(frame, command);
}

UINT LockedListActions::TrackItemMenu(HWND owner, POINT at)
{
    // The row's item is the tree's selection by now: the menu is the folder tree's item menu.
    return g_pViewFolders != nullptr ? g_pViewFolders->TrackItemMenu(owner, at) : 0;
}

LockedListActions& GetLockedListActions()
{
    return g_actions != nullptr ? *g_actions : g_consoleActions;
}

void SetLockedListActions(LockedListActions* actions)
{
    g_actions = actions;
}
