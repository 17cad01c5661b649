// DlgStrPrompt: asks for one line of text under a caller's caption and prompt. The caller runs
// DoModal and, on IDOK, reads value.
#pragma once

#include "kit/dialog/CDialog2.h"
#include "platform/classlib/String.h"

class DlgStrPrompt : public CDialog2
{
public:
    // With the template IDD_STR_PROMPT the ids are IDC_STR_PROMPT_TEXT and IDC_STR_PROMPT_EDIT.
    DlgStrPrompt(UINT templateId, const wchar_t* title, const wchar_t* prompt, int promptControlId,
                 int editControlId, CWnd* parent);
    ~DlgStrPrompt() override;

    CString value;    // the edit box's text
    CString title;    // the caption
    CString prompt;   // the prompt control's text
    int promptControlId;
    int editControlId;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
