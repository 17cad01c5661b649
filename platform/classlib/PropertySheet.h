// CPropertySheet: the common control's property sheet (tabbed pages with OK, Cancel and Apply)
// or, in wizard mode, its wizard (Back, Next, Finish). DoModal runs the sheet modeless under
// the class library's own modal loop, so PreTranslateMessage and idle work run while it is up,
// and disables the owner meanwhile.
#pragma once
#include <windows.h>
#include <prsht.h>

#include <vector>

#include "platform/classlib/PropertyPage.h"
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

// What DoModal returns for a wizard that was finished (OK gives IDOK, Cancel IDCANCEL).
#ifndef ID_WIZBACK
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#endif

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(LPCWSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void Construct(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    void Construct(LPCWSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

    // The sheet's description; pages and the callback are filled in when the sheet is created.
    PROPSHEETHEADERW m_psh{};

    // Pages are not owned. Pages added or removed while the sheet is up join or leave it at once.
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const;
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    void SetTitle(LPCWSTR title, UINT style = 0);

    // Wizards.
    void SetWizardMode();
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97 | PSH_WIZARD_LITE)) != 0; }
    void SetWizardButtons(DWORD flags);
    void SetFinishText(LPCWSTR text);
    void PressButton(int button);
    HWND GetTabControl() const;

    virtual INT_PTR DoModal();
    // Ends a modal sheet with the result, or destroys a modeless one.
    void EndDialog(int result);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL ContinueModal() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    bool m_modal = false;

    // The question asked of the prompt layer before the sheet is shown: kind Dialog, id the
    // caption, choices the pages' template ids.
    virtual std::wstring PromptId() const;

private:
    // The page handles and the header, built afresh for each creation.
    std::vector<HPROPSHEETPAGE> BuildPageHandles();
    // A page accepted OK, Cancel or Finish. The loop is woken, so it sees the sheet close even
    // when the button was pressed by a program and no other message follows.
    void RecordOutcome(int result)
    {
        m_outcome = result;
        if (m_modal)
            ::PostMessageW(nullptr, WM_NULL, 0, 0);
    }
    int m_outcome = IDCANCEL;

    friend class CPropertyPage;
};
