// The bars context menu shared by the console's bars, and where it opens. Window-free apart
// from the menu it fills, so it is built and read back in tests without a frame.
#pragma once
#include <windows.h>

class CSMenu;

struct BarsMenuState {
    bool toolBarVisible = false;
    bool statusBarVisible = false;
    bool viewBarVisible = false;
    bool userBarVisible = false;
    bool hasViewBar = false;   // the core library lets the console show a view bar
};

// Creates the popup when the menu has none yet, separates from items already there, then adds
// the show/hide items of the bars, each checked when its bar is visible.
void AppendBarsMenuItems(CSMenu& menu, const BarsMenuState& state);

// The point a bar's context menu opens at: the message's point, or, for a menu asked for from
// the keyboard (the point -1, -1), a point inside the bar.
POINT BarsMenuPoint(POINT messagePoint, const RECT& barOnScreen);
