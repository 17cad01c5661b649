// CListView: a view that is a list-view control. GetListCtrl gives the control's wrapper (the
// same window as the view).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/ListCtrl.h"
#include "platform/classlib/View.h"

class CListView : public CCtrlView
{
    DECLARE_DYNCREATE(CListView)
public:
    CListView();

    CListCtrl& GetListCtrl() const;

protected:
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    mutable CListCtrl m_list;   // shares the view's handle; never bound in the handle map
};
