// The console's locked-folders pane: a plain pane window holding an owner-drawn list of a class
// of its own, which shows one row (the link to lock a first folder), selected, with a 32-pixel
// image list beside its rows. The list fills the pane.
#pragma once

#include <windows.h>

namespace qxbench {

constexpr UINT kLockedListId = 155;

// The pane, hidden, of the given size, with its list; null when a window could not be made.
HWND CreateLockedPane(HWND frame, UINT id, SIZE size);
// The list's image list and fonts, once the pane has gone.
void FreeLockedPane();

} // namespace qxbench
