// CCheckListCtrl: a one-column list whose rows carry a three-way check mark drawn from the
// control's state images: unchecked, checked, and a third state whose look the owner window
// chooses row by row (CheckListThirdStateQuery). A click on the mark or Space cycles it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/classlib/ListCtrl.h"

// Sent as WM_NOTIFY (wParam the control id) to the owner when a row takes the third state:
// the owner may set result to 0, 1 or 2 to choose its look (2 when it does not answer).
inline constexpr UINT kCheckListThirdStateQuery = 0x10E0;

struct NMCHECKLISTTHIRDSTATE
{
    NMHDR hdr;
    int item;
    int result;
};

class CCheckListCtrl : public CListCtrl
{
public:
    enum CheckState { unchecked = 0, checked = 1, thirdState = 2 };

    CCheckListCtrl();
    ~CCheckListCtrl() override;

    // Makes the state images from a bitmap resource of 16 x 16 images (with asColor32 as a
    // 32-bit list whose mask colour is magenta, else with the given mask colour) and the one
    // column. Nothing when bitmapId is 0.
    void Init(UINT bitmapId, COLORREF mask, BOOL asColor32);

    int AddItem(const wchar_t* text);
    int GetCheck(int row) const;
    // 0, 1 or 2 (the owner chooses the look of 2); any other state shows no mark.
    void SetCheck(int row, int state);
    // Returns the number of rows.
    int SetAllChecks(int state);
    // unchecked -> checked -> third state -> unchecked.
    void ToggleCheck(int row);
    void SelectItem(int row);
    int GetFocusedItem() const;

    CImageList* GetStateImages() const { return stateImages_; }

protected:
    afx_msg void OnClick(NMHDR* header, LRESULT* result);
    afx_msg void OnKeyDown(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int AskThirdStateImage(int row);

    CImageList* stateImages_ = nullptr;   // owned
};
