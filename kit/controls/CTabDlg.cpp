#include "kit/controls/CTabDlg.h"

#include <cwchar>

#include "kit/dialog/WrappedControlKind.h"
#include "platform/classlib/MessageMap.h"

BEGIN_MESSAGE_MAP(CTabDlg, CDialog2)
END_MESSAGE_MAP()

CTabDlg::CTabDlg(UINT templateId, int tabControlId, CWnd* parent)
    : CDialog2(templateId, parent), tabControlId(tabControlId), pages(10)
{
}

CTabDlg::~CTabDlg() = default;

void CTabDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, tabControlId, sheet);
    if (pDX->m_bSaveAndValidate)
    {
        activePageIndex = sheet.GetActiveIndex();
        return;
    }
    for (POSITION pos = pages.GetHeadPosition(); pos;)
        sheet.AddPage(static_cast<CPropertyPage*>(pages.GetNext(pos)));
    sheet.CreatePages(this, 0);
    sheet.SetActivePage(activePageIndex);
}

BOOL CTabDlg::OnInitDialog()
{
    CDialog2::OnInitDialog();
    return TRUE;
}

void CTabDlg::OnOK()
{
    if (!sheet.CanLeavePage())
        return;
    sheet.ApplyPages();
    pages.RemoveAll();
    CDialog2::OnOK();
}

void CTabDlg::OnCancel()
{
    activePageIndex = sheet.GetActiveIndex();
    pages.RemoveAll();
    CDialog2::OnCancel();
}

void CTabDlg::OnCreateChildControl(HWND window, CBT_CREATEWNDW* creation)
{
    CDialog2::OnCreateChildControl(window, creation);
    LPCWSTR className = creation->lpcs->lpszClass;
    if (IS_INTRESOURCE(className) || _wcsicmp(UnversionedClassName(className), WC_TABCONTROLW) != 0 ||
        sheet.m_hWnd)
        return;
    // The control may not be reachable by its id yet; then the data exchange attaches it.
    const auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(creation->lpcs->hMenu));
    if (::GetDlgItem(m_hWnd, static_cast<int>(id)) == window)
        sheet.SubclassDlgItem(id, this);
}
