// What the rows' links and the lists' commands ask of the rest of the console: the folder
// tree's password and restriction operations and the protection wizard. The lists reach them
// through one object, so that a test can stand in for the tree and the wizard and record what
// was asked.
#pragma once
#include <windows.h>
#include <commctrl.h>

class FolderItemData;

class LockedListActions
{
public:
    virtual ~LockedListActions() = default;

    virtual BOOL SetPasswords(HTREEITEM item, int passwordIndex, UINT wizardFlags);
    virtual BOOL Restrict(HTREEITEM item, int user);
    virtual int RunProtectionWizard(HWND parent, int pageMask);
    // The tree item to select, in the tree and, with switchView, in its pane.
    virtual void SelectItem(HTREEITEM item, BOOL switchView);
    // Posts a command to the main window after one round of idle work (current command states).
    virtual void PostFrameCommand(UINT command, BOOL idleFirst);
    // The folder tree's item menu at a screen point; the command chosen, 0 for none.
    virtual UINT TrackItemMenu(HWND owner, POINT at);
};

// The actions in force: the console's own unless a test set others (null restores them).
LockedListActions& GetLockedListActions();
void SetLockedListActions(LockedListActions* actions);
