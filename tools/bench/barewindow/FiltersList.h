// The console's filters pane: a report-view list of the predefined filters, eight columns and
// seven rows, each row with its access level's state image, made hidden as the console makes it.
#pragma once

#include <windows.h>

namespace qxbench {

HWND CreateFiltersList(HWND frame, UINT id, SIZE size);
// The list's image lists (it shares them, so they outlive it), once it has gone.
void FreeFiltersList();

} // namespace qxbench
