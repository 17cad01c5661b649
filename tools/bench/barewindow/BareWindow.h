// What the bench knows of its bare window program (qxbarewindow.exe).
#pragma once

namespace qxbench {

constexpr wchar_t kBareWindowProgram[] = L"qxbarewindow.exe";
constexpr wchar_t kBareWindowClass[] = L"QxBenchBareWindow";
// The argument that has the program make the master password's derivation before its window.
constexpr wchar_t kBareWindowDerive[] = L"/derive";
// The argument that has it make, with plain system calls, the windows the console's start makes:
// the password question, then the main window with its bars and panes (with "/derive" too, the
// derivation between the two). Its main window is of this class.
constexpr wchar_t kBareWindowConsoleWindows[] = L"/console-windows";
constexpr wchar_t kConsoleWindowsClass[] = L"QxBenchConsoleWindows";

} // namespace qxbench
