#include "app/frame/PopupItems.h"

namespace {

bool Holds(HMENU popup, UINT id)
{
    return popup && ::GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

} // namespace

BOOL RemoveItemTheFirstTime(HMENU popup, UINT id, bool& removed)
{
    if (removed || !Holds(popup, id))
        return FALSE;
    removed = true;
    return ::DeleteMenu(popup, id, MF_BYCOMMAND);
}

void RemoveItemFromMenu(HMENU popup, UINT id)
{
    if (Holds(popup, id))
        ::DeleteMenu(popup, id, MF_BYCOMMAND);
}
