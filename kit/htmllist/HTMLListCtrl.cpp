// CHTMLListCtrl: creation, set-up, rows, notifications, the scroll range, size, focus and
// destruction.
#include "kit/htmllist/HTMLListCtrl.h"

#include "kit/htmllist/HtmlListScroll.h"
#include "platform/classlib/Gdi.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CHTMLListCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_ENTERSIZEMOVE()
    ON_WM_EXITSIZEMOVE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CHTMLListCtrl::CHTMLListCtrl(UINT checkBoxBitmapId, int fontKind) : renderer_(0), tools_(fontKind)
{
    checkBoxImages_.Create(kHtmlListCheckBoxSize, kHtmlListCheckBoxSize, ILC_COLOR24 | ILC_MASK, 4, 4);
    if (checkBoxBitmapId) {
        // A missing bitmap leaves the list without boxes; their hit squares still work.
        CBitmap bitmap;
        if (bitmap.LoadBitmap(checkBoxBitmapId))
            checkBoxImages_.Add(&bitmap, RGB(0xFF, 0x00, 0xFF));
    }
}

CHTMLListCtrl::~CHTMLListCtrl()
{
    // Destroyed while this object still hears its WM_DESTROY, so the parent is told of every
    // row and can free its item data; the class library's own destructor would come too late.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CHTMLListCtrl::CreateEx(CWnd* parent, const RECT& rect, UINT id, DWORD style, DWORD exStyle)
{
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS);
    if (!CWnd::CreateEx(exStyle, windowClass, L"HTMLListCtrl", style, rect, parent, id))
        return FALSE;
    InitAfterCreate(id, rect);
    return TRUE;
}

BOOL CHTMLListCtrl::Create(CWnd* parent, const RECT& rect, UINT id, DWORD style)
{
    return CreateEx(parent, rect, id, style, 0);
}

void CHTMLListCtrl::InitAfterCreate(UINT id, const RECT& rect)
{
    renderer_.SetLinkCmdID(id);
    controlId_ = id;
    textWidth_ = rect.right - rect.left;
    clientHeight_ = rect.bottom - rect.top;
    totalHeight_ = 0;
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CHTMLListCtrl::SetListStyle(int style)
{
    metrics_.style = style;
    UpdateScrollRange();   // measures the rows again first
}

void CHTMLListCtrl::SetMargins(int top, int bottom, int textLeft, int checkBoxGap)
{
    metrics_.topMargin = top;
    metrics_.bottomMargin = bottom;
    metrics_.textLeftMargin = textLeft;
    metrics_.checkBoxGap = checkBoxGap;
}

void CHTMLListCtrl::SetImageMargins(int gapBefore, int gapAfter)
{
    metrics_.imageGapBefore = gapBefore;
    metrics_.imageGapAfter = gapAfter;
}

void CHTMLListCtrl::SetListFont(CFont* font, BOOL redraw)
{
    HFONT handle = static_cast<HFONT>(CGdiObject::SafeHandle(font));
    if (handle) {
        tools_.SetCustomFont(handle);
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(handle), redraw);
    } else {
        tools_.SetFixedFont(0);
    }
    if (redraw)
        Repaint(TRUE);
}

// ---------------------------------------------------------------------------------------------
// Rows.

int CHTMLListCtrl::InsertItem(LPCWSTR text, int image, int height, BOOL checked, BOOL visible, int position)
{
    auto* row = new HTMLLIST_ITEM;
    row->text = text ? text : L"";
    row->image = image;
    row->checked = checked;
    row->visible = visible;
    rows_.Insert(row, position);

    BOOL firstLaidOut = FALSE;
    if (insertRect_.right <= insertRect_.left) {
        GetClientRect(&insertRect_);
        insertRect_.right = insertRect_.left + textWidth_;
        firstLaidOut = TRUE;
    }
    row->rect = insertRect_;
    if (height != 0) {
        row->height = height;
        row->fixedHeight = TRUE;
    } else {
        row->fixedHeight = FALSE;
        MeasureItemHeight(row);
    }
    row->rect.bottom = row->rect.top + row->height;

    if (row->visible) {
        ::OffsetRect(&insertRect_, 0, row->height);
        totalHeight_ += row->height;
        UpdateScrollInfo();
        RECT client;
        GetClientRect(&client);
        if (firstLaidOut || HtmlListOverlapVertically(row->rect, client))
            Repaint(FALSE);
    }
    return row->index;
}

