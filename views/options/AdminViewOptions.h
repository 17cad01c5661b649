// CAdminViewOptions: the options pane (view index 5), a check list of the protection options
// (AppOpts2, held by the application as CAdminApp::protOptions). The rows are the working copy
// of the option bits and the view's members the working copy of the hot key, the purge interval
// and the temporary-passwords key: LoadOptions shows an option set, SaveOptions takes the view's
// state back into one. Only a flipped check goes into the application's set at once, so code
// that tests an option sees it before the next save. The rows and their links are OptionRows.h.
#pragma once
#include <windows.h>

#include "app/doc/ViewParts.h"
#include "app/frame/PaneViews.h"
#include "kit/htmllist/HTMLListCtrl.h"
#include "platform/classlib/View.h"

class AppOpts2;
class CFont;

class CAdminViewOptions : public CView, public OptionsViewPart, public PaneAccelerators, public PaneFont
{
    DECLARE_DYNCREATE(CAdminViewOptions)
public:
    static constexpr UINT kListId = 155;

    CAdminViewOptions();
    ~CAdminViewOptions() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDraw(CDC* pDC) override;
    BOOL TranslateAccel(MSG* msg) override;

    // The document's side of the pane: the application's option set.
    void LoadOptions() override;
    void SaveOptions() override;

    void LoadOptions(AppOpts2& options);
    // Every bit that has a row is taken from its row; every other bit keeps its value.
    void SaveOptions(AppOpts2& options);
    void CheckOption(DWORD bit);
    void UncheckOption(DWORD bit);
    BOOL IsOptionChecked(DWORD bit) const;

    void SetViewFont(CFont* font, BOOL redraw) override;
    void ClearView() override;
    void DeleteAllRows() { ClearView(); }
    void SetModified(BOOL modified = TRUE);

    CHTMLListCtrl& GetList() { return list_; }
    // The row that shows the bit; -1 when none.
    int FindRow(DWORD bit) const;

    // The working copy of the values.
    WORD hotKeyVk = 0;
    WORD hotKeyModifiers = 0;
    int purgeHours = 0;
    UINT tempPWKey = 0;

    afx_msg void OnRestoreDefaults();

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg void OnRowLink();
    afx_msg void OnListRowDeleted(NMHDR* header, LRESULT* result);
    afx_msg void OnListRightButtonUp(NMHDR* header, LRESULT* result);
    afx_msg void OnListItemChecked(NMHDR* header, LRESULT* result);
    afx_msg void OnListSelectionChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void CreateList();
    void AddOptionRows();
    void AddOptionRow(DWORD bit);
    static DWORD RowBit(const HTMLLIST_ITEM* row);
    // The row's text again, from the view's values.
    void UpdateRowText(int index);
    // Whether a row shown checked stands for the bit on (the stored form may be the inverse).
    static BOOL IsOnFromShown(DWORD bit, BOOL shown);

    void EditHotKey(int index);
    void EditPurgeInterval(int index);
    void EditTempPasswordKey(int index);

    DWORD workMask_ = 0;   // while the rows are walked; 0 between operations
    BOOL loaded_ = FALSE;  // an option set has been shown: the values are the view's to save
    CHTMLListCtrl list_;
};

extern CAdminViewOptions* g_pViewOptions;
