#include "platform/core/IconMenu.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr UINT_PTR kDrawSubclassId = 0x51434D;   // the owner's subclass while an icon menu is up

HICON LoadSmallIcon(UINT iconId) {
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                           ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON),
                                           LR_DEFAULTCOLOR));
}

} // namespace

IconMenu::~IconMenu() {
    for (HICON icon : icons_)
        ::DestroyIcon(icon);
}

BOOL IconMenu::AppendItem(UINT id, const wchar_t* text, UINT iconId, UINT flags) {
    if (!CSMenu::AppendItem(id, text, flags))
        return FALSE;
    if (iconId) {
        if (HICON icon = LoadSmallIcon(iconId)) {
            icons_.push_back(icon);
            // The owner draws the icon when the menu asks (HBMMENU_CALLBACK): straight onto the
            // menu's own background, as a bitmap without a blend would not be.
            MENUITEMINFOW item = {sizeof item};
            item.fMask = MIIM_BITMAP | MIIM_DATA;
            item.hbmpItem = HBMMENU_CALLBACK;
            item.dwItemData = reinterpret_cast<ULONG_PTR>(icon);
            ::SetMenuItemInfoW(m_hMenu, id, FALSE, &item);
        }
    }
    return TRUE;
}

BOOL IconMenu::AppendPopup(IconMenu& popup, const wchar_t* text) {
    if (!m_hMenu || !popup.m_hMenu || &popup == this)
        return FALSE;
    if (!::AppendMenuW(m_hMenu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup.m_hMenu), text ? text : L""))
        return FALSE;
    popup.GiveAway();
    // The popup's icons are drawn as long as this menu lives.
    icons_.insert(icons_.end(), popup.icons_.begin(), popup.icons_.end());
    popup.icons_.clear();
    return TRUE;
}

bool IconMenu::HasIcon(ULONG_PTR data) const {
    return data && std::find(icons_.begin(), icons_.end(), reinterpret_cast<HICON>(data)) != icons_.end();
}

UINT IconMenu::Track(HWND owner, int x, int y, UINT flags) {
    // The menu sends its owner the measuring and drawing of the icons.
    const bool drawing = owner && !icons_.empty() &&
                         ::SetWindowSubclass(owner, DrawIcons, kDrawSubclassId, reinterpret_cast<DWORD_PTR>(this));
    const UINT chosen = CSMenu::Track(owner, x, y, flags);
    if (drawing)
        ::RemoveWindowSubclass(owner, DrawIcons, kDrawSubclassId);
    return chosen;
}

LRESULT CALLBACK IconMenu::DrawIcons(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) {
    const auto* menu = reinterpret_cast<const IconMenu*>(self);
    const int cx = ::GetSystemMetrics(SM_CXSMICON);
    const int cy = ::GetSystemMetrics(SM_CYSMICON);
    if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure->CtlType == ODT_MENU && menu->HasIcon(measure->itemData)) {
            measure->itemWidth = static_cast<UINT>(cx + kMenuIconGap);
            measure->itemHeight = static_cast<UINT>(cy);
            return TRUE;
        }
    } else if (message == WM_DRAWITEM) {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (draw->CtlType == ODT_MENU && menu->HasIcon(draw->itemData)) {
            const RECT& place = draw->rcItem;
            const int top = place.top + (place.bottom - place.top - cy) / 2;
            ::DrawIconEx(draw->hDC, place.left, top, reinterpret_cast<HICON>(draw->itemData), cx, cy, 0, nullptr,
                         DI_NORMAL);
            return TRUE;
        }
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

CSIcon::~CSIcon() {
    if (icon_)
        ::DestroyIcon(icon_);
}

BOOL CSIcon::Load(UINT iconId, int size, int /*reserved*/) {
    if (icon_)
        ::DestroyIcon(icon_);
    const bool small = size == 1;
    icon_ = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                            ::GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                                            ::GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON), LR_DEFAULTCOLOR));
    return icon_ != nullptr;
}
