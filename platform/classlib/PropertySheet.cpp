#include "platform/classlib/PropertySheet.h"

#include <algorithm>
#include <string>

#include "platform/classlib/Dialog.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/WinApp.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet()
{
    Construct(static_cast<LPCWSTR>(nullptr));
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
{
    Construct(captionId, parent, selectPage);
}

CPropertySheet::CPropertySheet(LPCWSTR caption, CWnd* parent, UINT selectPage)
{
    Construct(caption, parent, selectPage);
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd)
        DestroyWindow();
}

void CPropertySheet::Construct(UINT captionId, CWnd* parent, UINT selectPage)
{
    CString caption;
    caption.LoadString(captionId);
    Construct(static_cast<LPCWSTR>(caption), parent, selectPage);
}

void CPropertySheet::Construct(LPCWSTR caption, CWnd* parent, UINT selectPage)
{
    m_strCaption = caption ? caption : L"";
    m_pParentWnd = parent;
    m_psh = PROPSHEETHEADERW{};
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_DEFAULT;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.nStartPage = selectPage;
}

// ---- pages

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page)
        return;
    m_pages.push_back(page);
    if (m_hWnd) {
        HPROPSHEETPAGE hPage = ::CreatePropertySheetPageW(&page->m_psp);
        if (!hPage)
            AfxThrowMemoryException();
        ::SendMessageW(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page)
{
    RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_REMOVEPAGE, index, 0);
    m_pages.erase(m_pages.begin() + index);
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const
{
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (m_hWnd) {
        HWND hPage = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
        return dynamic_cast<CPropertyPage*>(CWnd::FromHandlePermanent(hPage));
    }
    return GetPage(static_cast<int>(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    HWND hPage = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    return hPage ? static_cast<int>(::SendMessageW(m_hWnd, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(hPage), 0)) : -1;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = static_cast<UINT>(index);
        return TRUE;
    }
    return static_cast<BOOL>(::SendMessageW(m_hWnd, PSM_SETCURSEL, index, 0));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::SetTitle(LPCWSTR title, UINT style)
{
    m_strCaption = title ? title : L"";
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (style & PSH_PROPTITLE);
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_SETTITLEW, style, reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(m_strCaption)));
}

// ---- wizards

void CPropertySheet::SetWizardMode()
{
    m_psh.dwFlags |= PSH_WIZARD;
}

void CPropertySheet::SetWizardButtons(DWORD flags)
{
    // Sent rather than posted, so the buttons are in their new state when this returns.
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_SETWIZBUTTONS, 0, flags);
}

void CPropertySheet::SetFinishText(LPCWSTR text)
{
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_SETFINISHTEXTW, 0, reinterpret_cast<LPARAM>(text));
}

void CPropertySheet::PressButton(int button)
{
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_PRESSBUTTON, button, 0);
}

HWND CPropertySheet::GetTabControl() const
{
    return m_hWnd ? reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0)) : nullptr;
}

// ---- running

std::vector<HPROPSHEETPAGE> CPropertySheet::BuildPageHandles()
{
    std::vector<HPROPSHEETPAGE> handles;
    for (CPropertyPage* page : m_pages) {
        page->m_bFirstSetActive = TRUE;
        HPROPSHEETPAGE hPage = ::CreatePropertySheetPageW(&page->m_psp);
        if (!hPage) {
            for (HPROPSHEETPAGE made : handles)
                ::DestroyPropertySheetPage(made);
            AfxThrowMemoryException();
        }
        handles.push_back(hPage);
    }
    return handles;
}

std::wstring CPropertySheet::PromptId() const
{
    return static_cast<LPCWSTR>(m_strCaption);
}

INT_PTR CPropertySheet::DoModal()
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = PromptId();
    question.caption = static_cast<LPCWSTR>(m_strCaption);
    // The pages' template ids tell one sheet from another of the same caption.
    for (CPropertyPage* page : m_pages)
        question.choices.push_back(page->PromptId());
    if (auto answer = qx::prompt::Ask(question))
        return answer->result;
    if (m_pages.empty())
        return -1;

    const HWND hOwner = AfxFindModalOwner(m_pParentWnd);

    std::vector<HPROPSHEETPAGE> handles;
    try {
        handles = BuildPageHandles();
    } catch (CException* e) {
        e->Delete();
        return -1;
    }
    PROPSHEETHEADERW header = m_psh;
    header.dwFlags = (header.dwFlags & ~(PSH_PROPSHEETPAGE | PSH_USEPSTARTPAGE)) | PSH_MODELESS;
    header.hwndParent = hOwner;
    header.pszCaption = m_strCaption;
    header.nPages = static_cast<UINT>(handles.size());
    header.phpage = handles.data();
    if (header.nStartPage >= header.nPages)
        header.nStartPage = 0;

    bool ownerDisabled = false;
    if (hOwner && ::IsWindowEnabled(hOwner)) {
        ::EnableWindow(hOwner, FALSE);
        ownerDisabled = true;
    }

    m_outcome = IDCANCEL;
    m_nModalResult = -1;
    m_modal = true;
    qx::prompt::CentredOnOwner centred;
    AfxHookWindowCreate(this);
    HWND hSheet = reinterpret_cast<HWND>(::PropertySheetW(&header));
    AfxUnhookWindowCreate();
    if (!hSheet || m_hWnd != hSheet) {
        if (hSheet && !m_hWnd)
            ::DestroyWindow(hSheet);
        m_modal = false;
        if (ownerDisabled)
            ::EnableWindow(hOwner, TRUE);
        return -1;
    }

    m_nFlags |= WF_CONTINUEMODAL;
    RunModalLoop(MLF_SHOWONIDLE);
    m_nFlags &= ~WF_CONTINUEMODAL;
    m_modal = false;
    // EndDialog gives the result itself; a sheet closed by its own buttons gives its outcome.
    INT_PTR result = m_nModalResult >= 0 ? m_nModalResult : m_outcome;

    if (ownerDisabled)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hOwner);
    DestroyWindow();
    return result;
}

BOOL CPropertySheet::ContinueModal()
{
    if (!CWnd::ContinueModal())
        return FALSE;
    // A modeless sheet closed by OK, Cancel or Finish has no current page any more.
    if (m_hWnd && !::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) {
        m_nModalResult = m_outcome;
        return FALSE;
    }
    return TRUE;
}

void CPropertySheet::EndDialog(int result)
{
    if (m_modal) {
        EndModalLoop(result);
        return;
    }
    if (m_hWnd)
        DestroyWindow();
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Keyboard and mouse input gets the sheet's navigation (Tab, Ctrl+Tab between pages, Enter, Esc).
    return AfxIsInputMessage(pMsg) && m_hWnd && ::SendMessageW(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
}

BOOL CPropertySheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           AfxRouteCommandToOwner(this, nID, nCode, pExtra, pHandlerInfo);
}
