#include "platform/core/IconMenu.h"

namespace {

// The icon drawn into a 32-bit bitmap with its transparency, as menus show item bitmaps.
HBITMAP IconBitmap(UINT iconId) {
    const int cx = ::GetSystemMetrics(SM_CXSMICON), cy = ::GetSystemMetrics(SM_CYSMICON);
    auto icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                                cx, cy, LR_DEFAULTCOLOR));
    if (!icon)
        return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof info.bmiHeader, cx, -cy, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ old = ::SelectObject(dc, bitmap);
        ::DrawIconEx(dc, 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
        ::SelectObject(dc, old);
    }
    ::DeleteDC(dc);
    ::DestroyIcon(icon);
    return bitmap;
}

} // namespace

IconMenu::~IconMenu() {
    for (HBITMAP bitmap : bitmaps_)
        ::DeleteObject(bitmap);
}

BOOL IconMenu::AppendItem(UINT id, const wchar_t* text, UINT iconId, UINT flags) {
    if (!CSMenu::AppendItem(id, text, flags))
        return FALSE;
    if (iconId) {
        if (HBITMAP bitmap = IconBitmap(iconId)) {
            bitmaps_.push_back(bitmap);
            MENUITEMINFOW item = {sizeof item};
            item.fMask = MIIM_BITMAP;
            item.hbmpItem = bitmap;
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
    bitmaps_.insert(bitmaps_.end(), popup.bitmaps_.begin(), popup.bitmaps_.end());
    popup.bitmaps_.clear();
    return TRUE;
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
