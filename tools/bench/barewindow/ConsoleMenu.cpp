#include "tools/bench/barewindow/ConsoleMenu.h"

#include <cstddef>

namespace qxbench {

namespace {

// One line of the menu: its depth (0 on the bar), its text (null for a separator). A line
// followed by deeper ones is a popup holding them.
struct MenuLine {
    int depth;
    const wchar_t* text;
};

constexpr MenuLine kMenuLines[] = {
    {0, L"&Protect"},
    {1, L"&Manage"}, {2, L"This PC"}, {2, L"GPO..."},
    {1, nullptr},
    {1, L"&Toggle Protection"}, {1, L"Protect with &Wizard..."}, {1, L"Change GPO state..."},
    {1, nullptr},
    {1, L"&Apply changes"}, {1, L"Discard &changes..."}, {1, L"Start ove&r..."},
    {1, nullptr},
    {1, L"S&ettings..."}, {1, L"&Master Password..."},
    {1, nullptr},
    {1, L"&Deactivate and exit..."}, {1, L"E&xit"},
    {0, L"&Lock"},
    {1, L"&Password-protect selected folder..."}, {1, L"&Remove passwords from selected folder..."},
    {0, L"&Restrict"},
    {1, L"Re&strict selected..."}, {1, L"Un&restrict selected..."},
    {0, L"Filte&r"},
    {1, L"&New...\tIns"}, {1, L"&Properties...\tEnter"}, {1, L"&Delete...\tDel"}, {1, L"&Rename\tF2"},
    {1, nullptr},
    {1, L"Move &Up\tCtrl+Up"}, {1, L"Move &Down\tCtrl+Dn"},
    {1, nullptr},
    {1, L"Reset the filter &list..."},
    {0, L"Tr&usted"},
    {1, L"Add a trusted &local user..."}, {1, L"Add a trusted &domain user..."},
    {1, L"Add a trusted program &file..."}, {1, L"Add a trusted program &task..."},
    {1, nullptr},
    {1, L"&Modify selected"}, {1, L"&Remove selected..."}, {1, L"Remove &all..."},
    {1, nullptr},
    {1, L"Re&set the trusted list..."},
    {0, L"&View"},
    {1, L"Language..."},
    {1, L"&Font"}, {2, L"&System"}, {2, L"&Custom..."},
    {1, nullptr},
    {1, L"&Locked folders"}, {1, L"&Restricted folders and files"}, {1, L"Folder &tree"}, {1, L"&Filters"},
    {1, L"Tr&usted users and programs"}, {1, L"&Options"},
    {1, nullptr},
    {1, L"Show &Toolbar"}, {1, L"Show &Status bar"}, {1, L"Show &View bar"}, {1, L"Show &User bar"},
    {1, nullptr},
    {1, L"Add &network location..."}, {1, L"Remo&ve network location..."},
    {1, nullptr},
    {1, L"Expand/C&ompact the tree"}, {1, L"Re&fresh all\tF5"},
    {0, L"&Tools"},
    {1, L"&Emergency recovery..."}, {1, L"Add/remove &users..."},
    {1, nullptr},
    {1, L"Export configuration...\tCtrl+Alt+S"}, {1, L"Import configuration...\tCtrl+Alt+O"},
    {1, nullptr},
    {1, L"&Stealth mode..."}, {1, L"Go to special &folder..."}, {1, L"Restore default options..."},
    {1, nullptr},
    {1, L"Generate temporary password"}, {1, L"Verify temporary password"},
    {1, nullptr},
    {1, L"&Windows tools"},
    {2, L"&Explorer"}, {2, L"&Control Panel"}, {2, L"&Registry Editor"}, {2, L"&Policy Editor"},
    {0, L"&Help"},
    {1, L"&User's Guide\tF1"},
    {1, nullptr},
    {1, L"Restore &hidden messages..."},
    {1, nullptr},
    {1, L"Quorvex &home page"}, {1, L"&Support..."}, {1, L"Improve &translation..."},
    {1, L"&Rate this application..."}, {1, L"&Check for updates..."},
    {1, nullptr},
    {1, L"&About Quorvex..."},
};
constexpr size_t kMenuLineCount = sizeof kMenuLines / sizeof kMenuLines[0];

// The popups of the bar the console shows only with their pane.
constexpr UINT kFilterPopupPosition = 3;

// Fills `menu` with the lines from `line` on that are `depth` deep, and returns after them.
void AppendMenuLines(HMENU menu, size_t& line, int depth, UINT& nextId) {
    while (line < kMenuLineCount && kMenuLines[line].depth == depth) {
        const MenuLine& item = kMenuLines[line++];
        if (!item.text) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (line < kMenuLineCount && kMenuLines[line].depth > depth) {
            HMENU popup = ::CreatePopupMenu();
            AppendMenuLines(popup, line, depth + 1, nextId);
            ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), item.text);
        } else {
            ::AppendMenuW(menu, MF_STRING, nextId++, item.text);
        }
    }
}

} // namespace

ConsoleMenu::ConsoleMenu() : bar_(::CreateMenu()) {
    size_t line = 0;
    UINT nextId = 0x8001;
    AppendMenuLines(bar_, line, 0, nextId);
}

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
