#include "app/frame/UserListBar.h"

#include "app/frame/FrameStrings.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

BOOL CUserListBar::CreateOn(CWnd* frame)
{
    if (!Create(frame, IDD_USER_BAR, WS_VISIBLE | CBRS_TOP, IDD_USER_BAR))
        return FALSE;
    if (CComboBox* combo = GetCombo())
        combo->SetExtendedUI(TRUE);
    ::SetDlgItemTextW(m_hWnd, IDC_TRUSTED_MARK, GetLangString(kStrTrustedMark));
    ShowTrustedMark(FALSE);
    return TRUE;
}

CComboBox* CUserListBar::GetCombo() const
{
    if (!m_hWnd)
        return nullptr;
    HWND combo = ::GetDlgItem(m_hWnd, IDC_USER_COMBO);
    // The class library's way: the combo box's temporary wrapper seen as a CComboBox.
    return combo ? static_cast<CComboBox*>(CWnd::FromHandle(combo)) : nullptr;
}

void CUserListBar::ShowTrustedMark(BOOL show)
{
    if (HWND mark = ::GetDlgItem(m_hWnd, IDC_TRUSTED_MARK))
        ::ShowWindow(mark, show ? SW_SHOW : SW_HIDE);
}
