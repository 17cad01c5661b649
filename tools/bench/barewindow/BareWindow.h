// What the bench knows of its bare window program (qxbarewindow.exe).
#pragma once

namespace qxbench {

constexpr wchar_t kBareWindowProgram[] = L"qxbarewindow.exe";
constexpr wchar_t kBareWindowClass[] = L"QxBenchBareWindow";

} // namespace qxbench
