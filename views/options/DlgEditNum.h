// DlgEditNum: edits one whole number within a range (dialog 542), with the caption and the
// prompt its caller gives.
#pragma once
#include <windows.h>

#include "kit/dialog/CDialog2.h"

class DlgEditNum : public CDialog2
{
public:
    DlgEditNum(const wchar_t* caption, const wchar_t* prompt, CWnd* parent);

    // Answered through the prompt layer, the answer's text is the number entered; a number
    // outside the range, or no number, is refused as the dialog refuses it.
    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int value = 0;
    int minValue = 0;
    int maxValue = 32000;
    const wchar_t* caption;
    const wchar_t* prompt;

protected:
    DECLARE_MESSAGE_MAP()
};
