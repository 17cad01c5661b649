#include "kit/controls/CTabSheet.h"

#include <algorithm>

#include "platform/classlib/Dialog.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/WindowHelpers.h"
#include "platform/util/SystemInfo.h"

IMPLEMENT_DYNCREATE(CTabSheet, CTabCtrl2)

BEGIN_MESSAGE_MAP(CTabSheet, CTabCtrl2)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, &CTabSheet::OnSelChange)
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

HWND FirstTabStop(HWND page)
{
    return ::GetNextDlgTabItem(page, nullptr, FALSE);
}

// The tab stop before the first one: the last, as the search wraps round.
HWND LastTabStop(HWND page)
{
    HWND first = FirstTabStop(page);
    return first ? ::GetNextDlgTabItem(page, first, TRUE) : nullptr;
}

bool IsOnOrInside(HWND window, HWND focus)
{
    return focus && (focus == window || ::IsChild(window, focus));
}

// The page's dialog template: the one in its description, else its resource.
LPCDLGTEMPLATE PageTemplate(PROPSHEETPAGEW& description)
{
    if (description.dwFlags & PSP_DLGINDIRECT)
        return description.pResource;
    HRSRC resource = ::FindResourceW(description.hInstance, description.pszTemplate, RT_DIALOG);
    HGLOBAL loaded = resource ? ::LoadResource(description.hInstance, resource) : nullptr;
    return loaded ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
}

} // namespace

CTabSheet::CTabSheet() = default;

CTabSheet::~CTabSheet() = default;

void CTabSheet::AddPage(CPropertyPage* page)
{
    pages.AddTail(page);
    if (pages.GetCount() == 1)
        activePage = page;
}

void CTabSheet::RemovePage(int index)
{
    POSITION pos = index >= 0 ? pages.FindIndex(index) : nullptr;
    if (!pos)
        return;
    const bool wasActive = pages.GetAt(pos) == activePage;
    pages.RemoveAt(pos);
    if (!wasActive)
        return;
    if (pages.IsEmpty())
        activePage = nullptr;
    else
        activePage = GetPage(std::min(index, GetPageCount() - 1));
}

BOOL CTabSheet::CreatePages(CDialog* parent, int tabControlId)
{
    if (tabControlId != 0 && !m_hWnd && !SubclassDlgItem(static_cast<UINT>(tabControlId), parent))
        return FALSE;
    int tabIndex = 0;
    for (POSITION pos = pages.GetHeadPosition(); pos; ++tabIndex)
        CreatePage(static_cast<CPropertyPage*>(pages.GetNext(pos)), tabIndex);
    activePage = nullptr;
    SetActivePage(0);
    return TRUE;
}

void CTabSheet::CreatePage(CPropertyPage* page, int tabIndex)
{
    HPROPSHEETPAGE handle = ::CreatePropertySheetPageW(&page->m_psp);
    if (!handle)
        AfxThrowMemoryException();

    LPCDLGTEMPLATE dialogTemplate = PageTemplate(page->m_psp);
    page->m_psp.pResource = dialogTemplate;
    page->m_psp.dwFlags |= PSP_DLGINDIRECT;
    // A page whose window cannot be made still gets its tab, so tabs and pages keep one index.
    if (dialogTemplate && page->CreateIndirect(dialogTemplate, this))
        page->ModifyStyle(WS_CAPTION, DS_CONTROL);

    CString text;
    if (page->m_psp.dwFlags & PSP_USETITLE)
        text = CString(page->m_psp.pszTitle);
    else
        page->GetWindowText(text);
    if (text.GetLength() > kMaxTabText)
        text = text.Left(kMaxTabText);

    InsertItem(TCIF_TEXT | TCIF_PARAM, tabIndex, text, 0, reinterpret_cast<LPARAM>(handle));
}

BOOL CTabSheet::SetActivePage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return FALSE;
    HWND focus = ::GetFocus();
    if (activePage && !activePage->OnKillActive())
    {
        SetCurSel(GetPageIndex(activePage));
        return FALSE;
    }
    SetCurSel(index);
    if (!page->OnSetActive())
        return FALSE;
    if (activePage)
    {
        activePage->ShowWindow(SW_HIDE);
        activePage->EnableWindow(FALSE);
    }
    activePage = page;

    RECT area;
    GetClientRect(&area);
    AdjustRect(FALSE, &area);
    page->SetWindowPos(nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                       SWP_SHOWWINDOW | SWP_NOZORDER);
    page->EnableWindow(TRUE);

    if (focus != m_hWnd)
        if (HWND first = FirstTabStop(page->m_hWnd))
            ::SetFocus(first);
    return TRUE;
}

BOOL CTabSheet::SelectNextPage(BOOL forward)
{
    const int count = GetItemCount();
    const int current = GetActiveIndex();
    if (count <= 0 || current < 0)
        return FALSE;
    const int next = forward ? (current + 1) % count : (current + count - 1) % count;
    return SetActivePage(next);
}

BOOL CTabSheet::CanLeavePage()
{
    if (!activePage || activePage->OnKillActive())
        return TRUE;
    SetCurSel(GetPageIndex(activePage));
    return FALSE;
}

void CTabSheet::ApplyPages()
{
    for (POSITION pos = pages.GetHeadPosition(); pos;)
    {
        auto* page = static_cast<CPropertyPage*>(pages.GetNext(pos));
        if (page == activePage)
            continue;
        page->UpdateData(TRUE);
        page->OnOK();
    }
    if (activePage)
    {
        activePage->UpdateData(TRUE);
        activePage->OnOK();
    }
}

