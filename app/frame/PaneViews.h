// The six panes of the main frame and the view class each one is made of. The views are built
// on the application's code, so the program names their classes here before the frame is made;
// a pane whose class is not named is a plain, empty pane.
#pragma once

#include <windows.h>

class CFont;
struct CRuntimeClass;

enum PaneIndex : int {
    kPaneLocked = 0,       // password-protected folders
    kPaneRestricted = 1,   // restricted folders and files
    kPaneFolders = 2,      // folder tree (the document template's view)
    kPaneFilters = 3,
    kPaneTrusted = 4,      // trusted users and programs
    kPaneOptions = 5,
    kPaneCount = 6,
};

// The panes that show what another part holds (the restricted list the folder tree's items, the
// trusted lists the main frame's, the options the application's) are made when they are first
// shown. The others are made with the frame's document: the folder tree and the filters hold a
// part of the configuration, and the locked list is the first pane shown.
constexpr bool IsPaneMadeOnFirstShow(int index)
{
    return index == kPaneRestricted || index == kPaneTrusted || index == kPaneOptions;
}

// The id the shown view carries; a hidden view carries its own pane id.
constexpr UINT kShownPaneId = 0xE900;
constexpr UINT PaneIdOf(int index)
{
    return 0xE901 + static_cast<UINT>(index);
}

void SetPaneViewClass(int index, CRuntimeClass* viewClass);
// The class of the pane; the plain pane when none was named.
CRuntimeClass* GetPaneViewClass(int index);

// A pane view with keys of its own: the frame offers it every message first while it is shown.
class PaneAccelerators {
public:
    virtual ~PaneAccelerators() = default;
    virtual BOOL TranslateAccel(MSG* msg) = 0;
};

// The interface font when the console has a custom font; null when the views keep their own.
CFont* GetCustomViewFont();

// A pane view that shows the console's interface font; a font without a handle gives the view
// its own font back.
class PaneFont {
public:
    virtual ~PaneFont() = default;
    virtual void SetViewFont(CFont* font, BOOL redraw) = 0;
};
