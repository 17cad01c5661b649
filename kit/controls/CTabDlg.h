// CTabDlg: a dialog whose tab control (a CTabSheet) hosts property pages. Its user puts the
// pages into pages before opening it; OK applies every page (when the shown one lets go),
// Cancel applies none; both remember the shown page in activePageIndex and empty pages (the
// pages are not deleted).
#pragma once

#include "kit/controls/CTabSheet.h"
#include "kit/dialog/CDialog2.h"
#include "platform/classlib/Collections.h"

class CTabDlg : public CDialog2
{
public:
    CTabDlg(UINT templateId, int tabControlId, CWnd* parent);
    ~CTabDlg() override;

    int activePageIndex = 0;   // the page shown at opening; after closing, the page last shown
    int tabControlId;
    CTabSheet sheet;
    CPtrList pages;            // CPropertyPage*, handed to the sheet at opening; not owned

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCreateChildControl(HWND window, CBT_CREATEWNDW* creation) override;
    DECLARE_MESSAGE_MAP()
};
