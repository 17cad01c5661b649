// Toolbar control wrapper (the common control itself; CToolBar is the frame's bar).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/ImageList.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/Wnd.h"

class CToolBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        if (!CWnd::Create(TOOLBARCLASSNAMEW, nullptr, style, rect, parent, id))
            return FALSE;
        SetButtonStructSize(sizeof(TBBUTTON));
        return TRUE;
    }

    void SetButtonStructSize(int size) { Send(TB_BUTTONSTRUCTSIZE, size); }
    int GetButtonCount() const { return Int(TB_BUTTONCOUNT); }
    BOOL GetButton(int index, TBBUTTON* button) const { return Int(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(button)); }
    BOOL AddButtons(int count, const TBBUTTON* buttons)
    {
        return Int(TB_ADDBUTTONSW, count, reinterpret_cast<LPARAM>(buttons));
    }
    BOOL InsertButton(int index, const TBBUTTON* button)
    {
        return Int(TB_INSERTBUTTONW, index, reinterpret_cast<LPARAM>(button));
    }
    BOOL DeleteButton(int index) { return Int(TB_DELETEBUTTON, index); }
    UINT CommandToIndex(UINT id) const { return static_cast<UINT>(Send(TB_COMMANDTOINDEX, id)); }
    BOOL GetItemRect(int index, LPRECT rect) const { return Int(TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)); }
    BOOL GetRect(UINT id, LPRECT rect) const { return Int(TB_GETRECT, id, reinterpret_cast<LPARAM>(rect)); }
    int GetButtonInfo(UINT id, TBBUTTONINFOW* info) const { return Int(TB_GETBUTTONINFOW, id, reinterpret_cast<LPARAM>(info)); }
    BOOL SetButtonInfo(UINT id, TBBUTTONINFOW* info) { return Int(TB_SETBUTTONINFOW, id, reinterpret_cast<LPARAM>(info)); }
    DWORD GetStyle() const { return static_cast<DWORD>(Send(TB_GETSTYLE)); }
    void SetStyle(DWORD style) { Send(TB_SETSTYLE, 0, style); }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(Send(TB_GETEXTENDEDSTYLE)); }
    DWORD SetExtendedStyle(DWORD style) { return static_cast<DWORD>(Send(TB_SETEXTENDEDSTYLE, 0, style)); }
    CImageList* GetImageList() const { return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(Send(TB_GETIMAGELIST))); }
    CImageList* SetImageList(CImageList* list) { return SwapList(TB_SETIMAGELIST, list); }
    CImageList* SetHotImageList(CImageList* list) { return SwapList(TB_SETHOTIMAGELIST, list); }
    CImageList* SetDisabledImageList(CImageList* list) { return SwapList(TB_SETDISABLEDIMAGELIST, list); }
    BOOL SetButtonSize(SIZE size) { return Int(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)); }
    BOOL SetBitmapSize(SIZE size) { return Int(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)); }
    DWORD GetButtonSize() const { return static_cast<DWORD>(Send(TB_GETBUTTONSIZE)); }
    int AddBitmap(int count, UINT bitmapId)
    {
        TBADDBITMAP add{AfxGetResourceHandle(), bitmapId};
        return Int(TB_ADDBITMAP, count, reinterpret_cast<LPARAM>(&add));
    }
    int AddStrings(LPCWSTR strings) { return Int(TB_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(strings)); }
    void AutoSize() { Send(TB_AUTOSIZE); }
    BOOL EnableButton(int id, BOOL enable = TRUE) { return Int(TB_ENABLEBUTTON, id, MAKELPARAM(enable, 0)); }
    BOOL CheckButton(int id, BOOL check = TRUE) { return Int(TB_CHECKBUTTON, id, MAKELPARAM(check, 0)); }
    BOOL PressButton(int id, BOOL press = TRUE) { return Int(TB_PRESSBUTTON, id, MAKELPARAM(press, 0)); }
    BOOL HideButton(int id, BOOL hide = TRUE) { return Int(TB_HIDEBUTTON, id, MAKELPARAM(hide, 0)); }
    BOOL Indeterminate(int id, BOOL indeterminate = TRUE) { return Int(TB_INDETERMINATE, id, MAKELPARAM(indeterminate, 0)); }
    BOOL IsButtonEnabled(int id) const { return Int(TB_ISBUTTONENABLED, id); }
    BOOL IsButtonChecked(int id) const { return Int(TB_ISBUTTONCHECKED, id); }
    BOOL IsButtonPressed(int id) const { return Int(TB_ISBUTTONPRESSED, id); }
    BOOL IsButtonHidden(int id) const { return Int(TB_ISBUTTONHIDDEN, id); }
    int GetState(int id) const { return Int(TB_GETSTATE, id); }
    BOOL SetState(int id, UINT state) { return Int(TB_SETSTATE, id, MAKELPARAM(state, 0)); }
    BOOL SetCmdID(int index, UINT id) { return Int(TB_SETCMDID, index, id); }
    int GetRows() const { return Int(TB_GETROWS); }
    BOOL SetMaxTextRows(int rows) { return Int(TB_SETMAXTEXTROWS, rows); }
    HWND GetToolTips() const { return reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS)); }
    void SetToolTips(HWND hTip) { Send(TB_SETTOOLTIPS, reinterpret_cast<WPARAM>(hTip)); }
    int HitTest(LPPOINT point) const { return Int(TB_HITTEST, 0, reinterpret_cast<LPARAM>(point)); }
    void Customize() { Send(TB_CUSTOMIZE); }
    BOOL GetMaxSize(LPSIZE size) const { return Int(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(size)); }

private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    int Int(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return static_cast<int>(Send(message, wParam, lParam));
    }
    CImageList* SwapList(UINT message, CImageList* list)
    {
        return CImageList::FromHandle(
            reinterpret_cast<HIMAGELIST>(Send(message, 0, reinterpret_cast<LPARAM>(CImageList::SafeHandle(list)))));
    }
};
