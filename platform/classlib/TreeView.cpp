#include "platform/classlib/TreeView.h"

#include "platform/classlib/MessageMap.h"

IMPLEMENT_DYNCREATE(CTreeView, CCtrlView)

BEGIN_MESSAGE_MAP(CTreeView, CCtrlView)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTreeView::CTreeView() : CCtrlView(WC_TREEVIEWW, AFX_WS_DEFAULT_VIEW)
{
}

CTreeCtrl& CTreeView::GetTreeCtrl() const
{
    m_tree.m_hWnd = m_hWnd;
    return m_tree;
}

void CTreeView::OnDestroy()
{
    // The image lists belong to whoever set them: they are taken off before the control goes.
    ::SendMessageW(m_hWnd, TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    ::SendMessageW(m_hWnd, TVM_SETIMAGELIST, TVSIL_STATE, 0);
    m_tree.m_hWnd = nullptr;
    CCtrlView::OnDestroy();
}
