// Where the console's modal windows open: owned by the window they belong to and centred over
// it, never at the corner of the screen. Message boxes, dialogs, property sheets, the file and
// folder pickers all run inside a CentredOnOwner scope; a window asked for without an owner
// belongs to the console's window in front.
#pragma once

#include <windows.h>

#include "platform/prompt/QuestionWait.h"

namespace qx::prompt {

// The window in front of the program, for questions asked without an owner (the class library
// names its main window's last active popup). Without a finder, or when the finder's window
// belongs to another thread, the thread's active window.
using OwnerFinder = HWND (*)();
void SetDefaultOwnerFinder(OwnerFinder finder);

// The owner a modal window is given: the requested one when it is shown and enabled. Otherwise,
// and when none is requested, the window in front: the popup that disabled the requested one, the
// default owner (or its popup), or the thread's active window, whichever is shown and enabled;
// null when there is none.
HWND OwnerFor(HWND requested);

// Moves a top-level window so that it is centred over `over` (a visible, not minimised window),
// else over the work area of its monitor; in either case kept inside that work area.
void CentreOver(HWND window, HWND over);

// For as long as it lives, the first captioned top-level window that this thread creates (the
// dialog, message box or sheet shown inside the scope) is centred over its owner when it is
// first activated, after it has laid itself out, and again when it changes its own size before
// the user moves it. Scopes nest: an inner one takes the next window. The window shown inside is
// a question waiting for its answer (QuestionWait.h) for as long as the scope lives.
class CentredOnOwner {
public:
    CentredOnOwner();
    ~CentredOnOwner();
    CentredOnOwner(const CentredOnOwner&) = delete;
    CentredOnOwner& operator=(const CentredOnOwner&) = delete;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK LayoutSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                               DWORD_PTR data);

    QuestionWaiting waiting_;
    CentredOnOwner* outer_ = nullptr;
    HWND window_ = nullptr;
    bool placed_ = false;
    bool movedByUser_ = false;
};

} // namespace qx::prompt
