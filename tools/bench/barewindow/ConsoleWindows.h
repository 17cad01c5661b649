// The bare window program's "/console-windows" mode: what the console's start shows, made with
// the plain system calls and common controls and none of the console's code, so the bench can
// tell how much of that start is the window system making the same windows. In the console's
// order: the master-password question; the derivation, when asked for; the main window, made
// hidden with its menu bar, bars, user bar and panes, the folder tree filled and hidden again;
// the window shown; the locked folders' pane put in the tree's place and shown.
#pragma once

namespace qxbench {

// Runs the windows until the main window is closed, the main window shown as `show` says; the
// exit code.
int RunConsoleWindows(int show, bool derive);

} // namespace qxbench
