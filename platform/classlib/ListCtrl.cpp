#include "platform/classlib/ListCtrl.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

BOOL CListCtrl::CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::CreateEx(exStyle, WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

int CListCtrl::GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
BOOL CListCtrl::GetItem(LVITEMW* item) const { return static_cast<BOOL>(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }

BOOL CListCtrl::SetItem(const LVITEMW* item)
{
    return static_cast<BOOL>(Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(int item, int subItem, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                        LPARAM param)
{
    LVITEMW lvi{};
    lvi.mask = mask;
    lvi.iItem = item;
    lvi.iSubItem = subItem;
    lvi.pszText = const_cast<LPWSTR>(text);
    lvi.iImage = image;
    lvi.state = state;
    lvi.stateMask = stateMask;
    lvi.lParam = param;
    return SetItem(&lvi);
}

int CListCtrl::InsertItem(const LVITEMW* item)
{
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::InsertItem(int item, LPCWSTR text)
{
    return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int item, LPCWSTR text, int image)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int item, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM param)
{
    LVITEMW lvi{};
    lvi.mask = mask;
    lvi.iItem = item;
    lvi.pszText = const_cast<LPWSTR>(text);
    lvi.state = state;
    lvi.stateMask = stateMask;
    lvi.iImage = image;
    lvi.lParam = param;
    return InsertItem(&lvi);
}

BOOL CListCtrl::DeleteItem(int item) { return static_cast<BOOL>(Send(LVM_DELETEITEM, item)); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(Send(LVM_DELETEALLITEMS)); }

CString CListCtrl::GetItemText(int item, int subItem) const
{
    // The control gives no length: grow the buffer until the text fits with room to spare.
    CString text;
    for (int size = 256;; size *= 2) {
        LVITEMW lvi{};
        lvi.iSubItem = subItem;
        lvi.cchTextMax = size;
        lvi.pszText = text.GetBuffer(size);
        int copied = static_cast<int>(Send(LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&lvi)));
        text.ReleaseBuffer(copied);
        if (copied < size - 1)
            return text;
    }
}

int CListCtrl::GetItemText(int item, int subItem, LPWSTR text, int length) const
{
    LVITEMW lvi{};
    lvi.iSubItem = subItem;
    lvi.cchTextMax = length;
    lvi.pszText = text;
    return static_cast<int>(Send(LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&lvi)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCWSTR text)
{
    LVITEMW lvi{};
    lvi.iSubItem = subItem;
    lvi.pszText = const_cast<LPWSTR>(text);
    return static_cast<BOOL>(Send(LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&lvi)));
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    LVITEMW lvi{};
    lvi.mask = LVIF_PARAM;
    lvi.iItem = item;
    GetItem(&lvi);
    return static_cast<DWORD_PTR>(lvi.lParam);
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    return SetItem(item, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(data));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const { return static_cast<UINT>(Send(LVM_GETITEMSTATE, item, mask)); }

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEMW lvi{};
    lvi.state = state;
    lvi.stateMask = mask;
    return static_cast<BOOL>(Send(LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&lvi)));
}

int CListCtrl::GetNextItem(int item, int flags) const { return static_cast<int>(Send(LVM_GETNEXTITEM, item, MAKELPARAM(flags, 0))); }
UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(Send(LVM_GETSELECTEDCOUNT)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(Send(LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int index) { return static_cast<int>(Send(LVM_SETSELECTIONMARK, 0, index)); }

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const
{
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(Send(LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, RECT& rect) const
{
    rect.top = subItem;
    rect.left = area;
    return static_cast<BOOL>(Send(LVM_GETSUBITEMRECT, item, reinterpret_cast<LPARAM>(&rect)));
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const { return static_cast<int>(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }

int CListCtrl::HitTest(POINT point, UINT* flags) const
{
    LVHITTESTINFO info{};
    info.pt = point;
    int item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info)
{
    return static_cast<int>(Send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::FindItem(LVFINDINFOW* find, int start) const
{
    return static_cast<int>(Send(LVM_FINDITEMW, start, reinterpret_cast<LPARAM>(find)));
}

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOK) { return static_cast<BOOL>(Send(LVM_ENSUREVISIBLE, item, partialOK)); }
BOOL CListCtrl::RedrawItems(int first, int last) { return static_cast<BOOL>(Send(LVM_REDRAWITEMS, first, last)); }
BOOL CListCtrl::Update(int item) { return static_cast<BOOL>(Send(LVM_UPDATE, item)); }

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data)
{
    return static_cast<BOOL>(Send(LVM_SORTITEMS, data, reinterpret_cast<LPARAM>(compare)));
}

int CListCtrl::GetTopIndex() const { return static_cast<int>(Send(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(Send(LVM_GETCOUNTPERPAGE)); }
BOOL CListCtrl::SetItemCount(int count) { return static_cast<BOOL>(Send(LVM_SETITEMCOUNT, count)); }

int CListCtrl::InsertColumn(int column, const LVCOLUMNW* columnInfo)
{
    return static_cast<int>(Send(LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(columnInfo)));
}

int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem)
{
    LVCOLUMNW lvc{};
    lvc.mask = LVCF_TEXT | LVCF_FMT;
    lvc.fmt = format;
    lvc.pszText = const_cast<LPWSTR>(heading);
    if (width != -1) {
        lvc.mask |= LVCF_WIDTH;
        lvc.cx = width;
    }
    if (subItem != -1) {
        lvc.mask |= LVCF_SUBITEM;
        lvc.iSubItem = subItem;
    }
    return InsertColumn(column, &lvc);
}

BOOL CListCtrl::DeleteColumn(int column) { return static_cast<BOOL>(Send(LVM_DELETECOLUMN, column)); }

BOOL CListCtrl::GetColumn(int column, LVCOLUMNW* columnInfo) const
{
    return static_cast<BOOL>(Send(LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(columnInfo)));
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMNW* columnInfo)
{
    return static_cast<BOOL>(Send(LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(columnInfo)));
}

int CListCtrl::GetColumnWidth(int column) const { return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, column)); }
BOOL CListCtrl::SetColumnWidth(int column, int width) { return static_cast<BOOL>(Send(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0))); }
HWND CListCtrl::GetHeaderCtrl() const { return reinterpret_cast<HWND>(Send(LVM_GETHEADER)); }

CImageList* CListCtrl::GetImageList(int kind) const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(Send(LVM_GETIMAGELIST, kind)));
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind)
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        Send(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(CImageList::SafeHandle(list)))));
}

DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
DWORD CListCtrl::SetExtendedStyle(DWORD style) { return static_cast<DWORD>(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style)); }
COLORREF CListCtrl::SetBkColor(COLORREF color) { return static_cast<COLORREF>(Send(LVM_SETBKCOLOR, 0, color)); }
COLORREF CListCtrl::SetTextColor(COLORREF color) { return static_cast<COLORREF>(Send(LVM_SETTEXTCOLOR, 0, color)); }
COLORREF CListCtrl::SetTextBkColor(COLORREF color) { return static_cast<COLORREF>(Send(LVM_SETTEXTBKCOLOR, 0, color)); }

CEdit* CListCtrl::EditLabel(int item)
{
    return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(Send(LVM_EDITLABELW, item))));
}

CEdit* CListCtrl::GetEditControl() const
{
    return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(Send(LVM_GETEDITCONTROL))));
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int item) const
{
    return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) - 1) > 0;
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (result)
            *result = TRUE;
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
