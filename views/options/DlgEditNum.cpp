#include "views/options/DlgEditNum.h"

#include <cwchar>
#include <cwctype>
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/MessageMap.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "views/options/OptionsDialogTexts.h"

namespace {

// A whole number as the number edit takes it: optional blanks, an optional sign, digits.
bool ParseWholeNumber(const std::wstring& text, long long& out)
{
    const wchar_t* start = text.c_str();
    while (std::iswspace(*start))
        ++start;
    wchar_t* end = nullptr;
    errno = 0;
    out = std::wcstoll(start, &end, 10);
    if (end == start || errno != 0)
        return false;
    while (std::iswspace(*end))
        ++end;
    return *end == L'\0';
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditNum, CDialog2)
    ON_COMMAND(ID_HELP, &CDialog2::OnHelpCommand)
END_MESSAGE_MAP()

DlgEditNum::DlgEditNum(const wchar_t* caption, const wchar_t* prompt, CWnd* parent)
    : CDialog2(IDD_EDIT_NUM, parent), caption(caption), prompt(prompt)
{
}

INT_PTR DlgEditNum::DoModal()
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = PromptId();
    question.caption = caption != nullptr ? caption : L"";
    question.text = prompt != nullptr ? prompt : L"";
    if (const auto answer = qx::prompt::Ask(question))
    {
        if (answer->result != IDOK)
            return answer->result;
        long long number = 0;
        if (!ParseWholeNumber(answer->text, number) || number < minValue || number > maxValue)
            return IDCANCEL;
        value = static_cast<int>(number);
        return IDOK;
    }
    return CDialog2::DoModal();
}

void DlgEditNum::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_EDIT_NUMBER, value);
    DDV_MinMaxInt(pDX, value, minValue, maxValue);
    if (!pDX->m_bSaveAndValidate)
    {
        ::SetWindowTextW(m_hWnd, caption != nullptr ? caption : L"");
        ::SetDlgItemTextW(m_hWnd, IDC_EDIT_LABEL, prompt != nullptr ? prompt : L"");
        ::SetDlgItemTextW(m_hWnd, IDOK, GetLangString(kOptionsDialogOk, L"OK"));
        ::SetDlgItemTextW(m_hWnd, IDCANCEL, GetLangString(kOptionsDialogCancel, L"Cancel"));
        ::SetDlgItemTextW(m_hWnd, ID_HELP, GetLangString(kOptionsDialogHelp, L"Help"));
    }
}
