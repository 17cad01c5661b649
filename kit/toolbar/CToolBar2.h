// CToolBar2: the kit's toolbar over the class library's CToolBar: a flat look on common
// controls that have one, kit options that change how the bar paints, takes clicks and updates,
// and a second try in the character form for controls that refuse the wide button messages.
#pragma once
#include <windows.h>

#include "platform/classlib/ToolBar.h"

class CToolBar2 : public CToolBar
{
public:
    // Option bits.
    static constexpr DWORD kOptNoFlatResizeWork = 0x1;   // no flat-background work on resize/erase
    static constexpr DWORD kOptNoFlatPaintFill = 0x2;    // no flat-background fill before painting
    static constexpr DWORD kOptParentUpdatePass = 0x4;   // a second idle update with the parent as target
    static constexpr DWORD kOptWhiteBackground = 0x8;    // erase white; the background colour painted white
    static constexpr DWORD kOptPlainLeftClick = 0x20;    // a left press goes to the control only
    // State bit: the bar is flat.
    static constexpr DWORD kStateFlat = 0x10;
    // Common controls 4.70 (major * 256 + minor): the first with flat toolbars.
    static constexpr DWORD kFlatComCtlVersion = 0x0446;

    CToolBar2();

    void AddOptions(DWORD bits) { options |= bits; }
    DWORD GetOptions() const { return options; }
    BOOL IsFlat() const { return (state & kStateFlat) != 0; }
    void SetFlat(BOOL flat);
    // The docking frame lays out its bars again and repaints.
    void RecalcParentLayout();

    void DrawBorders(CDC* pDC, CRect& rect) override;

protected:
    DWORD options = 0;
    DWORD state = 0;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAddButtonsW(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInsertButtonW(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool FlatWorkWanted() const { return IsFlat() && !(options & kOptNoFlatResizeWork); }
    // Every client pixel of the top-left pixel's colour becomes white.
    void PaintBackgroundWhite();
};
