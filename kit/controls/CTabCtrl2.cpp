#include "kit/controls/CTabCtrl2.h"

#include "platform/classlib/MessageMap.h"

IMPLEMENT_DYNCREATE(CTabCtrl2, CTabCtrl)

BEGIN_MESSAGE_MAP(CTabCtrl2, CTabCtrl)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CTabCtrl2::CTabCtrl2() = default;

CTabCtrl2::~CTabCtrl2() = default;

BOOL CTabCtrl2::PreCreateWindow(CREATESTRUCT& cs)
{
    return CTabCtrl::PreCreateWindow(cs);
}

int CTabCtrl2::OnCreate(LPCREATESTRUCT createStruct)
{
    return CTabCtrl::OnCreate(createStruct) == -1 ? -1 : 0;
}

void CTabCtrl2::SetDefaultFont(HFONT font, BOOL redraw)
{
    if (!font)
        font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (redraw)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
