// The console's menu bar, loaded from the console's own menu resource (the program carries it):
// its eight popups with their items and sub-popups, in the resource's English. The Filter and
// Trusted popups are on the bar only while their pane is shown.
#pragma once

#include <windows.h>

namespace qxbench {

class ConsoleMenu {
public:
    ConsoleMenu();
    ~ConsoleMenu();
    ConsoleMenu(const ConsoleMenu&) = delete;
    ConsoleMenu& operator=(const ConsoleMenu&) = delete;

    // The bar, for the main window's creation: it goes with the window.
    HMENU Bar() const { return bar_; }
    // Takes the Filter and Trusted popups off the bar, as a pane without them is shown, and
    // draws the bar again.
    void TakeOffViewPopups(HWND window);

private:
    HMENU bar_ = nullptr;
    HMENU filter_ = nullptr;
    HMENU trusted_ = nullptr;
    bool takenOff_ = false;
};

} // namespace qxbench
