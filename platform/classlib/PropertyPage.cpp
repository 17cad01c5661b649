#include "platform/classlib/PropertyPage.h"

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/PropertySheet.h"
#include "platform/classlib/ResourceHandle.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // lParam is the common control's copy of the page's description, which carries the page.
    auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* page = description ? reinterpret_cast<CPropertyPage*>(description->lParam) : nullptr;
    if (!page)
        return TRUE;
    if (!CWnd::FromHandlePermanent(hWnd) && !page->SubclassWindow(hWnd))
        return TRUE;
    return page->OnInitDialog();
}

CPropertyPage::CPropertyPage()
{
    InitDescription(nullptr, 0);
}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
{
    Construct(templateId, captionId);
}

CPropertyPage::CPropertyPage(LPCWSTR templateName, UINT captionId)
{
    Construct(templateName, captionId);
}

CPropertyPage::CPropertyPage(LPCDLGTEMPLATE dialogTemplate, LPCWSTR caption)
{
    InitDescription(nullptr, 0);
    m_lpDialogTemplate = dialogTemplate;
    m_psp.dwFlags |= PSP_DLGINDIRECT;
    m_psp.pResource = dialogTemplate;
    if (caption) {
        m_strCaption = caption;
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::Construct(UINT templateId, UINT captionId)
{
    Construct(MAKEINTRESOURCEW(templateId), captionId);
}

void CPropertyPage::Construct(LPCWSTR templateName, UINT captionId)
{
    InitDescription(templateName, captionId);
}

void CPropertyPage::InitDescription(LPCWSTR templateName, UINT captionId)
{
    if (IS_INTRESOURCE(templateName)) {
        m_lpszTemplateName = templateName;
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    }
    m_psp = PROPSHEETPAGEW{};
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = templateName;
    m_psp.pfnDlgProc = AfxPropPageDlgProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    if (captionId && m_strCaption.LoadString(captionId)) {
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
    m_bFirstSetActive = TRUE;
}

std::wstring CPropertyPage::PromptId() const
{
    return CDialog::PromptId();
}

// ---- notifications from the sheet

BOOL CPropertyPage::OnSetActive()
{
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

LRESULT CPropertyPage::MapWizardResult(LRESULT result) const
{
    if (result == 0 || result == -1)
        return result;
    // A page made from a template in memory is named to the control by that template.
    if (CPropertySheet* sheet = GetParentSheet()) {
        for (CPropertyPage* page : sheet->m_pages) {
            if (page->m_nIDHelp == static_cast<UINT>(result) && (page->m_psp.dwFlags & PSP_DLGINDIRECT))
                return reinterpret_cast<LRESULT>(page->m_psp.pResource);
        }
    }
    return result;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CPropertySheet* sheet = GetParentSheet();
    LRESULT result = 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        result = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        result = OnKillActive() ? FALSE : TRUE;   // TRUE keeps the page current
        break;
    case PSN_APPLY: {
        BOOL accepted = OnApply();
        result = accepted ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        if (accepted && sheet)
            sheet->RecordOutcome(IDOK);
        break;
    }
    case PSN_RESET:
        OnReset();
        if (sheet)
            sheet->RecordOutcome(IDCANCEL);
        break;
    case PSN_QUERYCANCEL:
        result = OnQueryCancel() ? FALSE : TRUE;  // TRUE keeps the sheet open
        if (!result && sheet)
            sheet->RecordOutcome(IDCANCEL);
        break;
    case PSN_WIZBACK:
        result = MapWizardResult(OnWizardBack());
        break;
    case PSN_WIZNEXT:
        result = MapWizardResult(OnWizardNext());
        break;
    case PSN_WIZFINISH: {
        BOOL finished = OnWizardFinish();
        result = finished ? FALSE : TRUE;         // TRUE keeps the wizard open
        if (finished && sheet)
            sheet->RecordOutcome(ID_WIZFINISH);
        break;
    }
    case PSN_HELP:
        SendMessage(WM_COMMAND, ID_HELP);
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    // The control reads a page's answer from the dialog's message result as well.
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
    if (pResult)
        *pResult = result;
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // In a property sheet the sheet navigates for all its pages; a page hosted by another
    // window (a tab control) navigates among its own controls.
    if (CPropertySheet* sheet = GetParentSheet())
        return sheet->PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- talking to the sheet

CPropertySheet* CPropertyPage::GetParentSheet() const
{
    return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CPropertyPage::SetModified(BOOL changed)
{
    HWND hSheet = ::GetParent(m_hWnd);
    if (hSheet)
        ::SendMessageW(hSheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CPropertyPage::CancelToClose()
{
    if (HWND hSheet = ::GetParent(m_hWnd))
        ::SendMessageW(hSheet, PSM_CANCELTOCLOSE, 0, 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    HWND hSheet = ::GetParent(m_hWnd);
    return hSheet ? ::SendMessageW(hSheet, PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}
