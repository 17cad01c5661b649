// CToolBar: a frame's toolbar. The bar's window is the toolbar common control itself, placed by
// the frame's layout (it never sizes or aligns itself); its buttons come from the class library's
// toolbar resource (RT_TOOLBAR: WORD version 1, image width, image height, item count, then the
// command ids, 0 for a separator) or from SetButtons, and are enabled and checked at idle time
// through the frame's command routing. The border lines that the bar style asks for
// (CBRS_BORDER_) take their room outside the buttons and are drawn by DrawBorders.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/ControlBar.h"
#include "platform/classlib/String.h"
#include "platform/classlib/ToolBarCtrl.h"

// Button styles of SetButtonInfo and GetButtonStyle: the control's style in the low word and its
// state in the high word (TBBS_DISABLED is the enabled bit, meaning the opposite).
constexpr UINT TBBS_BUTTON = TBSTYLE_BUTTON;
constexpr UINT TBBS_SEPARATOR = TBSTYLE_SEP;
constexpr UINT TBBS_CHECKBOX = TBSTYLE_CHECK;
constexpr UINT TBBS_GROUP = TBSTYLE_GROUP;
constexpr UINT TBBS_CHECKGROUP = TBSTYLE_GROUP | TBSTYLE_CHECK;
constexpr UINT TBBS_DROPDOWN = TBSTYLE_DROPDOWN;
constexpr UINT TBBS_AUTOSIZE = TBSTYLE_AUTOSIZE;
constexpr UINT TBBS_NOPREFIX = TBSTYLE_NOPREFIX;
constexpr UINT TBBS_CHECKED = static_cast<UINT>(TBSTATE_CHECKED) << 16;
constexpr UINT TBBS_PRESSED = static_cast<UINT>(TBSTATE_PRESSED) << 16;
constexpr UINT TBBS_DISABLED = static_cast<UINT>(TBSTATE_ENABLED) << 16;
constexpr UINT TBBS_INDETERMINATE = static_cast<UINT>(TBSTATE_INDETERMINATE) << 16;
constexpr UINT TBBS_HIDDEN = static_cast<UINT>(TBSTATE_HIDDEN) << 16;
constexpr UINT TBBS_WRAPPED = static_cast<UINT>(TBSTATE_WRAP) << 16;

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // ctrlStyle: TBSTYLE_ styles of the control; borders: room kept around the buttons.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);

    // Buttons from the toolbar resource, and the bitmap of the same id when there is one. FALSE
    // when the resource is missing or of another version, or when its bitmap is missing (the
    // buttons are set then all the same).
    BOOL LoadToolBar(UINT resourceId);
    BOOL LoadToolBar(LPCWSTR resourceName);
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(LPCWSTR resourceName);
    BOOL SetBitmap(HBITMAP hBitmap);
    // Replaces all buttons: ids in order, 0 (ID_SEPARATOR) a separator; buttons take the images
    // in order. Without ids, count empty separators are made for SetButtonInfo to fill.
    BOOL SetButtons(const UINT* ids, int count);
    void SetSizes(SIZE button, SIZE image);
    void SetHeight(int height);

    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    BOOL SetButtonText(int index, LPCWSTR text);
    CString GetButtonText(int index) const;
    int GetCount() const override;

    CToolBarCtrl& GetToolBarCtrl() const { return m_ctrl; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // The states of the buttons and of the controls placed on the bar, from the update handlers
    // of any command target (the frame's update passes the frame).
    void UpdateButtons(CCmdTarget* target, BOOL disableIfNoHandler);
    void SetBarStyle(DWORD style) override;
    BOOL IsOverItem(CPoint point) const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    HBITMAP m_hBitmap = nullptr;   // the bar's own bitmap (LoadBitmap), deleted with it

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The control seen through its own wrapper; it shares the bar's window without a map entry.
    mutable CToolBarCtrl m_ctrl;
    // Vertical bars stack their buttons: every button wraps.
    void SetWrapAll(bool wrap);
    // The room of the border lines on each side (2 pixels for each CBRS_BORDER_ side).
    CRect BorderLines() const;
    void PaintBorderLines();
};
