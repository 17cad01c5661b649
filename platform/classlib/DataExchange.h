// Dialog data exchange: CDataExchange carries the direction of one exchange (filling the controls
// or saving and validating what they hold) and the DDX_/DDV_ functions move one value each.
// A value that does not parse or validate tells the user (through the prompt layer), puts the focus
// back on the control and throws CUserException, which UpdateData turns into FALSE.
#pragma once
#include <windows.h>

#include "platform/classlib/String.h"

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;   // TRUE: controls to members, with validation; FALSE: members to controls
    CWnd* m_pDlgWnd;           // the dialog (or page) whose controls are exchanged

    // The control with the id, remembered as the one a later validation refers to. A missing
    // control is a programming error: CNotSupportedException.
    HWND PrepareCtrl(int idc);
    HWND PrepareEditCtrl(int idc);
    // Focus (and, for an edit, the whole selection) back on the last control, then CUserException.
    [[noreturn]] void Fail();

    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
    HWND m_hWndLastControl = nullptr;
};

// Text of a control, as a string or as a number (a number that does not parse is refused with
// the class library's prompt: 61712 "Enter an integer.", 61713 "Enter a positive integer.").
void DDX_Text(CDataExchange* pDX, int idc, CString& value);
void DDX_Text(CDataExchange* pDX, int idc, int& value);
void DDX_Text(CDataExchange* pDX, int idc, UINT& value);
void DDX_Text(CDataExchange* pDX, int idc, long& value);
void DDX_Text(CDataExchange* pDX, int idc, DWORD& value);
void DDX_Text(CDataExchange* pDX, int idc, short& value);
void DDX_Text(CDataExchange* pDX, int idc, BYTE& value);
void DDX_Text(CDataExchange* pDX, int idc, LONGLONG& value);
void DDX_Text(CDataExchange* pDX, int idc, ULONGLONG& value);

// Check box state (0 clear, 1 checked, 2 indeterminate).
void DDX_Check(CDataExchange* pDX, int idc, int& value);
// Index of the checked radio button of the group that starts at idc (-1 when none is checked).
void DDX_Radio(CDataExchange* pDX, int idc, int& value);
// Binds a control object to the dialog's control by subclassing it (once).
void DDX_Control(CDataExchange* pDX, int idc, CWnd& control);

// Combo box: selected index; selected or typed text; text selected by prefix or exact match.
void DDX_CBIndex(CDataExchange* pDX, int idc, int& index);
void DDX_CBString(CDataExchange* pDX, int idc, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int idc, CString& value);
// List box: selected index; selected text (empty when nothing is selected).
void DDX_LBIndex(CDataExchange* pDX, int idc, int& index);
void DDX_LBString(CDataExchange* pDX, int idc, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int idc, CString& value);

// Validation of the value just exchanged. When filling, DDV_MaxChars limits the edit instead.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minValue, long maxValue);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minValue, DWORD maxValue);
void DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minValue, LONGLONG maxValue);

// The class library's data-exchange prompts (string ids of its resources).
#ifndef AFX_IDP_PARSE_INT
#define AFX_IDP_PARSE_INT 0xF110          // "Enter an integer."
#define AFX_IDP_PARSE_UINT 0xF111         // "Enter a positive integer."
#define AFX_IDP_PARSE_INT_RANGE 0xF112    // "Enter an integer between %1 and %2."
#define AFX_IDP_PARSE_STRING_SIZE 0xF113  // "Enter no more than %1 characters."
#endif
