// DlgEditHotKey: chooses the hot key of the protection options (dialog 541). OK is refused, with
// the dialog left open, until the key has a modifier.
#pragma once
#include <windows.h>

#include "kit/dialog/CDialog2.h"
#include "platform/classlib/HotKeyCtrl.h"

class DlgEditHotKey : public CDialog2
{
public:
    explicit DlgEditHotKey(CWnd* parent);

    // Answered through the prompt layer, the answer's text "key,modifiers" is the chosen key.
    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CHotKeyCtrl hotKeyCtrl;
    WORD key = 0;
    WORD modifiers = 0;

protected:
    DECLARE_MESSAGE_MAP()
};
