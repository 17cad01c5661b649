// CHTMLListCtrl: a scrolling list whose rows are short texts in the renderer's small HTML-like
// markup (platform/core/DrawHtml.h). A row can carry a check box, an image from an image list
// with up to two overlays, a separator line and links. The list tells its parent about clicks,
// button presses, check changes and deleted rows through WM_NOTIFY (HTMLLIST_NOTIFY, codes in
// HtmlListItem.h), and a click on a link sends the parent the link's command: the list's id plus
// the link's number (<a> 0, <A1> to <A9> 1 to 9).
//
// Owners construct it, then call CreateEx, SetListStyle, SetImageList (when they show images),
// SetMargins and SetImageMargins, and then add rows.
//
// Where the parts live: HTMLListCtrl.cpp (creation, set-up, rows, notifications, scroll range,
// size, focus and destruction), HTMLListCtrlDraw.cpp (measuring and painting),
// HTMLListCtrlInput.cpp (mouse, keys, scrolling messages, hovered links and the cursor);
// window-free: HtmlListRows (the row model), HtmlListLayout (row geometry and hit squares),
// HtmlListScroll (scrolling arithmetic).
#pragma once
#include <windows.h>

#include "kit/htmllist/HtmlListItem.h"
#include "kit/htmllist/HtmlListLayout.h"
#include "kit/htmllist/HtmlListRows.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/Wnd.h"
#include "platform/core/DrawHtml.h"

// Called for each row in display order until it returns 0.
typedef int (*HTMLLIST_ENUMPROC)(HTMLLIST_ITEM* row, void* user);

class CHTMLListCtrl : public CWnd
{
public:
    // checkBoxBitmapId: a bitmap resource of 16-by-16 images (an empty box, a ticked box, ...)
    // with magenta as the transparent colour; 0 for none. fontKind: the renderer's font kind.
    explicit CHTMLListCtrl(UINT checkBoxBitmapId = 0, int fontKind = 0);
    ~CHTMLListCtrl() override;

    // Creation and set-up.
    BOOL CreateEx(CWnd* parent, const RECT& rect, UINT id, DWORD style, DWORD exStyle = 0);
    BOOL Create(CWnd* parent, const RECT& rect, UINT id, DWORD style);
    void InitAfterCreate(UINT id, const RECT& rect);
    int GetListStyle() const { return metrics_.style; }
    void SetListStyle(int style);
    void SetImageList(CImageList* images) { itemImages_ = images; }
    void SetMargins(int top, int bottom, int textLeft, int checkBoxGap);
    void SetImageMargins(int gapBefore, int gapAfter);
    // Heights are not re-measured here; call RecalcItemHeights after it.
    void SetListFont(CFont* font, BOOL redraw);

    // Rows. height 0 measures the row; a position of -1, or at or past the end, appends.
    int InsertItem(LPCWSTR text, int image = -1, int height = 0, BOOL checked = FALSE, BOOL visible = TRUE,
                   int position = -1);
    BOOL DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const { return rows_.GetCount(); }
    int GetCurSel() const { return selected_; }
    BOOL SetCurSel(int index);
    BOOL SetItemText(int index, LPCWSTR text, BOOL remeasure);
    CString GetItemText(int index) const;
    BOOL SetItemData(int index, void* data);
    void* GetItemData(int index) const;
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL checked);
    void SetAllChecks(BOOL checked);
    BOOL SetItemImage(int index, int image);
    int GetItemImage(int index) const;
    BOOL SetItemOverlays(int index, int overlay1, int overlay2);
    BOOL SetItemVisible(int index, BOOL visible);
    HTMLLIST_ITEM* FindItem(int index) const { return rows_.Find(index); }
    RECT* GetItemRect(int index) const;
    void EnumItems(HTMLLIST_ENUMPROC proc, void* user) const;

    // Layout and scrolling.
    void EnsureVisible(int index);
    void UpdateScrollRange();
    void RecalcItemHeights();

    // Hit tests, in client coordinates.
    HTMLLIST_ITEM* HitTestItem(POINT point, int* index = nullptr) const { return rows_.HitTest(point, index); }
    BOOL HitCheckBox(const HTMLLIST_ITEM* row, POINT point) const;
    // The command of the link under the point; 0 for none.
    UINT FindLinkAt(POINT point) const;

    // Draws one row into rect (a device context of the list's paint, or any other).
    virtual void DrawItem(CDC* dc, const RECT& rect, HTMLLIST_ITEM* row, BOOL selected);

protected:
    void ReindexItems() { rows_.Reindex(); }
    void MeasureItemHeight(HTMLLIST_ITEM* row);
    RECT GetTextRect(const HTMLLIST_ITEM& row, const RECT& rowRect, int imageWidth) const;
    void ClickAt(POINT point);
    LRESULT Notify(UINT code, HTMLLIST_ITEM* row);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnEnterSizeMove();
    afx_msg void OnExitSizeMove();
    afx_msg void OnWindowPosChanged(WINDOWPOS* pos);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The scroll range 0 to the total height, the client height as the page.
    void UpdateScrollInfo();
    int VScrollPos() const { return ::GetScrollPos(m_hWnd, SB_VERT); }
    int VScrollLimit() const;
    void SetVScrollPos(int position, BOOL redraw) { ::SetScrollPos(m_hWnd, SB_VERT, position, redraw); }
    // The width of the image that DrawItem puts before a row's text; 0 when it draws none.
    int DrawnImageWidth(const HTMLLIST_ITEM& row) const;
    void PageKey(int delta);
    void Repaint(BOOL erase);
    void InvalidateRow(const HTMLLIST_ITEM* row, BOOL erase);

    HtmlListRows rows_;                  // display order, and position -> row
    UINT controlId_ = 0;                 // also the sender id of the notifications
    int totalHeight_ = 0;                // of the visible rows: the scroll range
    int textWidth_ = 0;                  // the width new rows are laid out and measured in
    int clientHeight_ = 0;
    COLORREF selectionColor_ = RGB(0xF0, 0xF0, 0xF0);
    int selected_ = -1;
    BOOL focused_ = FALSE;
    HtmlListMetrics metrics_;            // the style flags and the margins
    CImageList checkBoxImages_;          // 0 an empty box, 1 a ticked one
    CImageList* itemImages_ = nullptr;   // the owner's
    BOOL inSizeMove_ = FALSE;
    DrawHTML renderer_;
    DrawHTMLTools tools_;
    UINT hoveredLink_ = 0;               // the command of the link under the pointer
    RECT insertRect_ = {};               // where the next new row is laid out
};
