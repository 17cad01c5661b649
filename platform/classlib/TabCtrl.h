// Tab control wrapper. Owner-drawn tabs are drawn by DrawItem, reflected from the parent.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/ImageList.h"
#include "platform/classlib/Wnd.h"

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_TABCONTROLW, nullptr, style, rect, parent, id);
    }

    int GetItemCount() const { return Int(TCM_GETITEMCOUNT); }
    int GetCurSel() const { return Int(TCM_GETCURSEL); }
    int SetCurSel(int index) { return Int(TCM_SETCURSEL, index); }
    int GetCurFocus() const { return Int(TCM_GETCURFOCUS); }
    void SetCurFocus(int index) { Send(TCM_SETCURFOCUS, index); }
    BOOL GetItem(int index, TCITEMW* item) const { return Int(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(item)); }
    BOOL SetItem(int index, TCITEMW* item) { return Int(TCM_SETITEMW, index, reinterpret_cast<LPARAM>(item)); }
    LONG InsertItem(int index, TCITEMW* item) { return Int(TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(item)); }
    LONG InsertItem(int index, LPCWSTR text)
    {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(text);
        return InsertItem(index, &item);
    }
    LONG InsertItem(int index, LPCWSTR text, int image)
    {
        TCITEMW item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = const_cast<LPWSTR>(text);
        item.iImage = image;
        return InsertItem(index, &item);
    }
    LONG InsertItem(UINT mask, int index, LPCWSTR text, int image, LPARAM param)
    {
        TCITEMW item{};
        item.mask = mask;
        item.pszText = const_cast<LPWSTR>(text);
        item.iImage = image;
        item.lParam = param;
        return InsertItem(index, &item);
    }
    BOOL DeleteItem(int index) { return Int(TCM_DELETEITEM, index); }
    BOOL DeleteAllItems() { return Int(TCM_DELETEALLITEMS); }
    BOOL GetItemRect(int index, LPRECT rect) const { return Int(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)); }
    void AdjustRect(BOOL larger, LPRECT rect) { Send(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect)); }
    int HitTest(TCHITTESTINFO* info) const { return Int(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)); }
    CImageList* GetImageList() const { return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(Send(TCM_GETIMAGELIST))); }
    CImageList* SetImageList(CImageList* list)
    {
        return CImageList::FromHandle(
            reinterpret_cast<HIMAGELIST>(Send(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(CImageList::SafeHandle(list)))));
    }
    int GetRowCount() const { return Int(TCM_GETROWCOUNT); }
    void SetPadding(SIZE size) { Send(TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }

    // Owner-drawn tabs (TCS_OWNERDRAWFIXED): the parent's WM_DRAWITEM comes back here.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message == WM_DRAWITEM) {
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            if (result)
                *result = TRUE;
            return TRUE;
        }
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    int Int(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return static_cast<int>(Send(message, wParam, lParam));
    }
};
