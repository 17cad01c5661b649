#include "views/options/DlgEditNum.h"

#include <cerrno>
#include <climits>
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

// A whole number as the number edit takes it: optional blanks, an optional sign, digits. One with
// more digits than a 64-bit number holds is taken as the largest (or smallest) such number: it is
// still a number, only one far outside any range.
bool ParseWholeNumber(const std::wstring& text, long long& out)
{
    const wchar_t* p = text.c_str();
    while (std::iswspace(*p))
        ++p;
    const bool negative = *p == L'-';
    if (*p == L'+' || *p == L'-')
        ++p;
    if (!std::iswdigit(*p))
        return false;
    const wchar_t* digits = p;
    while (std::iswdigit(*p))
        ++p;
    const wchar_t* end = p;
    while (std::iswspace(*p))
        ++p;
    if (*p != L'\0')
        return false;
    errno = 0;
    out = std::wcstoll(std::wstring(digits, end).c_str(), nullptr, 10);
    if (errno == ERANGE)
        out = LLONG_MAX;
    if (negative)
        out = out == LLONG_MAX ? LLONG_MIN : -out;
    return true;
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
    if (pDX->m_bSaveAndValidate)
    {
        // A number too large for the value is refused with the range, as any number outside it
        // is: told only "Enter an integer.", the user could not know what is wanted.
        HWND edit = pDX->PrepareEditCtrl(IDC_EDIT_NUMBER);
        std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<size_t>(::GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        long long number = 0;
        if (ParseWholeNumber(text, number))
        {
            DDV_MinMaxLongLong(pDX, number, minValue, maxValue);
            value = static_cast<int>(number);
            return;
        }
    }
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
