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
    if (flat)
        ModifyStyle(0, TBSTYLE_FLAT);
    else
        ModifyStyle(TBSTYLE_FLAT, 0);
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
