#include "platform/core/CSMenu.h"

#include "platform/classlib/Wnd.h"

CSMenu::CSMenu(HMENU menu, int /*reserved*/) {
    if (menu) {
        m_hMenu = menu;
        borrowed_ = TRUE;
    }
}

CSMenu::~CSMenu() {
    if (!borrowed_)
        return;
    // Not ours to destroy. A popup given to a parent menu was made here, so its handle still
    // names this object: the handle goes from the map, else it would name a dead object.
    if (FromHandlePermanent(m_hMenu) == this)
        Detach();
    m_hMenu = nullptr;
}

BOOL CSMenu::CreatePopup() {
    if (m_hMenu)
        return TRUE;
    borrowed_ = FALSE;
    return CreatePopupMenu();
}

BOOL CSMenu::AppendItem(UINT id, const wchar_t* text, UINT flags) {
    return m_hMenu && ::AppendMenuW(m_hMenu, flags | MF_STRING, id, text ? text : L"");
}

BOOL CSMenu::AppendSeparator() {
    return m_hMenu && ::AppendMenuW(m_hMenu, MF_SEPARATOR, 0, nullptr);
}

BOOL CSMenu::SetStrByID(UINT id, const wchar_t* text) {
    if (!m_hMenu || !text)
        return FALSE;
    MENUITEMINFOW info = {sizeof info};
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(text);
    return ::SetMenuItemInfoW(m_hMenu, id, FALSE, &info);
}

BOOL CSMenu::SetStrByPos(int pos, const wchar_t* text) {
    if (!m_hMenu || !text)
        return FALSE;
    MENUITEMINFOW info = {sizeof info};
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(text);
    return ::SetMenuItemInfoW(m_hMenu, static_cast<UINT>(pos), TRUE, &info);
}

BOOL CSMenu::CheckItemByID(UINT id, BOOL check) {
    return m_hMenu && ::CheckMenuItem(m_hMenu, id, MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED)) !=
                          static_cast<DWORD>(-1);
}

BOOL CSMenu::EnableItemByID(UINT id, BOOL enable) {
    return m_hMenu && ::EnableMenuItem(m_hMenu, id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED)) != -1;
}

BOOL CSMenu::DeleteItemByID(UINT id) {
    return m_hMenu && ::DeleteMenu(m_hMenu, id, MF_BYCOMMAND);
}

BOOL CSMenu::SetDefaultByID(UINT id) {
    return m_hMenu && ::SetMenuDefaultItem(m_hMenu, id, FALSE);
}

HMENU CSMenu::GetSubMenu(int pos) const {
    return m_hMenu ? ::GetSubMenu(m_hMenu, pos) : nullptr;
}

UINT CSMenu::Track(HWND owner, int x, int y, UINT flags) {
    if (!m_hMenu)
        return 0;
    if (x == -1 && y == -1) {
        POINT cursor = {};
        ::GetCursorPos(&cursor);
        x = cursor.x;
        y = cursor.y;
    }
    // The console posts the chosen command itself, after the menu loop has ended.
    return static_cast<UINT>(TrackPopupMenu(flags | TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y,
                                            owner ? CWnd::FromHandle(owner) : nullptr));
}
