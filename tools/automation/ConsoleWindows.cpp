#include "tools/automation/ConsoleWindows.h"

#include "tools/automation/Automation.h"

namespace qx::auto_ {

namespace {

// The id of the pane on show in the main window, and of the locked folders' list in its pane.
constexpr int kShownPaneId = 0xE900;
constexpr int kLockedListId = 155;

}  // namespace

bool ShowsLockedFolders(HWND mainWindow)
{
    HWND pane = mainWindow ? FindChild(mainWindow, kShownPaneId) : nullptr;
    HWND list = pane ? FindChild(pane, kLockedListId) : nullptr;
    return list && ::GetParent(list) == pane && ::IsWindowVisible(list);
}

}  // namespace qx::auto_