BOOL CHTMLListCtrl::DeleteItem(int index)
{
    HTMLLIST_ITEM* row = rows_.Remove(index);
    if (!row)
        return FALSE;
    if (index == selected_)
        selected_ = -1;
    if (row->visible)
        totalHeight_ -= row->height;
    UpdateScrollInfo();
    Notify(HTMLLIST_ITEMDELETED, row);
    delete row;
    Repaint(FALSE);
    return TRUE;
}

void CHTMLListCtrl::DeleteAllItems()
{
    totalHeight_ = 0;
    // Unlinked first, so a parent that looks at the list while it frees its data finds no row
    // that is about to go.
    for (HTMLLIST_ITEM* row : rows_.RemoveAll()) {
        Notify(HTMLLIST_ITEMDELETED, row);
        delete row;
    }
    ::SetRectEmpty(&insertRect_);
    Repaint(TRUE);
}

BOOL CHTMLListCtrl::SetCurSel(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    selected_ = index;
    EnsureVisible(index);
    Repaint(FALSE);
    Notify(HTMLLIST_SELECTIONCHANGED, FindItem(index));
    return TRUE;
}

BOOL CHTMLListCtrl::SetItemText(int index, LPCWSTR text, BOOL remeasure)
{
    HTMLLIST_ITEM* row = FindItem(index);
    if (!row)
        return FALSE;
    row->text = text ? text : L"";
    if (remeasure) {
        row->fixedHeight = FALSE;
        RecalcItemHeights();
        Repaint(FALSE);
    } else {
        InvalidateRow(row, FALSE);
    }
    return TRUE;
}

CString CHTMLListCtrl::GetItemText(int index) const
{
    const HTMLLIST_ITEM* row = FindItem(index);
    return row ? row->text : CString();
}

BOOL CHTMLListCtrl::SetItemData(int index, void* data)
{
    HTMLLIST_ITEM* row = FindItem(index);
    if (!row)
        return FALSE;
    row->itemData = data;
    return TRUE;
}

void* CHTMLListCtrl::GetItemData(int index) const
{
    const HTMLLIST_ITEM* row = FindItem(index);
    return row ? row->itemData : nullptr;
}

BOOL CHTMLListCtrl::GetCheck(int index) const
{
    const HTMLLIST_ITEM* row = FindItem(index);
    return row ? row->checked : FALSE;
}

BOOL CHTMLListCtrl::SetCheck(int index, BOOL checked)
{
    HTMLLIST_ITEM* row = FindItem(index);
    if (!row)
        return FALSE;
    row->checked = checked;
    InvalidateRow(row, FALSE);
    return TRUE;
}

void CHTMLListCtrl::SetAllChecks(BOOL checked)
{
    for (POSITION pos = rows_.GetHeadPosition(); pos;)
        rows_.GetNext(pos)->checked = checked;
    Repaint(FALSE);
}

BOOL CHTMLListCtrl::SetItemImage(int index, int image)
{
    HTMLLIST_ITEM* row = FindItem(index);
    if (!row)
        return FALSE;
    row->image = image;
    InvalidateRow(row, FALSE);
    return TRUE;
}

int CHTMLListCtrl::GetItemImage(int index) const
{
    const HTMLLIST_ITEM* row = FindItem(index);
    return row ? row->image : 0;
}

BOOL CHTMLListCtrl::SetItemOverlays(int index, int overlay1, int overlay2)
{
    HTMLLIST_ITEM* row = FindItem(index);
    if (!row)
        return FALSE;
    row->overlay1 = overlay1;
    row->overlay2 = overlay2;
    InvalidateRow(row, FALSE);
    return TRUE;
}

BOOL CHTMLListCtrl::SetItemVisible(int index, BOOL visible)
{
    HTMLLIST_ITEM* row = FindItem(index);
    if (!row)
        return FALSE;
    row->visible = visible;
    return TRUE;
}

RECT* CHTMLListCtrl::GetItemRect(int index) const
{
    HTMLLIST_ITEM* row = FindItem(index);
    return row ? &row->rect : nullptr;
}

void CHTMLListCtrl::EnumItems(HTMLLIST_ENUMPROC proc, void* user) const
{
    for (POSITION pos = rows_.GetHeadPosition(); pos;) {
        if (!proc(rows_.GetNext(pos), user))
            break;
    }
}