int CTabSheet::GetActiveIndex() const
{
    return activePage ? GetPageIndex(activePage) : 0;
}

CPropertyPage* CTabSheet::GetPage(int index) const
{
    POSITION pos = index >= 0 ? pages.FindIndex(index) : nullptr;
    return pos ? static_cast<CPropertyPage*>(pages.GetAt(pos)) : nullptr;
}

int CTabSheet::GetPageIndex(const CPropertyPage* page) const
{
    if (!page)
        return 0;
    int index = 0;
    for (POSITION pos = pages.GetHeadPosition(); pos; ++index)
        if (pages.GetNext(pos) == page)
            return index;
    return -1;
}

void CTabSheet::PreSubclassWindow()
{
    CTabCtrl2::PreSubclassWindow();
    if (!WinXP())
        ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

BOOL CTabSheet::DestroyWindow()
{
    DestroyPageHandles();
    return CTabCtrl2::DestroyWindow();
}

void CTabSheet::OnDestroy()
{
    // The dialog destroys its children without our DestroyWindow: the page handles go here too.
    DestroyPageHandles();
    CTabCtrl2::OnDestroy();
}

void CTabSheet::DestroyPageHandles()
{
    if (!m_hWnd)
        return;
    const int count = GetItemCount();
    for (int i = 0; i < count; ++i)
    {
        TCITEMW item{};
        item.mask = TCIF_PARAM;
        if (GetItem(i, &item) && item.lParam)
            ::DestroyPropertySheetPage(reinterpret_cast<HPROPSHEETPAGE>(item.lParam));
    }
    DeleteAllItems();
}

void CTabSheet::OnSelChange(NMHDR*, LRESULT* result)
{
    const int selected = GetCurSel();
    if (selected >= 0)
        SetActivePage(selected);
    *result = 0;
}

void CTabSheet::OnSetFocus(CWnd* oldWnd)
{
    CTabCtrl2::OnSetFocus(oldWnd);
    if (!activePage || !oldWnd)
        return;
    // Shift+Tab from the control after the sheet comes back into the page, at its end.
    HWND dialog = ::GetParent(m_hWnd);
    HWND afterSheet = dialog ? ::GetNextDlgTabItem(dialog, m_hWnd, FALSE) : nullptr;
    if (afterSheet && oldWnd->m_hWnd == afterSheet)
        if (HWND last = LastTabStop(activePage->m_hWnd))
            ::SetFocus(last);
}

BOOL CTabSheet::TranslateTabKey(MSG* msg)
{
    const bool ctrl = IsKeyPressed(VK_CONTROL) != FALSE;
    const bool shift = IsKeyPressed(VK_SHIFT) != FALSE;
    const WPARAM key = msg->wParam;
    if (ctrl)
    {
        if (key == VK_TAB || key == VK_PRIOR || key == VK_NEXT)
        {
            SelectNextPage(key == VK_NEXT || (key == VK_TAB && !shift));
            return TRUE;
        }
        return FALSE;
    }
    if (key != VK_TAB || !activePage)
        return FALSE;
    HWND first = FirstTabStop(activePage->m_hWnd);
    HWND focus = ::GetFocus();
    HWND dialog = ::GetParent(m_hWnd);
    if (shift)
    {
        if (IsOnOrInside(first, focus))
        {
            ::SetFocus(m_hWnd);
            return TRUE;
        }
        if (focus == m_hWnd)
        {
            ::SendMessageW(dialog, WM_NEXTDLGCTL, 1, 0);
            return TRUE;
        }
        return FALSE;
    }
    if (focus == m_hWnd)
    {
        if (first)
            ::SetFocus(first);
        return TRUE;
    }
    if (focus && ::GetNextDlgTabItem(activePage->m_hWnd, focus, FALSE) == first)
    {
        ::SendMessageW(dialog, WM_NEXTDLGCTL, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CTabSheet::PreTranslateMessage(MSG* msg)
{
    HWND dialog = ::GetParent(m_hWnd);
    if (msg->message == WM_KEYDOWN && !IsKeyPressed(VK_MENU))
    {
        if (TranslateTabKey(msg))
            return TRUE;
        if ((msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) && dialog && ::IsDialogMessageW(dialog, msg))
            return TRUE;
    }
    // The dialog manager's navigation looks at keyboard and mouse input only.
    if (AfxIsInputMessage(msg))
    {
        if (activePage && activePage->m_hWnd && ::IsDialogMessageW(activePage->m_hWnd, msg))
            return TRUE;
        if (dialog && ::IsDialogMessageW(dialog, msg))
            return TRUE;
    }
    return CTabCtrl2::PreTranslateMessage(msg);
}

void CTabSheet::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    wchar_t text[65] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    GetItem(static_cast<int>(drawItem->itemID), &item);

    HDC dc = drawItem->hDC;
    HBRUSH background = ::CreateSolidBrush(::GetBkColor(dc));
    ::FillRect(dc, &drawItem->rcItem, background);
    ::DeleteObject(background);

    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = ::GetTextColor(dc);
    RECT rect = drawItem->rcItem;
    if (drawItem->itemState & ODS_SELECTED)
    {
        ::SetTextColor(dc, ::GetSysColor(COLOR_ACTIVECAPTION));
        ::DrawTextW(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    else
    {
        ::DrawTextW(dc, text, -1, &rect, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    }
    ::SetTextColor(dc, oldColor);
    ::SetBkMode(dc, oldMode);
}
