#include "kit/prompt/DlgStrPrompt.h"

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/MessageMap.h"

BEGIN_MESSAGE_MAP(DlgStrPrompt, CDialog2)
    ON_COMMAND(ID_HELP, &CDialog2::OnHelpCommand)
END_MESSAGE_MAP()

DlgStrPrompt::DlgStrPrompt(UINT templateId, const wchar_t* title, const wchar_t* prompt, int promptControlId,
                           int editControlId, CWnd* parent)
    : CDialog2(templateId, parent),
      title(title),
      prompt(prompt),
      promptControlId(promptControlId),
      editControlId(editControlId)
{
}

DlgStrPrompt::~DlgStrPrompt() = default;

void DlgStrPrompt::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, editControlId, value);
    DDX_Text(pDX, promptControlId, prompt);
    if (!pDX->m_bSaveAndValidate)
        SetWindowText(title);
}
