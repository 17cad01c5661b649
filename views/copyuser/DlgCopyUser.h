// DlgCopyUser: the source and the target entry of the user list for copying all restrictions
// (dialog 513). It only chooses the two entries; the main frame copies after OK.
//
// Through the prompt layer a test answers with the dialog's result and, for OK, the two
// positions as "from,to".
#pragma once

#include <windows.h>

#include "kit/dialog/CDialog2.h"
#include "platform/classlib/ComboBox.h"

class DlgCopyUser : public CDialog2
{
public:
    explicit DlgCopyUser(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox toCombo;
    CComboBox fromCombo;
    CComboBox* userCombo = nullptr;
    WORD fromUser = 0;
    WORD toUser = 0;

    // The two positions chosen, when they make a copy: both entries chosen, and not the same.
    // A refused pair shows message 42312 (the same entry) and gives FALSE.
    static BOOL TakeChoice(int from, int to, WORD& fromUser, WORD& toUser, int entryCount);

protected:
    DECLARE_MESSAGE_MAP()
};

// The user list's copy command: the dialog over the user combo box, both boxes on the current
// entry; true, with the chosen pair, on OK.
bool RunCopyUserDialog(HWND owner, CComboBox* users, WORD& from, WORD& to);
