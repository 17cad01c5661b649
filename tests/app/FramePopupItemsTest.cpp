// Items the main frame takes off its popups as they open: once for the whole run, or each time.
#include "app/frame/PopupItems.h"
#include "platform/classlib/CommandIds.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

HMENU PopupWith(std::initializer_list<UINT> ids)
{
    HMENU popup = ::CreatePopupMenu();
    for (UINT id : ids)
        ::AppendMenuW(popup, MF_STRING, id, L"item");
    return popup;
}

bool Holds(HMENU popup, UINT id)
{
    return ::GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

} // namespace

TEST(FramePopupItems, ViewBarItemGoesFromTheFirstPopupThatHoldsIt)
{
    HMENU without = PopupWith({ID_VIEW_TOOLBAR});
    HMENU first = PopupWith({ID_VIEW_TOOLBAR, ID_VIEW_VIEW_BAR});
    HMENU later = PopupWith({ID_VIEW_VIEW_BAR});
    bool removed = false;

    EXPECT_FALSE(RemoveItemTheFirstTime(without, ID_VIEW_VIEW_BAR, removed));
    EXPECT_FALSE(removed) << "a popup without the item does not count";
    EXPECT_TRUE(RemoveItemTheFirstTime(first, ID_VIEW_VIEW_BAR, removed));
    EXPECT_TRUE(removed);
    EXPECT_FALSE(Holds(first, ID_VIEW_VIEW_BAR));
    EXPECT_TRUE(Holds(first, ID_VIEW_TOOLBAR));
    EXPECT_FALSE(RemoveItemTheFirstTime(later, ID_VIEW_VIEW_BAR, removed));
    EXPECT_TRUE(Holds(later, ID_VIEW_VIEW_BAR)) << "only the first removal happens";

    RemoveItemFromMenu(later, ID_VIEW_VIEW_BAR);
    EXPECT_FALSE(Holds(later, ID_VIEW_VIEW_BAR));
    for (HMENU popup : {without, first, later})
        ::DestroyMenu(popup);
}
