// CTabCtrl2: the kit's tab control base.
#pragma once

#include <windows.h>

#include "platform/classlib/TabCtrl.h"

class CTabCtrl2 : public CTabCtrl
{
    DECLARE_DYNCREATE(CTabCtrl2)
public:
    CTabCtrl2();
    ~CTabCtrl2() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // font null: the stock GUI font. With redraw the control and all its children repaint at once.
    void SetDefaultFont(HFONT font, BOOL redraw);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    DECLARE_MESSAGE_MAP()
};
