// CTabSheet: a tab control that hosts property pages as child dialogs, without a property sheet.
// It creates the pages' windows and tabs, shows one page at a time, lets a page refuse to be
// left, and gives the pages keyboard navigation: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Up and
// Ctrl+Page Down switch pages; Tab and Shift+Tab move between the tabs, the page's controls and
// the dialog's other controls. The sheet does not own its pages.
//
// A page hosted here should leave its keyboard messages to the sheet (its PreTranslateMessage
// returning FALSE): the sheet offers them to the page's dialog navigation itself.
#pragma once

#include <windows.h>

#include "kit/controls/CTabCtrl2.h"
#include "platform/classlib/Collections.h"
#include "platform/classlib/PropertyPage.h"

class CDialog;

class CTabSheet : public CTabCtrl2
{
    DECLARE_DYNCREATE(CTabSheet)
public:
    static constexpr int kMaxTabText = 39;

    CTabSheet();
    ~CTabSheet() override;

    void AddPage(CPropertyPage* page);
    // Takes the page out of the list only (its tab and window stay).
    void RemovePage(int index);
    // Creates the pages' windows and their tabs, then shows the first page. With a control id
    // the sheet first takes over that control of the dialog (FALSE when it cannot).
    BOOL CreatePages(CDialog* parent, int tabControlId);
    BOOL SetActivePage(int index);
    BOOL SelectNextPage(BOOL forward);
    // TRUE when the active page lets itself be left (or there is none).
    BOOL CanLeavePage();
    virtual void ApplyPages();

    CPropertyPage* GetActivePage() const { return activePage; }
    // 0 when no page is active, -1 when the active page is not in the list.
    int GetActiveIndex() const;
    CPropertyPage* GetPage(int index) const;
    // -1 when absent, 0 for null.
    int GetPageIndex(const CPropertyPage* page) const;
    int GetPageCount() const { return static_cast<int>(pages.GetCount()); }

    void PreSubclassWindow() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

protected:
    afx_msg void OnSelChange(NMHDR* header, LRESULT* result);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CPtrList pages;                         // CPropertyPage*, in tab order
    CPropertyPage* activePage = nullptr;

private:
    void CreatePage(CPropertyPage* page, int tabIndex);
    BOOL TranslateTabKey(MSG* msg);
    void DestroyPageHandles();
};
