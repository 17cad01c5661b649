// Items that the main frame takes off its popup menus as they open.
#pragma once
#include <windows.h>

// Deletes the item id (by command) from popup the first time a popup holds it; removed records
// that it happened, for the whole run. TRUE when it was deleted now.
BOOL RemoveItemTheFirstTime(HMENU popup, UINT id, bool& removed);

// Deletes the item id (by command) from popup when the popup holds it.
void RemoveItemFromMenu(HMENU popup, UINT id);
