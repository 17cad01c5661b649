#include "kit/helpers/ToolbarHelpers.h"

#include <commctrl.h>
#include "platform/classlib/ToolBar.h"

namespace {
// The ANSI form of the insert message: a separator carries no text, so either form does.
constexpr UINT kInsertButtonA = 0x415;
}

void InsertToolbarSeparators(HWND toolbar, int position, int n)
{
    if (position < 0)
        position = static_cast<int>(::SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
    {
        TBBUTTON separator = {};
        separator.fsStyle = BTNS_SEP;
        ::SendMessageW(toolbar, kInsertButtonA, static_cast<WPARAM>(position),
                       reinterpret_cast<LPARAM>(&separator));
    }
}

BOOL GetToolbarButtonRect(CToolBar* toolbar, int commandId, RECT* rect)
{
    const int index = toolbar->CommandToIndex(static_cast<UINT>(commandId));
    if (index < 0)
        return FALSE;
    toolbar->GetItemRect(index, rect);
    ::MapWindowPoints(toolbar->GetSafeHwnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(rect), 2);
    return TRUE;
}

BOOL GetToolbarDropPoint(CToolBar* toolbar, int commandId, POINT* point)
{
    RECT rect;
    if (!GetToolbarButtonRect(toolbar, commandId, &rect))
        return FALSE;
    point->x = rect.left;
    point->y = rect.bottom;
    return TRUE;
}
