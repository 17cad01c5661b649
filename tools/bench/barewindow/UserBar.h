// The console's user bar: a modeless dialog made a child of the frame, with the user list's
// label, combo box and menu button and the trusted-user mark, from a template laid out as the
// console's. The dialog sets its controls' font as any dialog does.
#pragma once

#include <windows.h>

namespace qxbench {

constexpr UINT kUserBarId = 0xE804;

struct UserBar {
    HWND window = nullptr;
    int height = 0;            // the template's height, which the frame keeps for the bar
    HFONT buttonFont = nullptr;  // the menu button's larger face, the caller's to delete
};

UserBar CreateUserBar(HWND frame);

} // namespace qxbench
