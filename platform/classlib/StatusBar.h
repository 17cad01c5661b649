// CStatusBar: a frame's status bar of panes. Each pane has an id (an indicator: its text is the
// string resource of that id and its width that text's width; ID_SEPARATOR for a pane reached by
// index, such as the message pane), a style and a width. The first pane, when it is a separator,
// stretches over the room the others leave. The window's own text is the text of pane 0's
// separator pane, so the frame's messages land there.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "platform/classlib/ControlBar.h"
#include "platform/classlib/StatusBarCtrl.h"
#include "platform/classlib/String.h"

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = SBT_NOBORDERS;
constexpr UINT SBPS_POPOUT = SBT_POPOUT;
constexpr UINT SBPS_OWNERDRAW = SBT_OWNERDRAW;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar() = default;
    ~CStatusBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT id = AFX_IDW_STATUS_BAR);

    // One pane per id. FALSE when an indicator's string resource is missing (that pane stays,
    // empty and narrow).
    BOOL SetIndicators(const UINT* ids, int count);

    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    CString GetPaneText(int index) const;
    void GetPaneText(int index, CString& text) const { text = GetPaneText(index); }
    BOOL SetPaneText(int index, LPCWSTR text, BOOL update = TRUE);
    int GetCount() const override { return static_cast<int>(m_panes.size()); }

    CStatusBarCtrl& GetStatusBarCtrl() const { return m_ctrl; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    struct Pane
    {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;   // of the text, without the pane's borders
        CString text;
    };
    std::vector<Pane> m_panes;

    // Recomputes the panes' edges for the bar's width, and sets every pane's text when asked.
    void UpdateAllPanes(BOOL updateRects, BOOL updateText);
    int TextWidth(LPCWSTR text) const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    mutable CStatusBarCtrl m_ctrl;
    void ShowPaneText(int index);
};
