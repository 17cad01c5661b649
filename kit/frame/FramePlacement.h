// The saved show state and rectangle of a main frame, and the arithmetic that brings a saved
// rectangle back onto a monitor. No window is touched here.
#pragma once

#include <windows.h>

// Show state as stored: 0 normal, 1 minimised, 2 maximised.
enum FrameShowState : int {
    kFrameShowNormal = 0,
    kFrameShowMinimized = 1,
    kFrameShowMaximized = 2,
};

struct FramePlacement {
    int show = kFrameShowNormal;
    RECT rect = {};   // screen coordinates

    // Nothing has been saved yet: the rectangle has no height.
    bool IsEmpty() const { return rect.bottom == rect.top; }
};

// The stored show state of a window placement's show command.
int FrameShowStateFromShowCmd(UINT showCmd);

// Where a saved rectangle goes on a monitor whose work area is work: unchanged when the two
// have any point in common, otherwise centred in the work area, keeping its size where it fits
// and 20 pixels less than the work area in a dimension where it does not.
RECT FitRectToWorkArea(const RECT& saved, const RECT& work);

// The rectangle to save when the window closes: the current one for a normal window; for a
// minimised or maximised one the rectangle loaded at start, or the normal position when none
// was loaded.
RECT FrameRectToSave(int show, const RECT& loaded, const RECT& current, const RECT& normalPosition);
