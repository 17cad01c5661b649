// CMainFrame: the menu captions, the status texts and the tooltips in the chosen language.
#include "app/frame/MainFrame.h"

#include <commctrl.h>

#include <cwchar>
#include <iterator>

#include "app/AdminApp.h"
#include "app/frame/MenuTexts.h"
#include "kit/helpers/StringCopy.h"
#include "platform/core/CSMenu.h"
#include "platform/core/Product.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

void CMainFrame::LocalizeMenu(HMENU menu)
{
    LocalizeMenuBar(menu);
    ::DrawMenuBar(m_hWnd);
}

void CMainFrame::RemoveRateItem()
{
    if (ShoudOfferRateApp())
        return;
    CSMenu(::GetSubMenu(::GetMenu(m_hWnd), kHelpMenuPos)).DeleteItemByID(ID_RATE_APP);
}

const wchar_t* CMainFrame::CommandStatusText(UINT id) const
{
    if (id == ID_STATUS_GPO) {
        gpoCaption_ = GetGpoCaption();
        return gpoCaption_;
    }
    const UINT textId = GetCommandTextId(id);
    return textId ? GetLangString(textId) : nullptr;
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    const StatusTextState state{currentView, IsGpoMode(), GetAdminApp()->protEnabled != 0};
    const UINT id = MapStatusTextId(nID, state);
    if (const wchar_t* text = CommandStatusText(id))
        rMessage = text;
    else
        CSMainFrame::GetMessageString(id, rMessage);
}

BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        UINT_PTR id = header->idFrom;
        if (info->uFlags & TTF_IDISHWND)
            id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
        if (const wchar_t* text = CommandStatusText(static_cast<UINT>(id))) {
            CopyStringN(info->szText, std::size(info->szText), text, std::wcslen(text));
            info->lpszText = info->szText;
            info->hinst = nullptr;
            // A tooltip can open behind the bar's other windows.
            ::SetWindowPos(header->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                           SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
            *pResult = 0;
            return TRUE;
        }
    }
    return CSMainFrame::OnNotify(wParam, lParam, pResult);
}
