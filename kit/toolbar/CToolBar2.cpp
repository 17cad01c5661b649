#include "kit/toolbar/CToolBar2.h"

#include "platform/classlib/FrameWnd.h"
#include "platform/core/WindowHelpers.h"

CToolBar2::CToolBar2()
{
    options |= kOptNoFlatResizeWork | kOptNoFlatPaintFill;
}

void CToolBar2::SetFlat(BOOL flat)
{
    if (GetVerDll_ComCtl32() < kFlatComCtlVersion) {
        options |= kOptNoFlatResizeWork;
        return;
    }
    // A bar whose window could not be created has nothing to restyle.
    if (!m_hWnd)
        return;
    // Through the control's own style message: a plain window-style change would drop the
    // control styles it keeps for itself (list mode among them).
    const auto style = static_cast<DWORD>(SendMessage(TB_GETSTYLE));
    SendMessage(TB_SETSTYLE, 0, flat ? (style | TBSTYLE_FLAT) : (style & ~TBSTYLE_FLAT));
    Invalidate(TRUE);
    state = flat ? (state | kStateFlat) : (state & ~kStateFlat);
}

void CToolBar2::RecalcParentLayout()
{
    if (!m_hWnd)
        return;
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        frame = m_pDockSite;
    if (!frame || !frame->GetSafeHwnd() || frame->IsIconic())
        return;
    frame->RecalcLayout(TRUE);
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CToolBar2::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    if ((options & kOptParentUpdatePass) && GetParent())
        CToolBar::OnUpdateCmdUI(static_cast<CFrameWnd*>(GetParent()), bDisableIfNoHndler);
}
