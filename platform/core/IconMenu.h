// IconMenu: a popup menu whose items may show a small icon of the program's resources before
// their text, and which holds popups of its own. The icons are drawn on the menu's background
// by the owner window while the menu is tracked through Track or TrackEx, which see to that.
#pragma once

#include "platform/core/CSMenu.h"

#include <windows.h>

#include <vector>

class IconMenu : public CSMenuEx {
public:
    explicit IconMenu(HMENU menu = nullptr, int reserved = 1) : CSMenuEx(menu, reserved) {}
    ~IconMenu() override;

    // An item with the icon resource iconId (0 for none); flags are MF_ flags (MF_GRAYED ...).
    BOOL AppendItem(UINT id, const wchar_t* text, UINT iconId = 0, UINT flags = 0);
    // Adds popup (made by its CreatePopup) as a submenu; the submenu then belongs to this menu.
    BOOL AppendPopup(IconMenu& popup, const wchar_t* text);

    UINT Track(HWND owner, int x = -1, int y = -1, UINT flags = 0);
    UINT TrackEx(HWND owner, POINT point, UINT flags = 0) { return Track(owner, point.x, point.y, flags); }

    // The item data that marks an item of this menu (or of its popups) with an icon.
    bool HasIcon(ULONG_PTR data) const;

private:
    static LRESULT CALLBACK DrawIcons(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);

    std::vector<HICON> icons_;
};

// The room between an item's icon and its text, in pixels.
inline constexpr int kMenuIconGap = 4;

// An icon of the program's resources at a size (1: small, else large).
class CSIcon {
public:
    CSIcon() = default;
    ~CSIcon();
    CSIcon(const CSIcon&) = delete;
    CSIcon& operator=(const CSIcon&) = delete;

    BOOL Load(UINT iconId, int size = 1, int reserved = 1);
    HICON Get() const { return icon_; }

private:
    HICON icon_ = nullptr;
};