LRESULT CHTMLListCtrl::Notify(UINT code, HTMLLIST_ITEM* row)
{
    HTMLLIST_NOTIFY notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = controlId_;
    notify.hdr.code = code;
    notify.pItem = row;
    HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (!parent)
        return 0;
    return ::SendMessageW(parent, WM_NOTIFY, controlId_, reinterpret_cast<LPARAM>(&notify));
}

void CHTMLListCtrl::Repaint(BOOL erase)
{
    // Without a window there is nothing to repaint (and a null window would mean every window).
    if (m_hWnd)
        Invalidate(erase);
}

void CHTMLListCtrl::InvalidateRow(const HTMLLIST_ITEM* row, BOOL erase)
{
    if (m_hWnd)
        InvalidateRect(&row->rect, erase);
}

// ---------------------------------------------------------------------------------------------
// Layout and scrolling.

void CHTMLListCtrl::RecalcItemHeights()
{
    RECT client = {};
    GetClientRect(&client);
    clientHeight_ = client.bottom - client.top;
    textWidth_ = client.right - client.left;
    SCROLLBARINFO bar = {sizeof bar};
    if (!(::GetScrollBarInfo(m_hWnd, OBJID_VSCROLL, &bar) && (bar.rgstate[0] & STATE_SYSTEM_OFFSCREEN)))
        textWidth_ -= ::GetSystemMetrics(SM_CXVSCROLL);

    rows_.Reindex();
    for (POSITION pos = rows_.GetHeadPosition(); pos;) {
        HTMLLIST_ITEM* row = rows_.GetNext(pos);
        // Measured in the width the next paint gives the row: after a resize, the width it was
        // last painted in is no longer the one it will wrap in.
        row->rect.right = row->rect.left + (client.right - client.left);
        if (!row->fixedHeight)
            MeasureItemHeight(row);
    }
    totalHeight_ = rows_.TotalVisibleHeight();
}

void CHTMLListCtrl::UpdateScrollInfo()
{
    if (!m_hWnd)
        return;
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE, 0, totalHeight_, static_cast<UINT>(std::max(clientHeight_, 0)), 0, 0};
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

int CHTMLListCtrl::VScrollLimit() const
{
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE};
    if (!::GetScrollInfo(m_hWnd, SB_VERT, &info))
        return 0;
    return HtmlListScrollLimit(info.nMin, info.nMax, info.nPage);
}

void CHTMLListCtrl::UpdateScrollRange()
{
    RecalcItemHeights();
    UpdateScrollInfo();
    Repaint(FALSE);
}

void CHTMLListCtrl::EnsureVisible(int index)
{
    const HTMLLIST_ITEM* row = FindItem(index);
    if (!row || !m_hWnd)
        return;
    const int top = rows_.VisibleHeightBefore(index);
    const int position = VScrollPos();
    const int wanted = HtmlListPositionShowing(top, row->height, position, clientHeight_);
    if (wanted != position) {
        SetVScrollPos(wanted, TRUE);
        Repaint(FALSE);
    }
}

// ---------------------------------------------------------------------------------------------
// Size, focus and destruction.

void CHTMLListCtrl::OnEnterSizeMove()
{
    inSizeMove_ = TRUE;
}

void CHTMLListCtrl::OnExitSizeMove()
{
    inSizeMove_ = FALSE;
    UpdateScrollRange();
}

void CHTMLListCtrl::OnWindowPosChanged(WINDOWPOS* pos)
{
    if (pos->flags & SWP_NOSIZE) {
        CWnd::OnWindowPosChanged(pos);
        return;
    }
    // A new size is handled here alone; while the user drags, once at the end.
    if (!inSizeMove_)
        UpdateScrollRange();
}

void CHTMLListCtrl::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    focused_ = TRUE;
    if (const HTMLLIST_ITEM* row = FindItem(selected_))
        InvalidateRow(row, TRUE);
}

void CHTMLListCtrl::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    focused_ = FALSE;
    if (const HTMLLIST_ITEM* row = FindItem(selected_))
        InvalidateRow(row, TRUE);
}

void CHTMLListCtrl::OnDestroy()
{
    DeleteAllItems();
    CWnd::OnDestroy();
}
