// CFrameWnd: a top-level frame around views and control bars. It routes commands to the
// active view (and through it the document) before itself and the application, lays out its
// bars and its pane (RecalcLayout), shows menu prompts and the idle text in the status bar's
// message pane, keeps its title, translates its accelerators, and closes through its document.
//
// Where the parts live: FrameWnd.cpp (creation, views, routing, closing), FrameWndBars.cpp
// (layout, bars, bar state, message pane, menus and idle update).
#pragma once
#include <windows.h>

#include "platform/classlib/ControlBar.h"
#include "platform/classlib/CreateContext.h"
#include "platform/classlib/Wnd.h"

class CControlBar;
class CDocument;
class CView;

// The edges a bar docks at, as dock-bar ids.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;

// Frame styles (kept in the window style).
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;   // the title shows the document's name
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;  // the document's name comes first
constexpr DWORD FWS_SNAPTOBARS = 0x00002000;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    static const CRect rectDefault;   // lets Windows choose the position and size

    using CWnd::Create;
    virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCWSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Creates the frame with the menu, accelerators, icon and title of resource nIDResource.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the client area: the context's view by default.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // Views and documents.
    virtual CView* GetActiveView() const { return m_pViewActive; }
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // Layout: every child bar takes its room, the pane (AFX_IDW_PANE_FIRST) the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void EnableDocking(DWORD) {}
    // Docking (FrameWndDocking.cpp). A floating bar lives in a small tool window owned by the
    // frame, at a screen point; style gives the orientation it floats in (CBRS_ALIGN_).
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    // Puts the bar back along an edge of this frame: dock-bar id 0 takes the edge of the bar's
    // own alignment when its docking allows it, else the first it allows of top, bottom, left
    // and right; an AFX_IDW_DOCKBAR_ id names the edge. The rectangle would place it within the
    // edge's row; bars here take one row each, so it is not used.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // The bars' visibility under the profile sections "<name>-Bar<n>" and "<name>-Summary".
    void SaveBarState(LPCWSTR lpszProfileName) const;
    void LoadBarState(LPCWSTR lpszProfileName);

    // Title.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCWSTR lpszDocName);
    void DelayUpdateFrameTitle() { m_nIdleFlags |= idleTitle; }
    void SetTitle(LPCWSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // The status bar's message pane: prompts of menu items and buttons, else the idle text.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCWSTR lpszText);
    void SetMessageText(UINT nID);
    virtual CWnd* GetMessageBar();

    // Keyboard.
    virtual HACCEL GetDefaultAccelerator();
    BOOL LoadAccelTable(LPCWSTR lpszResourceName);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Routing: active view (then its document), this frame, the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    // Bar commands: toggle the bar whose window id is the command id, and check its item.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg void OnIdleUpdateCmdUI();
    // A tooltip of a command (a toolbar button) shows the second line of the command's string.
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };

    BOOL m_bAutoMenuEnable = TRUE;     // menu items without a handler are disabled
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    CString m_strTitle;
    UINT m_nIDHelp = 0;
    UINT m_nIdleFlags = 0;
    CRect m_rectBorder;
    UINT m_nIDTracking = 0;            // the id whose prompt the message pane should show
    UINT m_nIDLastMessage = 0;         // the id whose prompt it shows
    BOOL m_bHelpMode = FALSE;

protected:
    CView* m_pViewActive = nullptr;
    BOOL m_bInRecalcLayout = FALSE;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnEnterIdle(UINT nWhy, CWnd* pWho);
    afx_msg BOOL OnQueryEndSession();
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
