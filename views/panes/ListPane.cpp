#include "views/panes/ListPane.h"

#include "kit/htmllist/HTMLListCtrl.h"
#include "platform/util/WindowUtil.h"
#include "views/folders/AdminViewFolders.h"

void TakeFolderViewSizeWhenEmpty(CWnd& pane)
{
    RECT client = {};
    pane.GetClientRect(&client);
    if (!::IsRectEmpty(&client) || g_pViewFolders == nullptr || g_pViewFolders->GetSafeHwnd() == nullptr)
        return;
    RECT folders = {};
    g_pViewFolders->GetClientRect(&folders);
    SetWndSize(pane.GetSafeHwnd(), folders.right - folders.left, folders.bottom - folders.top);
}

void FitListToPane(CHTMLListCtrl& list, int cx, int cy)
{
    if (list.GetSafeHwnd() == nullptr)
        return;
    SetWndSize(list.GetSafeHwnd(), cx, cy);
    list.UpdateScrollRange();
}

void FocusListOnActivate(CHTMLListCtrl& list, BOOL activate)
{
    if (activate && list.GetSafeHwnd() != nullptr)
        list.SetFocus();
}
