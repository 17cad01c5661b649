// CView: a child window of a frame that shows a document. It joins its document when it is
// created (through the frame's creation context) and leaves it when it is destroyed; commands
// routed to it go on to its document. The frame deletes nothing: a view deletes itself when
// its window is gone.
#pragma once
#include <windows.h>

#include "platform/classlib/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    // Called once the document is ready (WM_INITIALUPDATE): the base calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews): the base repaints.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);
    virtual void OnPrepareDC(CDC*) {}
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT /*nState*/, CFrameWnd* /*pFrameWnd*/) {}

protected:
    CDocument* m_pDocument = nullptr;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
};

// A view that is a control of a given window class (tree view, list view).
class CCtrlView : public CView
{
    DECLARE_DYNAMIC(CCtrlView)
public:
    CCtrlView(LPCWSTR lpszClass, DWORD dwStyle) : m_strClass(lpszClass), m_dwDefaultStyle(dwStyle) {}

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;

protected:
    CString m_strClass;
    DWORD m_dwDefaultStyle;

    afx_msg void OnPaint();   // the control paints itself

    DECLARE_MESSAGE_MAP()
};
