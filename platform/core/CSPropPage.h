// CSPropPage: a page of the core library's property sheet (CSPropSheet). The page describes
// itself in the sheet's page buffer it is given; the sheet's notifications reach it as virtual
// operations.
#pragma once

#include "platform/core/CSDlg.h"

#include <windows.h>
#include <prsht.h>

class CSPropPage : public CSDlg {
public:
    // pageBuffer: the sheet's slot for this page (CSPropSheet::GetPageBuf); flags: PSP_ flags
    // added to the page's own (PSP_HASHELP gives the page a Help button).
    CSPropPage(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId, DWORD flags);
    ~CSPropPage() override = default;

    UINT GetDialogId() const { return dialogId_; }
    // How many times the page has been shown in this run of the sheet.
    int GetPageCounter() const { return shown_; }

    // The sheet's Back, Next and Finish buttons (PSWIZB_ flags).
    void SetWizButtons(DWORD flags);
    // Presses the sheet's buttons as the user would.
    void SimulateNext();
    void SimulateBack();
    void SimulateCancel();
    HWND GetSheet() const { return GetHwnd() ? ::GetParent(GetHwnd()) : nullptr; }

protected:
    // A page has no OK or Cancel of its own: the sheet's buttons come as notifications, so the
    // dialog's default of ending on IDOK and IDCANCEL does not apply.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // 0 lets the page be shown, -1 skips it.
    virtual int OnSetActive();
    // TRUE lets the sheet close.
    virtual BOOL OnQueryCancel();
    // 0 goes on to the neighbouring page, -1 stays, a dialog id goes to that page.
    virtual LRESULT OnWizBack();
    virtual LRESULT OnWizNext();
    // TRUE lets the wizard finish.
    virtual BOOL OnWizFinish();
    virtual BOOL OnHelp(NMHDR* header);

private:
    friend class CSPropSheet;
    static INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnNotify(NMHDR* header);

    UINT dialogId_;
    int shown_ = 0;
};
