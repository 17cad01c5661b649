#include "app/frame/UserListBar.h"

#include "app/bars/BarsMenu.h"
#include "app/frame/FrameStrings.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserComboRows.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/CSMenu.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

BOOL CUserListBar::CreateOn(CWnd* frame)
{
    if (!Create(frame, IDD_USER_BAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_HIDE_INPLACE | WS_VISIBLE,
                ID_VIEW_USER_BAR))
        return FALSE;
    CString name;
    name.LoadString(IDS_USER_BAR_NAME);
    SetWindowText(name);
    ::SetDlgItemTextW(m_hWnd, IDC_USER_LABEL, GetLangString(kStrUserLabel));
    if (CComboBox* combo = GetCombo()) {
        combo->SetExtendedUI(TRUE);
        user_combo_rows::SetRowHeights(combo->m_hWnd);
    }
    ::SetDlgItemTextW(m_hWnd, IDC_TRUSTED_MARK, GetLangString(kStrTrustedMark));
    ShowTrustedMark(FALSE);
    MakeMenuButtonReadable();
    return TRUE;
}

CUserListBar::~CUserListBar()
{
    if (m_hWnd)
        DestroyWindow();
    if (menuButtonFont)
        ::DeleteObject(menuButtonFont);
}

void CUserListBar::MakeMenuButtonReadable()
{
    HWND button = ::GetDlgItem(m_hWnd, IDC_USER_MENU_BUTTON);
    auto font = button ? reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0)) : nullptr;
    LOGFONTW face = {};
    if (!font || !::GetObjectW(font, sizeof face, &face))
        return;
    // Twice as tall, in bold: the sign sits in the middle of its cell, inside the button.
    face.lfHeight *= 2;
    face.lfWeight = FW_BOLD;
    HFONT readable = ::CreateFontIndirectW(&face);
    if (!readable)
        return;
    ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(readable), TRUE);
    if (menuButtonFont)
        ::DeleteObject(menuButtonFont);
    menuButtonFont = readable;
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

BEGIN_MESSAGE_MAP(CUserListBar, CDialogBar)
    ON_WM_CONTEXTMENU()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

void CUserListBar::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl == IDC_USER_COMBO && lpDrawItemStruct->CtlType == ODT_COMBOBOX)
        user_combo_rows::DrawRow(*lpDrawItemStruct, IsLangRTL() != FALSE);
    else
        CDialogBar::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CUserListBar::OnContextMenu(CWnd*, CPoint point)
{
    if (!g_pMainFrame)
        return;
    CRect bar;
    GetWindowRect(&bar);
    CSMenu menu;
    if (!menu.CreatePopup())
        return;
    menu.AppendItem(ID_USERS_EDIT, GetLangString(kStrEditUsersItem));
    g_pMainFrame->AppendBarItems(menu);
    g_pMainFrame->TrackBarsPopup(menu, BarsMenuPoint(point, bar));
}
