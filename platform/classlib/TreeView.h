// CTreeView: a view that is a tree control. GetTreeCtrl gives the control's wrapper (the same
// window as the view).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/TreeCtrl.h"
#include "platform/classlib/View.h"

class CTreeView : public CCtrlView
{
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView();

    CTreeCtrl& GetTreeCtrl() const;

protected:
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    mutable CTreeCtrl m_tree;   // shares the view's handle; never bound in the handle map
};
