// List-view control wrapper.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/Edit.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Items.
    int GetItemCount() const;
    BOOL GetItem(LVITEMW* item) const;
    BOOL SetItem(const LVITEMW* item);
    BOOL SetItem(int item, int subItem, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask, LPARAM param);
    int InsertItem(const LVITEMW* item);
    int InsertItem(int item, LPCWSTR text);
    int InsertItem(int item, LPCWSTR text, int image);
    int InsertItem(UINT mask, int item, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM param);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    CString GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, LPWSTR text, int length) const;
    BOOL SetItemText(int item, int subItem, LPCWSTR text);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    UINT GetItemState(int item, UINT mask) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    int GetNextItem(int item, int flags) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int area, RECT& rect) const;
    int HitTest(LVHITTESTINFO* info) const;
    int HitTest(POINT point, UINT* flags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* info);
    int FindItem(LVFINDINFOW* find, int start = -1) const;
    BOOL EnsureVisible(int item, BOOL partialOK);
    BOOL RedrawItems(int first, int last);
    BOOL Update(int item);
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL SetItemCount(int count);

    // Columns.
    int InsertColumn(int column, const LVCOLUMNW* columnInfo);
    int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    BOOL GetColumn(int column, LVCOLUMNW* columnInfo) const;
    BOOL SetColumn(int column, const LVCOLUMNW* columnInfo);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    HWND GetHeaderCtrl() const;

    // Appearance.
    CImageList* GetImageList(int kind) const;
    CImageList* SetImageList(CImageList* list, int kind);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);
    COLORREF SetTextBkColor(COLORREF color);

    // In-place label editing.
    CEdit* EditLabel(int item);
    CEdit* GetEditControl() const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    BOOL GetCheck(int item) const;

    // Owner-drawn rows (LVS_OWNERDRAWFIXED): the parent's WM_DRAWITEM comes back here.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
};
