// CSMenu: the core library's popup menu. Items are found by command or by position; Track shows
// the menu (through the prompt layer, as every menu of the class library) and returns the chosen
// command. A menu made by CreatePopup is destroyed with the object; a menu handed in is only
// borrowed.
#pragma once

#include "platform/classlib/Menu.h"

#include <windows.h>

class CSMenu : public CMenu {
public:
    explicit CSMenu(HMENU menu = nullptr, int reserved = 1);
    ~CSMenu() override;

    BOOL IsReady() const { return m_hMenu != nullptr; }
    BOOL CreatePopup();
    BOOL AppendItem(UINT id, const wchar_t* text, UINT flags = MF_STRING);
    BOOL AppendSeparator();
    int GetCount() const { return m_hMenu ? ::GetMenuItemCount(m_hMenu) : 0; }

    BOOL SetStrByID(UINT id, const wchar_t* text);
    BOOL SetStrByPos(int pos, const wchar_t* text);
    BOOL CheckItemByID(UINT id, BOOL check = TRUE);
    BOOL EnableItemByID(UINT id, BOOL enable = TRUE);
    BOOL DeleteItemByID(UINT id);
    BOOL SetDefaultByID(UINT id);
    // The handle of the popup at a position, null when there is none; wrap it in a CSMenu.
    HMENU GetSubMenu(int pos) const;

    // Shows the menu for owner at a screen point (the cursor when x and y are -1); the chosen
    // command, 0 for none.
    UINT Track(HWND owner, int x = -1, int y = -1, UINT flags = 0);

protected:
    // The handle is given away (to a parent menu, which destroys it with itself).
    void GiveAway() { borrowed_ = TRUE; }

private:
    BOOL borrowed_ = FALSE;
};

class CSMenuEx : public CSMenu {
public:
    using CSMenu::CSMenu;
    UINT TrackEx(HWND owner, POINT point, UINT flags = 0) { return Track(owner, point.x, point.y, flags); }
};
