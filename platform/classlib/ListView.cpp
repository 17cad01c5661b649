#include "platform/classlib/ListView.h"

#include "platform/classlib/MessageMap.h"

IMPLEMENT_DYNCREATE(CListView, CCtrlView)

BEGIN_MESSAGE_MAP(CListView, CCtrlView)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CListView::CListView() : CCtrlView(WC_LISTVIEWW, AFX_WS_DEFAULT_VIEW)
{
}

CListCtrl& CListView::GetListCtrl() const
{
    m_list.m_hWnd = m_hWnd;
    return m_list;
}

void CListView::OnDestroy()
{
    m_list.m_hWnd = nullptr;
    CCtrlView::OnDestroy();
}
