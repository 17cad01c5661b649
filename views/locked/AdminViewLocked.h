// CAdminViewLocked: the view of two panes, the locked list (pane 0: the password-protected
// folders) and the restricted list (pane 1: the other folders and files with restrictions).
// The first instance made is the locked list (g_pViewLocked), the second the restricted list
// (g_pViewRestricted). The folder tree view builds the rows (CAdminViewFolders::RefreshItemLists);
// the view keeps no configuration: its links and commands act on the tree's records through
// LockedListActions, after which the tree rebuilds the list.
//
// Where the parts live: AdminViewLocked.cpp (construction, the list window, rows),
// AdminViewLockedCommands.cpp (links, selection, context menu, level and other commands);
// window-free: LockedRowText.h (the rows' words and pictures).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/doc/ViewParts.h"
#include "app/frame/PaneViews.h"
#include "kit/htmllist/HTMLListCtrl.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/View.h"

class CCmdUI;
class CFont;
class FolderItemData;
struct LockedListRow;

class CAdminViewLocked : public CView, public ItemListPart, public PaneAccelerators, public PaneFont
{
    DECLARE_DYNCREATE(CAdminViewLocked)
public:
    static constexpr UINT kListId = 155;

    CAdminViewLocked();
    ~CAdminViewLocked() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDraw(CDC* pDC) override;
    BOOL TranslateAccel(MSG* msg) override;

    BOOL IsLockedList() const;

    // Rows, as the folder tree view rebuilds them: DeleteAllRows, AddItemRow for each item in
    // tree order, FinishList.
    void AddItemRow(HTREEITEM item, const wchar_t* path, BYTE access, BYTE visibility, FolderItemData* record);
    void FinishList();
    void DeleteAllRows();
    void ClearView() override { DeleteAllRows(); }

    LockedListRow* GetSelectedRow() const;
    // With isFile: 1 when the selected item row stands for a file.
    BOOL IsItemRowSelected(int* isFile = nullptr) const;
    int FindRowByItem(HTREEITEM item) const;
    int FindRowByPath(const wchar_t* path) const;
    int GetRowCount() const;
    const wchar_t* GetRowPath(int index) const;
    const LockedListRow* GetRow(int index) const;

    void SetViewFont(CFont* font, BOOL redraw) override;
    FolderItemData* GetSelectedRowItem(HTREEITEM* item) override;
    // Removes the user's own levels from the items of the rows as last built; returns how many.
    int RemoveUserRestrictions(WORD user);
    void SetModified(BOOL modified = TRUE);

    CHTMLListCtrl& GetList() { return list_; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg void OnPathLink();
    afx_msg void OnNumberedLink(UINT id);
    afx_msg void OnListSelection(NMHDR* header, LRESULT* result);
    afx_msg void OnListRightButtonUp(NMHDR* header, LRESULT* result);
    afx_msg void OnListRowDeleted(NMHDR* header, LRESULT* result);
    afx_msg void OnLevelCommandId(UINT id);
    afx_msg void OnUpdateLevelCommandId(CCmdUI* cmdUI);
    afx_msg void OnRestrictSelected();
    afx_msg void OnUpdateRestrictSelected(CCmdUI* cmdUI);
    afx_msg void OnUnrestrictSelected();
    afx_msg void OnUpdateUnrestrictSelected(CCmdUI* cmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void CreateList();
    int AppendRow(const wchar_t* text, int image, int overlay, HTREEITEM item, const wchar_t* path);
    // A row's path as the list shows it: left to right in a right-to-left list.
    std::wstring ShownPath(const wchar_t* path) const;
    // The selected item row's tree item and record; null for the closing row and for no row.
    FolderItemData* SelectedItemRecord(HTREEITEM* item) const;
    // The main frame's handlers of the command for the selected row's item.
    UINT UnrestrictCommand() const;

    CHTMLListCtrl list_;
    CImageList images_;
};

// The two lists; each set while its view exists.
extern CAdminViewLocked* g_pViewLocked;
extern CAdminViewLocked* g_pViewRestricted;
