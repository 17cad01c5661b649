// List box wrapper.
#pragma once
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Int(LB_GETCOUNT); }
    int GetCurSel() const { return Int(LB_GETCURSEL); }
    int SetCurSel(int index) { return Int(LB_SETCURSEL, index); }
    int GetSel(int index) const { return Int(LB_GETSEL, index); }
    int SetSel(int index, BOOL select = TRUE) { return Int(LB_SETSEL, select, index); }
    int GetSelCount() const { return Int(LB_GETSELCOUNT); }
    int GetSelItems(int maxItems, LPINT items) const { return Int(LB_GETSELITEMS, maxItems, reinterpret_cast<LPARAM>(items)); }
    int GetTopIndex() const { return Int(LB_GETTOPINDEX); }
    int SetTopIndex(int index) { return Int(LB_SETTOPINDEX, index); }
    int AddString(LPCWSTR text) { return Int(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int InsertString(int index, LPCWSTR text) { return Int(LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text)); }
    int DeleteString(UINT index) { return Int(LB_DELETESTRING, index); }
    void ResetContent() { Send(LB_RESETCONTENT); }
    int GetTextLen(int index) const { return Int(LB_GETTEXTLEN, index); }
    int GetText(int index, LPWSTR text) const { return Int(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text)); }
    void GetText(int index, CString& text) const
    {
        int length = GetTextLen(index);
        if (length == LB_ERR) {
            text.Empty();
            return;
        }
        GetText(index, text.GetBuffer(length + 1));
        text.ReleaseBuffer();
    }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(Send(LB_GETITEMDATA, index)); }
    int SetItemData(int index, DWORD_PTR data) { return Int(LB_SETITEMDATA, index, static_cast<LPARAM>(data)); }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    int GetItemRect(int index, LPRECT rect) const { return Int(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)); }
    int GetItemHeight(int index) const { return Int(LB_GETITEMHEIGHT, index); }
    int SetItemHeight(int index, UINT height) { return Int(LB_SETITEMHEIGHT, index, height); }
    int FindString(int startAfter, LPCWSTR text) const { return Int(LB_FINDSTRING, startAfter, reinterpret_cast<LPARAM>(text)); }
    int FindStringExact(int startAfter, LPCWSTR text) const
    {
        return Int(LB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text));
    }
    int SelectString(int startAfter, LPCWSTR text) { return Int(LB_SELECTSTRING, startAfter, reinterpret_cast<LPARAM>(text)); }
    void SetHorizontalExtent(int extent) { Send(LB_SETHORIZONTALEXTENT, extent); }
    int GetCaretIndex() const { return Int(LB_GETCARETINDEX); }
    int SetCaretIndex(int index, BOOL scroll = TRUE) { return Int(LB_SETCARETINDEX, index, scroll); }
    UINT ItemFromPoint(POINT point, BOOL& outside) const
    {
        DWORD result = static_cast<DWORD>(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
        outside = HIWORD(result);
        return LOWORD(result);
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
