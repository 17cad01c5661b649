// CAdminViewFilters: the filters pane (view index 3), a report list with one row per filter and
// the only copy of the filters while the console runs. Each row holds the filter's name as its
// label, the seven texts as sub-items (stored exactly as entered) and owns a FilterItemData with
// the filter's levels.
//
// Where the parts live: AdminViewFilters.cpp (construction, list set-up, row access, levels and
// the user list's operations), FilterCommands.cpp (the item commands, their update rules and the
// access popup), FilterNotify.cpp (the list's notifications, the context menu, dropped files),
// FilterSection.cpp (the "Filters" section), FilterImage.cpp (the records of the protection
// image), FilterPredefinedList.cpp (the predefined filters of PredefinedFilters.h).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/doc/ViewParts.h"
#include "app/frame/PaneViews.h"
#include "kit/clipboard/ClipboardFormat.h"
#include "platform/classlib/ListView.h"
#include "views/filters/FilterRecords.h"
#include "views/filters/PredefinedFilters.h"

class CCmdUI;
class CFont;
class CImageList;
class FilterItemData;
class IconMenu;
class XmlTree;

class CAdminViewFilters : public CListView, public FilterViewPart, public PaneAccelerators, public PaneFont
{
    DECLARE_DYNCREATE(CAdminViewFilters)
public:
    CAdminViewFilters();
    ~CAdminViewFilters() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Table 130 against the main frame, for keys typed in the list itself; nothing while a label
    // is edited, so that the edit box gets its keys.
    BOOL TranslateAccel(MSG* msg) override;

    void SetModified(BOOL modified);
    void DeleteAllFilters();
    void SaveColumnWidths() override;
    void SetViewFont(CFont* font, BOOL redraw) override;
    BOOL CreateImageLists();
    void SetupColumns();

    // Rows.
    int GetSelectedFilter();
    void SelectFilter(int row, BOOL switchView);
    // Row -1 appends. With insert a new row carries data; without, the row's label and data are
    // replaced (the old data is freed). fields are the seven texts in column order 1 to 7.
    int SetFilterRow(BOOL insert, int row, FilterItemData* data, const std::wstring& name,
                     const std::wstring* fields);
    // FALSE for a row outside the list.
    BOOL GetFilterRow(int row, FilterItemData** data, std::wstring* name, std::wstring* fields);
    FilterItemData* GetFilterData(int row);
    int GetFilterCount();
    std::wstring GetFilterName(int row);
    BOOL CanMoveSelected(BOOL down);

    // Levels.
    void SetRowLevelImage(int row, BYTE access);
    void RefreshRowLevels(int row, WORD user);
    // The user's access on the row: own, else the default entry's, lowered to the row's maximum.
    static BYTE EffectiveAccess(const FilterItemData& data, WORD user);

    // The document's and the user list's side of the pane.
    void LoadFromTree(XmlTree* tree) override;
    void SaveToTree(XmlTree* tree) override;
    void ResetToPredefined() override;
    void ComputeEffectiveLevels(WORD user) override;
    int RemoveUserRestrictions(WORD user, BOOL refresh) override;
    void RenumberUser(WORD from, WORD to) override;
    void CopyUserRestrictions(WORD from, WORD to) override;
    bool BuildFilterRecords(WORD user, WORD* buffer, size_t* words, std::wstring* error) override;
    void CollectRestrictedUsers(std::vector<bool>& restricted) override;
    void ReplaceWithLegacyFilters(std::vector<LegacyFilter>& filters) override;

    // The predefined filters.
    void BuildPredefinedList();
    const PredefinedFilterList& GetPredefinedList() const { return predefined_; }
    // The filter with that index into name and fields; name empty (fields untouched) when none.
    void GetPredefinedFilter(int index, std::wstring* name, std::wstring* fields);
    int FindPredefinedFilter(const std::wstring& name, const std::wstring* fields);
    void FreePredefinedList() { predefined_.Clear(); }

    // The item commands (FilterCommands.cpp).
    void EditFilterProperties(BOOL isNew);
    void DeleteSelectedFilter();
    void MoveSelectedFilter(BOOL down);
    void SetSelectedAccess(BYTE level, BOOL toggle);
    void ResetFilterList();
    void RemoveSelectedRestrictions();
    void RestrictSelected();
    // The access popup of the row's data for the current user.
    BOOL BuildAccessMenu(FilterItemData* data, IconMenu* menu);
    void BuildContextMenu(int row, IconMenu* menu);

    int labelEditing = 0;

protected:
    afx_msg void OnNewFilter();
    afx_msg void OnFilterProperties();
    afx_msg void OnDeleteFilter();
    afx_msg void OnRenameFilter();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnResetFilters();
    afx_msg void OnAccessCommand(UINT id);
    afx_msg void OnUnrestrictSelected();
    afx_msg void OnRestrictSelected();
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOneSelected(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAnySelected(CCmdUI* pCmdUI);
    afx_msg void OnUpdateMoveUp(CCmdUI* pCmdUI);
    afx_msg void OnUpdateMoveDown(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAccessCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateVisibilityCommand(CCmdUI* pCmdUI);

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg void OnDeleteItem(NMHDR* header, LRESULT* result);
    afx_msg void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    // A column's width when the settings hold none.
    int DefaultColumnWidth(const wchar_t* heading);
    // A field's text as the list shows it, and back from what the list shows.
    std::wstring ShownFieldText(int field, const std::wstring& text);
    std::wstring StoredFieldText(int field, const std::wstring& shown);
    CClipboardFormat clipboardFormat_;
    CImageList* stateImages_ = nullptr;
    CImageList* smallImages_ = nullptr;
    HACCEL accelTable_ = nullptr;
    PredefinedFilterList predefined_;
    int initialised_ = 0;
};

// The one filters view; set while it exists.
extern CAdminViewFilters* g_pViewFilters;
