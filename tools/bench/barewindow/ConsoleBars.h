// The bars of the console's main window as plain common controls: the main toolbar with its
// captions, the view bar down the left edge with one button per pane, and the status bar with
// the message pane and the user's name. Made with the console's styles, image and button sizes,
// and button counts and states at the end of its start.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace qxbench {

constexpr UINT kMainToolbarId = 0xE800;
constexpr UINT kStatusBarId = 0xE801;
constexpr UINT kViewBarId = 0xE80A;

struct ConsoleBars {
    HWND status = nullptr;
    HWND toolbar = nullptr;
    HWND viewBar = nullptr;
    HIMAGELIST toolbarImages = nullptr;
    HIMAGELIST viewBarImages = nullptr;
};

// The three bars on the frame, in the console's order. The caller destroys the image lists
// once the frame has gone.
ConsoleBars CreateConsoleBars(HWND frame);

// The room a bar takes: a horizontal bar's height, a vertical one's width.
int StatusBarHeight(HWND status);
int ToolbarExtent(HWND toolbar, bool horizontal);  // with its edge line

// The status bar's panes for its width: the message pane takes what the user's name leaves.
void SetStatusParts(HWND status);

} // namespace qxbench
