// CAdminViewTrusted: the trusted users and programs pane (view index 4). One list, the users
// first, then the programs, each kind sorted without duplicates (TrustedRowOrder.h). The lists
// themselves live in the main frame (CMainFrame::trustedUsers, trustedPrograms and the flag
// trustedNotListed), which the image compiler reads; the view shows them, loads and saves their
// sections of the protection file, and writes both lists back from its rows after every change.
// The pane is made when first shown; until then TrustedListsPart (TrustedLists.h) loads and
// saves the lists.
//
// Where the parts live: AdminViewTrusted.cpp (construction, the list window, rows, the
// document's side of the pane), TrustedLists.cpp (the sections), AdminViewTrustedCommands.cpp
// (the commands and the context menu).
#pragma once
#include <windows.h>

#include "app/doc/ViewParts.h"
#include "app/frame/PaneViews.h"
#include "kit/htmllist/HTMLListCtrl.h"
#include "platform/classlib/ImageList.h"
#include "platform/classlib/View.h"
#include "views/trusted/TrustedRowOrder.h"

#include <vector>

class CCmdUI;
class CFont;
class CStringList;
class XmlTree;
struct TrustedListRow;

class CAdminViewTrusted : public CView, public TrustedViewPart, public PaneAccelerators, public PaneFont, private TrustedRowSource
{
    DECLARE_DYNCREATE(CAdminViewTrusted)
public:
    static constexpr UINT kListId = 155;

    CAdminViewTrusted();
    ~CAdminViewTrusted() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDraw(CDC* pDC) override;
    BOOL TranslateAccel(MSG* msg) override;

    // The document's side of the pane.
    void LoadFromTree(XmlTree* tree) override;
    void SaveToTree(XmlTree* tree) override;
    void SetDefaultLists() override;
    void ShowLists() override;
    void AddProgram(const wchar_t* path) override { AddEntry(path, FALSE); }

    // Rows. InsertEntry gives the row of the name, an existing one when the kind already has it;
    // -1 when the name is empty or there is no list window.
    void AddEntries(const CStringList& names, BOOL isUser);
    int AddEntry(const wchar_t* name, BOOL isUser);
    int InsertEntry(const wchar_t* name, BOOL isUser);
    int FindEntry(const wchar_t* name, BOOL isUser) const;
    int FindInsertPos(const wchar_t* name, BOOL isUser) const;
    // The main frame's lists from the rows, in row order; the user bar's trusted mark follows.
    void StoreLists();
    void ClearView() override;
    void DeleteAllRows() { ClearView(); }

    void SetModified(BOOL modified = TRUE);
    void SetViewFont(CFont* font, BOOL redraw) override;

    CHTMLListCtrl& GetList() { return list_; }
    const TrustedListRow* GetRow(int index) const;
    // The text a row of the list shows for a name of a kind: the name (a program's path or mask,
    // an account name) reads left to right in a right-to-left list.
    static CString RowText(HWND list, const wchar_t* name, BOOL isUser);

    // Commands (AdminViewTrustedCommands.cpp), public so the main frame's menus reach them.
    afx_msg void OnAddLocalUser();
    afx_msg void OnAddDomainUser();
    afx_msg void OnAddProgramFile();
    afx_msg void OnAddProgramTask();
    afx_msg void OnOpenFileLocation();
    afx_msg void OnModifySelected();
    afx_msg void OnRemoveSelected();
    afx_msg void OnRemoveAll();
    afx_msg void OnResetList();

    // One object picked in the user and group picker: a user is added unless listed (the
    // account name from its ADs path, or from the SID the picker fetched; an account that
    // cannot be told is refused with a message).
    void AddPickedAccount(const wchar_t* className, const wchar_t* adsPath, const std::vector<BYTE>& sid);

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg void OnRowLink();
    afx_msg void OnListDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListRightButtonUp(NMHDR* header, LRESULT* result);
    afx_msg void OnListRowDeleted(NMHDR* header, LRESULT* result);
    afx_msg void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedsRows(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    int RowCount() const override { return list_.GetItemCount(); }
    const TrustedListRow* RowAt(int index) const override { return GetRow(index); }

    // True when the list window was made by this call.
    bool CreateList();
    // Adds by typing in the core library's line editor: a user (command 32971) or a program.
    void AddByTyping(BOOL isUser);
    void ShowContextMenu(int rowUnderPointer);

    int lastAdded_ = -1;   // while several picked users are added
    CHTMLListCtrl list_;
    CImageList images_;
};

extern CAdminViewTrusted* g_pViewTrusted;

// Names this view as the trusted pane's class, and what keeps the main frame's lists for the
// document until the pane's first show (false: neither).
void UseTrustedPane(bool use);
