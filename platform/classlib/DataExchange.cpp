#include "platform/classlib/DataExchange.h"

#include <cwctype>
#include <limits>
#include <string>

#include "platform/classlib/Exceptions.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/Wnd.h"
#include "platform/prompt/Prompt.h"

namespace {

// The prompts' own texts, used when the resources carry no class-library string table.
LPCWSTR FallbackPromptText(UINT id)
{
    switch (id) {
    case AFX_IDP_PARSE_INT: return L"Enter an integer.";
    case AFX_IDP_PARSE_UINT: return L"Enter a positive integer.";
    case AFX_IDP_PARSE_INT_RANGE: return L"Enter an integer between %1 and %2.";
    case AFX_IDP_PARSE_STRING_SIZE: return L"Enter no more than %1 characters.";
    default: return L"";
    }
}

void ReplaceArgument(CString& text, LPCWSTR marker, const CString& value)
{
    int at = text.Find(marker);
    if (at >= 0) {
        text.Delete(at, 2);
        text.Insert(at, value);
    }
}

// Tells the user why the value is refused, over the dialog, as a class-library message box.
void ShowPrompt(CDataExchange* pDX, UINT id, const CString& arg1 = CString(), const CString& arg2 = CString())
{
    CString text;
    if (!text.LoadString(id) || text.IsEmpty())
        text = FallbackPromptText(id);
    ReplaceArgument(text, L"%1", arg1);
    ReplaceArgument(text, L"%2", arg2);
    qx::prompt::Message(pDX->m_pDlgWnd->GetSafeHwnd(), text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION,
                        std::to_wstring(id).c_str());
}

CString WindowText(HWND hWnd)
{
    CString text;
    int length = ::GetWindowTextLengthW(hWnd);
    ::GetWindowTextW(hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

// A whole decimal number with optional blanks around it; a sign only where the type has one;
// nothing outside the type's range.
template <class T> bool ParseInteger(const CString& text, T& value)
{
    const wchar_t* p = text;
    while (std::iswspace(*p))
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') {
        negative = *p == L'-';
        if (negative && !std::numeric_limits<T>::is_signed)
            return false;
        ++p;
    }
    if (!std::iswdigit(*p))
        return false;
    // Accumulate the magnitude as unsigned; the limit is one more for a negative number.
    using U = unsigned long long;
    const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
    U magnitude = 0;
    for (; std::iswdigit(*p); ++p) {
        U digit = U(*p - L'0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    while (std::iswspace(*p))
        ++p;
    if (*p)
        return false;
    if (negative)
        value = magnitude == limit ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<long long>(magnitude));
    else
        value = static_cast<T>(magnitude);
    return true;
}

template <class T> void TextAsInteger(CDataExchange* pDX, int idc, T& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(idc);
    if (pDX->m_bSaveAndValidate) {
        T parsed{};
        if (!ParseInteger(WindowText(hWnd), parsed)) {
            ShowPrompt(pDX, std::numeric_limits<T>::is_signed ? AFX_IDP_PARSE_INT : AFX_IDP_PARSE_UINT);
            pDX->Fail();
        }
        value = parsed;
    } else {
        AfxSetWindowText(hWnd, std::to_wstring(value).c_str());
    }
}

template <class T> void MinMax(CDataExchange* pDX, T value, T minValue, T maxValue)
{
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    ShowPrompt(pDX, AFX_IDP_PARSE_INT_RANGE, std::to_wstring(minValue).c_str(), std::to_wstring(maxValue).c_str());
    pDX->Fail();
}

CString ListText(HWND hWnd, UINT lengthMessage, UINT textMessage, int index)
{
    CString text;
    int length = static_cast<int>(::SendMessageW(hWnd, lengthMessage, index, 0));
    if (length < 0)
        return text;
    ::SendMessageW(hWnd, textMessage, index, reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
    text.ReleaseBuffer();
    return text;
}

bool IsRadioButton(HWND hWnd)
{
    return (::SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

} // namespace

CDataExchange::CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int idc)
{
    HWND hWnd = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), idc);
    if (!hWnd)
        AfxThrowNotSupportedException();
    m_idLastControl = static_cast<UINT>(idc);
    m_hWndLastControl = hWnd;
    m_bEditLastControl = FALSE;
    return hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int idc)
{
    HWND hWnd = PrepareCtrl(idc);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int idc, CString& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(idc);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWnd);
    else
        AfxSetWindowText(hWnd, value);
}

void DDX_Text(CDataExchange* pDX, int idc, int& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, UINT& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, long& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, DWORD& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, short& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, BYTE& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, LONGLONG& value) { TextAsInteger(pDX, idc, value); }
void DDX_Text(CDataExchange* pDX, int idc, ULONGLONG& value) { TextAsInteger(pDX, idc, value); }

void DDX_Check(CDataExchange* pDX, int idc, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(hWnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessageW(hWnd, BM_SETCHECK, (value >= 0 && value <= 2) ? value : 0, 0);
}

void DDX_Radio(CDataExchange* pDX, int idc, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group runs from the first button to the next control that starts a group.
    int index = 0;
    do {
        if (IsRadioButton(hWnd)) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = index;
            } else {
                ::SendMessageW(hWnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
        hWnd = ::GetWindow(hWnd, GW_HWNDNEXT);
    } while (hWnd && !(::GetWindowLongW(hWnd, GWL_STYLE) & WS_GROUP));
}

void DDX_Control(CDataExchange* pDX, int idc, CWnd& control)
{
    if (control.GetSafeHwnd())
        return;
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (!control.SubclassWindow(hWnd))
        AfxThrowNotSupportedException();
}

void DDX_CBIndex(CDataExchange* pDX, int idc, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageW(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageW(hWnd, CB_SETCURSEL, index, 0);
}

void DDX_CBString(CDataExchange* pDX, int idc, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate) {
        // A drop-down list has no edit text of its own: take the selected item's.
        if (::GetWindowTextLengthW(hWnd) > 0)
            value = WindowText(hWnd);
        else
            value = ListText(hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT,
                             static_cast<int>(::SendMessageW(hWnd, CB_GETCURSEL, 0, 0)));
    } else if (::SendMessageW(hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(value))) == CB_ERR) {
        ::SetWindowTextW(hWnd, value);
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int idc, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, idc, value);
        return;
    }
    LRESULT index = ::SendMessageW(hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(value)));
    if (index == CB_ERR)
        ::SetWindowTextW(hWnd, value);
    else
        ::SendMessageW(hWnd, CB_SETCURSEL, index, 0);
}

