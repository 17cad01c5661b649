// The six panes of the main frame and the view class each one is made of. The views are built
// on the application's code, so the program names their classes here before the frame is made;
// a pane whose class is not named is a plain, empty pane.
#pragma once

#include <windows.h>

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
