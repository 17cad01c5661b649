// CUserListBar: the user bar, a dialog bar on dialog 501 whose combo box 3043 holds the user
// list; the "»" button 1364 opens the user commands and label 1365 marks a trusted user. The bar
// draws the combo box's rows (UserComboRows.h).
#pragma once

#include "platform/classlib/ComboBox.h"
#include "platform/classlib/DialogBar.h"

class CUserListBar : public CDialogBar
{
public:
    CUserListBar() = default;
    ~CUserListBar() override;

    // Creates the bar on the frame and prepares its combo box.
    BOOL CreateOn(CWnd* frame);

    // The combo box of the user list; null while the bar has no window.
    CComboBox* GetCombo() const;
    void ShowTrustedMark(BOOL show);

protected:
    // "Add/remove users..." and the bars' items.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    // The menu button's "»" in a bold face large enough to read, as the bar's small dialog
    // font draws it as little more than a dot.
    void MakeMenuButtonReadable();
    HFONT menuButtonFont = nullptr;
};
