// A pane that shows nothing: it stands in the main frame for a view that the console does not
// have yet, so that every pane index has a window to switch to.
#pragma once

#include "platform/classlib/View.h"

class CPlainPaneView : public CView
{
    DECLARE_DYNCREATE(CPlainPaneView)
public:
    CPlainPaneView() = default;

    void OnDraw(CDC* pDC) override;
};
