#include "app/bars/BarsMenu.h"

#include "app/bars/BarTexts.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/CSMenu.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

namespace {

void AppendBar(CSMenu& menu, UINT id, unsigned text, bool visible)
{
    menu.AppendItem(id, GetLangString(text), MF_STRING | (visible ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace

void AppendBarsMenuItems(CSMenu& menu, const BarsMenuState& state)
{
    if (!menu.IsReady() && !menu.CreatePopup())
        return;
    if (menu.GetCount() > 0)
        menu.AppendSeparator();
    AppendBar(menu, ID_VIEW_TOOLBAR, kStrShowToolBar, state.toolBarVisible);
    AppendBar(menu, ID_VIEW_STATUS_BAR, kStrShowStatusBar, state.statusBarVisible);
    if (state.hasViewBar)
        AppendBar(menu, ID_VIEW_VIEW_BAR, kStrShowViewBar, state.viewBarVisible);
    AppendBar(menu, ID_VIEW_USER_BAR, kStrShowUserBar, state.userBarVisible);
}

POINT BarsMenuPoint(POINT messagePoint, const RECT& barOnScreen)
{
    if (messagePoint.x != -1 || messagePoint.y != -1)
        return messagePoint;
    // Shift+F10 or the menu key: open just inside the bar's top-left corner.
    constexpr int kInset = 4;
    return POINT{barOnScreen.left + kInset, barOnScreen.top + kInset};
}
