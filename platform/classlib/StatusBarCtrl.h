// Status-bar control wrapper (the common control itself; CStatusBar is the frame's bar).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

class CStatusBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CStatusBarCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(STATUSCLASSNAMEW, nullptr, style, rect, parent, id);
    }

    BOOL SetParts(int count, const int* rightEdges) { return Int(SB_SETPARTS, count, reinterpret_cast<LPARAM>(rightEdges)); }
    int GetParts(int count, int* rightEdges) const { return Int(SB_GETPARTS, count, reinterpret_cast<LPARAM>(rightEdges)); }
    BOOL SetText(LPCWSTR text, int pane, int type) { return Int(SB_SETTEXTW, pane | type, reinterpret_cast<LPARAM>(text)); }
    CString GetText(int pane, int* type = nullptr) const
    {
        DWORD info = static_cast<DWORD>(Send(SB_GETTEXTLENGTHW, pane));
        CString text;
        Send(SB_GETTEXTW, pane, reinterpret_cast<LPARAM>(text.GetBuffer(LOWORD(info) + 1)));
        text.ReleaseBuffer();
        if (type)
            *type = HIWORD(info);
        return text;
    }
    int GetTextLength(int pane, int* type = nullptr) const
    {
        DWORD info = static_cast<DWORD>(Send(SB_GETTEXTLENGTHW, pane));
        if (type)
            *type = HIWORD(info);
        return LOWORD(info);
    }
    BOOL GetRect(int pane, LPRECT rect) const { return Int(SB_GETRECT, pane, reinterpret_cast<LPARAM>(rect)); }
    void SetMinHeight(int height) { Send(SB_SETMINHEIGHT, height); }
    BOOL GetBorders(int* borders) const { return Int(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders)); }
    void SetSimple(BOOL simple = TRUE) { Send(SB_SIMPLE, simple); }
    BOOL IsSimple() const { return Int(SB_ISSIMPLE); }
    BOOL SetIcon(int pane, HICON hIcon) { return Int(SB_SETICON, pane, reinterpret_cast<LPARAM>(hIcon)); }
    void SetTipText(int pane, LPCWSTR text) { Send(SB_SETTIPTEXTW, pane, reinterpret_cast<LPARAM>(text)); }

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
