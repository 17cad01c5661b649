// What the bench knows of its bare window program (qxbarewindow.exe).
#pragma once

namespace qxbench {

constexpr wchar_t kBareWindowProgram[] = L"qxbarewindow.exe";
constexpr wchar_t kBareWindowClass[] = L"QxBenchBareWindow";
// The argument that has the program make the master password's derivation before its window.
constexpr wchar_t kBareWindowDerive[] = L"/derive";

} // namespace qxbench
