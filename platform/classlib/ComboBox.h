// Combo box wrapper.
#pragma once
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Int(CB_GETCOUNT); }
    int GetCurSel() const { return Int(CB_GETCURSEL); }
    int SetCurSel(int index) { return Int(CB_SETCURSEL, index); }
    int AddString(LPCWSTR text) { return Int(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int InsertString(int index, LPCWSTR text) { return Int(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text)); }
    int DeleteString(UINT index) { return Int(CB_DELETESTRING, index); }
    void ResetContent() { Send(CB_RESETCONTENT); }
    int GetLBTextLen(int index) const { return Int(CB_GETLBTEXTLEN, index); }
    int GetLBText(int index, LPWSTR text) const { return Int(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text)); }
    void GetLBText(int index, CString& text) const
    {
        int length = GetLBTextLen(index);
        if (length == CB_ERR) {
            text.Empty();
            return;
        }
        GetLBText(index, text.GetBuffer(length + 1));
        text.ReleaseBuffer();
    }
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(Send(CB_GETITEMDATA, index)); }
    int SetItemData(int index, DWORD_PTR data) { return Int(CB_SETITEMDATA, index, static_cast<LPARAM>(data)); }
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    int FindString(int startAfter, LPCWSTR text) const { return Int(CB_FINDSTRING, startAfter, reinterpret_cast<LPARAM>(text)); }
    int FindStringExact(int startAfter, LPCWSTR text) const
    {
        return Int(CB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text));
    }
    int SelectString(int startAfter, LPCWSTR text) { return Int(CB_SELECTSTRING, startAfter, reinterpret_cast<LPARAM>(text)); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(Send(CB_GETDROPPEDSTATE)); }
    void ShowDropDown(BOOL show = TRUE) { Send(CB_SHOWDROPDOWN, show); }
    int SetExtendedUI(BOOL extended = TRUE) { return Int(CB_SETEXTENDEDUI, extended); }
    BOOL GetExtendedUI() const { return static_cast<BOOL>(Send(CB_GETEXTENDEDUI)); }
    BOOL LimitText(int max) { return static_cast<BOOL>(Send(CB_LIMITTEXT, max)); }
    BOOL SetEditSel(int start, int end) { return static_cast<BOOL>(Send(CB_SETEDITSEL, 0, MAKELPARAM(start, end))); }
    DWORD GetEditSel() const { return static_cast<DWORD>(Send(CB_GETEDITSEL)); }
    int SetDroppedWidth(UINT width) { return Int(CB_SETDROPPEDWIDTH, width); }
    int GetDroppedWidth() const { return Int(CB_GETDROPPEDWIDTH); }
    void SetHorizontalExtent(UINT extent) { Send(CB_SETHORIZONTALEXTENT, extent); }
    int SetItemHeight(int index, UINT height) { return Int(CB_SETITEMHEIGHT, index, height); }
    int GetItemHeight(int index) const { return Int(CB_GETITEMHEIGHT, index); }
    BOOL GetComboBoxInfo(PCOMBOBOXINFO info) const { return ::GetComboBoxInfo(m_hWnd, info); }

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