void DDX_LBIndex(CDataExchange* pDX, int idc, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageW(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageW(hWnd, LB_SETCURSEL, index, 0);
}

void DDX_LBString(CDataExchange* pDX, int idc, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate) {
        value = ListText(hWnd, LB_GETTEXTLEN, LB_GETTEXT, static_cast<int>(::SendMessageW(hWnd, LB_GETCURSEL, 0, 0)));
    } else if (::SendMessageW(hWnd, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(value))) == LB_ERR) {
        ::SendMessageW(hWnd, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

void DDX_LBStringExact(CDataExchange* pDX, int idc, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(idc);
    if (pDX->m_bSaveAndValidate) {
        DDX_LBString(pDX, idc, value);
        return;
    }
    LRESULT index = ::SendMessageW(hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(value)));
    ::SendMessageW(hWnd, LB_SETCURSEL, index == LB_ERR ? static_cast<WPARAM>(-1) : index, 0);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > maxChars) {
            ShowPrompt(pDX, AFX_IDP_PARSE_STRING_SIZE, std::to_wstring(maxChars).c_str());
            pDX->Fail();
        }
    } else if (pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        ::SendMessageW(pDX->m_hWndLastControl, EM_LIMITTEXT, maxChars, 0);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue) { MinMax(pDX, value, minValue, maxValue); }
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minValue, UINT maxValue) { MinMax(pDX, value, minValue, maxValue); }
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minValue, long maxValue) { MinMax(pDX, value, minValue, maxValue); }
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minValue, DWORD maxValue) { MinMax(pDX, value, minValue, maxValue); }
void DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minValue, LONGLONG maxValue) { MinMax(pDX, value, minValue, maxValue); }
