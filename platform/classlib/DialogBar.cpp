#include "platform/classlib/DialogBar.h"

#include "platform/classlib/Dialog.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/ResourceHandle.h"

namespace {

// The bar's window runs through its message map; the dialog procedure only accepts the focus
// choice of WM_INITDIALOG.
INT_PTR CALLBACK DialogBarProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

} // namespace

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CDialogBar::~CDialogBar()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id)
{
    return Create(parent, MAKEINTRESOURCEW(templateId), style, id);
}

BOOL CDialogBar::Create(CWnd* parent, LPCWSTR templateName, UINT style, UINT id)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceW(hInstance, templateName, RT_DIALOG);
    HGLOBAL hTemplate = hResource ? ::LoadResource(hInstance, hResource) : nullptr;
    auto* dialogTemplate = hTemplate ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : nullptr;
    if (!dialogTemplate || !parent)
        return FALSE;

    const bool visible = (style & WS_VISIBLE) != 0;
    TakeBarStyle(style);
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(hInstance, dialogTemplate, parent->GetSafeHwnd(), DialogBarProc, 0);
    if (!AfxUnhookWindowCreate() || !hWnd || m_hWnd != hWnd) {
        if (hWnd && m_hWnd != hWnd)
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    // The bar is a child of the frame whatever the template says, known by the bar's id.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_VISIBLE, WS_CHILD | WS_CLIPSIBLINGS);
    // Re-parenting would also raise the bar in the z-order, which is the frame's layout order.
    if (::GetParent(m_hWnd) != parent->GetSafeHwnd())
        ::SetParent(m_hWnd, parent->GetSafeHwnd());
    SetDlgCtrlID(static_cast<int>(id));
    CRect rect;
    GetWindowRect(&rect);
    m_sizeDefault = rect.Size();
    if (m_pDockSite == nullptr)
        m_pDockSite = GetParentFrame();

    // The dialog's list and combo strings, as for any dialog of the template.
    AfxExecuteDlgInit(m_hWnd, templateName);

    // Sized by the frame's next layout.
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

BOOL CDialogBar::PreTranslateMessage(MSG* pMsg)
{
    // The frame's accelerators come before the dialog navigation, which would eat their keys.
    for (CWnd* frame = GetOwner(); frame; frame = frame->GetParentFrame()) {
        if (frame->PreTranslateMessage(pMsg))
            return TRUE;
        if (frame == frame->GetParentFrame())
            break;
    }
    return AfxIsInputMessage(pMsg) && ::IsDialogMessageW(m_hWnd, pMsg);
}
