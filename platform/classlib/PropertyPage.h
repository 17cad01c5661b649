// CPropertyPage: one page of a property sheet or wizard (CPropertySheet). The sheet tells the
// page what happens through PSN_ notifications, which arrive here as the virtual operations
// OnSetActive, OnKillActive, OnApply, OnReset, OnQueryCancel and the wizard's OnWizardBack,
// OnWizardNext and OnWizardFinish.
#pragma once
#include <windows.h>
#include <prsht.h>

#include "platform/classlib/Dialog.h"
#include "platform/classlib/String.h"

class CPropertySheet;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    explicit CPropertyPage(LPCWSTR templateName, UINT captionId = 0);
    // A page from a template in memory (the template must outlive the page's window).
    explicit CPropertyPage(LPCDLGTEMPLATE dialogTemplate, LPCWSTR caption = nullptr);
    ~CPropertyPage() override;

    void Construct(UINT templateId, UINT captionId = 0);
    void Construct(LPCWSTR templateName, UINT captionId = 0);

    // The page's description as the sheet's common control takes it. pfnDlgProc and lParam bind
    // the page's window to this object; the rest may be changed before the sheet is created.
    PROPSHEETPAGEW m_psp{};

    // Activation: TRUE lets the page become or stop being the current page. By default
    // activation refreshes the controls (except the first time: OnInitDialog did that) and
    // deactivation takes their values back (refused values keep the page current).
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // OK or Apply: TRUE accepts. The default calls OnOK.
    virtual BOOL OnApply();
    // Cancel: OnQueryCancel may refuse it; OnReset follows when it goes ahead (calls OnCancel).
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    // A page's OK and Cancel do nothing of their own (the sheet closes, not the page).
    void OnOK() override;
    void OnCancel() override;
    // Wizard buttons: 0 goes to the neighbouring page, -1 stays, a template id goes to that page.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // TRUE lets the wizard finish.
    virtual BOOL OnWizardFinish();

    // Tells the sheet that the page holds changes (enables Apply) or not.
    void SetModified(BOOL changed = TRUE);
    void CancelToClose();
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

    // The sheet the page is shown in, when it is a CPropertySheet.
    CPropertySheet* GetParentSheet() const;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What names the page to the prompt layer: its template id.
    std::wstring PromptId() const override;

protected:
    CString m_strCaption;
    BOOL m_bFirstSetActive = TRUE;

private:
    void InitDescription(LPCWSTR templateName, UINT captionId);
    // Maps a wizard result given as a template id to what the common control expects for pages
    // made from templates in memory (the template's address).
    LRESULT MapWizardResult(LRESULT result) const;

    friend class CPropertySheet;
    friend INT_PTR CALLBACK AfxPropPageDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The dialog procedure of pages: binds the page's window to its object at WM_INITDIALOG.
INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
