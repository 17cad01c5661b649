// CHTMLListCtrl: the mouse, the keys, the scrolling messages, the hovered link and the cursor.
#include "kit/htmllist/HTMLListCtrl.h"

#include "kit/htmllist/HtmlListScroll.h"
#include "platform/core/WindowHelpers.h"
#include "platform/util/PostCommand.h"

namespace {

// One hand cursor for every list of the process, loaded when a list first needs it.
HCURSOR HandCursor()
{
    static const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    return hand;
}

} // namespace

BOOL CHTMLListCtrl::HitCheckBox(const HTMLLIST_ITEM* row, POINT point) const
{
    return row && HtmlListHitCheckBox(metrics_, *row, point);
}

UINT CHTMLListCtrl::FindLinkAt(POINT point) const
{
    const HTMLLIST_ITEM* row = HitTestItem(point);
    if (!row)
        return 0;
    // The links were recorded relative to the text rectangle the row was last laid out in.
    const RECT text = GetTextRect(*row, row->rect, DrawnImageWidth(*row));
    const HtmlLinkArea* area = DrawHTML::FindLinkArea(&row->links, point.x - text.left, point.y - text.top);
    return area ? area->cmdId : 0;
}

// ---------------------------------------------------------------------------------------------
// Mouse.

void CHTMLListCtrl::ClickAt(POINT point)
{
    SetFocus();
    selected_ = -1;
    int index = -1;
    HTMLLIST_ITEM* row = HitTestItem(point, &index);
    if (!row) {
        Notify(HTMLLIST_SELECTIONCHANGED, nullptr);
        return;
    }
    selected_ = index;
    if (HitCheckBox(row, point)) {
        row->checked = !row->checked;
        Notify(HTMLLIST_ITEMCHECKED, row);
    }
    // Looked up again: the parent may have changed the rows while it heard of the check.
    Notify(HTMLLIST_SELECTIONCHANGED, FindItem(index));
    Repaint(FALSE);
}

void CHTMLListCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    Notify(HTMLLIST_LBUTTONDOWN, HitTestItem(point));
    CWnd::OnLButtonDown(flags, point);
}

void CHTMLListCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    ClickAt(point);
    Notify(HTMLLIST_LBUTTONUP, HitTestItem(point));
    // The parent acts on the selected row, which the click has just set.
    if (hoveredLink_)
        SimulateButton(::GetParent(m_hWnd), static_cast<WORD>(hoveredLink_));
    CWnd::OnLButtonUp(flags, point);
}

void CHTMLListCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    Notify(HTMLLIST_LBUTTONDBLCLICK, HitTestItem(point));
    CWnd::OnLButtonDblClk(flags, point);
}

void CHTMLListCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    Notify(HTMLLIST_RBUTTONDOWN, HitTestItem(point));
    CWnd::OnRButtonDown(flags, point);
}

void CHTMLListCtrl::OnRButtonUp(UINT flags, CPoint point)
{
    ClickAt(point);   // a right click selects too, and flips a check box under it
    Notify(HTMLLIST_RBUTTONUP, HitTestItem(point));
    CWnd::OnRButtonUp(flags, point);
}

// ---------------------------------------------------------------------------------------------
// Keys.

UINT CHTMLListCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CHTMLListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    const int count = GetItemCount();
    switch (key) {
    case VK_SPACE:
        if (metrics_.HasCheckBoxes()) {
            if (HTMLLIST_ITEM* row = FindItem(selected_)) {
                row->checked = !row->checked;
                InvalidateRow(row, FALSE);   // the box shows its new state
                Notify(HTMLLIST_ITEMCHECKED, row);
                Notify(HTMLLIST_SELECTIONCHANGED, FindItem(selected_));
            }
        }
        break;
    case VK_PRIOR:
        PageKey(-clientHeight_);
        break;
    case VK_NEXT:
        PageKey(clientHeight_);
        break;
    case VK_END:
        selected_ = count - 1;
        SetCurSel(selected_);
        break;
    case VK_HOME:
        selected_ = 0;
        SetCurSel(0);
        break;
    case VK_UP:
        if (selected_ < 0)
            selected_ = 0;
        else if (selected_ > 0)
            --selected_;
        SetCurSel(selected_);
        break;
    case VK_DOWN:
        if (selected_ < 0)
            selected_ = count - 1;
        else if (selected_ < count - 1)
            ++selected_;
        SetCurSel(selected_);
        break;
    default:
        break;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

void CHTMLListCtrl::PageKey(int delta)
{
    const int position = VScrollPos();
    const HtmlListPageMove move = HtmlListPagePosition(position, delta, VScrollLimit(), GetItemCount());
    SetVScrollPos(move.position, TRUE);

    int target = move.target;
    if (target < 0) {
        // The row that comes to where the selected row was.
        if (const HTMLLIST_ITEM* selected = FindItem(selected_)) {
            const POINT below = {(selected->rect.left + selected->rect.right) / 2,
                                 (selected->rect.top + selected->rect.bottom) / 2 + delta};
            HitTestItem(below, &target);
        }
        // Without such a row (nothing selected, or nothing there), the row at the top of the
        // new view.
        if (target < 0)
            target = rows_.IndexAtHeight(move.position);
    }
    if (target == selected_ || !SetCurSel(target)) {
        UpdateWindow();
        Repaint(TRUE);
    }
}

// ---------------------------------------------------------------------------------------------
// Scrolling.

void CHTMLListCtrl::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    switch (code) {
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SCROLLINFO info = {sizeof info, SIF_TRACKPOS};
        ::GetScrollInfo(m_hWnd, SB_VERT, &info);
        SetVScrollPos(info.nTrackPos, code == SB_THUMBPOSITION);
        break;
    }
    default: {
        const int current = VScrollPos();
        int wanted = current;
        if (!HtmlListScrollBarPosition(code, current, VScrollLimit(), &wanted))
            return;   // already at that end: dropped
        if (wanted != current)
            SetVScrollPos(wanted, TRUE);
        break;
    }
    }
    Repaint(TRUE);
    UpdateWindow();
    CWnd::OnVScroll(code, position, bar);
}

BOOL CHTMLListCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    SetVScrollPos(HtmlListWheelPosition(delta, VScrollPos(), VScrollLimit()), TRUE);
    UpdateWindow();
    Repaint(TRUE);
    return CWnd::OnMouseWheel(flags, delta, point);
}

// ---------------------------------------------------------------------------------------------
// The hovered link and the cursor.

LRESULT CHTMLListCtrl::OnNcHitTest(CPoint point)
{
    SCROLLBARINFO bar = {sizeof bar};
    if (::GetScrollBarInfo(m_hWnd, OBJID_VSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) &&
        ::PtInRect(&bar.rcScrollBar, point))
        return HTVSCROLL;

    POINT client = point;
    ScreenToClient(&client);
    const UINT link = FindLinkAt(client);
    if (link) {
        if (::GetCursor() != HandCursor())
            ::SetCursor(HandCursor());
        // A pointer that goes from one link straight onto the next hovers the new one, so a
        // click sends the command of the link under it.
        if (link != hoveredLink_) {
            if (!hoveredLink_)
                CatchMouseOut(m_hWnd);
            hoveredLink_ = link;
            Repaint(TRUE);
        }
    } else if (hoveredLink_) {
        hoveredLink_ = 0;
        Repaint(FALSE);
    }
    return HTCLIENT;
}

BOOL CHTMLListCtrl::OnSetCursor(CWnd* /*wnd*/, UINT /*hitTest*/, UINT /*message*/)
{
    if (hoveredLink_)
        return TRUE;   // the hand stays
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    return FALSE;
}
