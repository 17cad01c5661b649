#include "app/frame/PlainPaneView.h"

#include "platform/classlib/Dc.h"

IMPLEMENT_DYNCREATE(CPlainPaneView, CView)

void CPlainPaneView::OnDraw(CDC* pDC)
{
    RECT client;
    GetClientRect(&client);
    ::FillRect(pDC->GetSafeHdc(), &client, ::GetSysColorBrush(COLOR_WINDOW));
}
