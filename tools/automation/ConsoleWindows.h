// What the console's windows show to a program driving it from outside: the classes and ids by
// which the end-to-end tests and the bench tell how far its start has come.
#pragma once
#include <windows.h>

namespace qx::auto_ {

constexpr wchar_t kConsoleMainClass[] = L"QvexMainWnd32";
// The window a long step of the console shows once it has lasted a moment.
constexpr wchar_t kConsoleProgressClass[] = L"QXH64SysProgress";

// The console's main window shows the locked folders: the pane on show holds their list. The
// last steps of the console's start show it, then remove the progress window.
bool ShowsLockedFolders(HWND mainWindow);

}  // namespace qx::auto_
