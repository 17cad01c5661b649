#include "tools/bench/barewindow/ConsoleMenu.h"

#include "res/resource.h"

namespace qxbench {

namespace {

// The popups of the bar the console shows only with their pane.
constexpr UINT kFilterPopupPosition = 3;

} // namespace

ConsoleMenu::ConsoleMenu() : bar_(::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))) {}

ConsoleMenu::~ConsoleMenu() {
    // The popups taken off the bar do not go with the window.
    if (takenOff_) {
        ::DestroyMenu(filter_);
        ::DestroyMenu(trusted_);
    }
}

void ConsoleMenu::TakeOffViewPopups(HWND window) {
    if (takenOff_)
        return;
    filter_ = ::GetSubMenu(bar_, kFilterPopupPosition);
    trusted_ = ::GetSubMenu(bar_, kFilterPopupPosition + 1);
    ::RemoveMenu(bar_, kFilterPopupPosition, MF_BYPOSITION);
    ::RemoveMenu(bar_, kFilterPopupPosition, MF_BYPOSITION);
    takenOff_ = true;
    ::DrawMenuBar(window);
}

} // namespace qxbench
