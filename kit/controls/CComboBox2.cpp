#include "kit/controls/CComboBox2.h"

#include <cwchar>

#include "platform/classlib/MessageMap.h"
#include "platform/core/WindowHelpers.h"

namespace {

// The id a combo box gives its edit part.
constexpr int kComboEditId = 1001;

} // namespace

BEGIN_MESSAGE_MAP(CComboBox2, CComboBox)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CComboBox2::OnDropDown)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CComboBox2::OnCloseUp)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &CComboBox2::OnSelChange)
    ON_CONTROL_REFLECT(CBN_SELENDOK, &CComboBox2::OnSelEndOk)
    ON_CONTROL_REFLECT(CBN_SELENDCANCEL, &CComboBox2::OnSelEndCancel)
END_MESSAGE_MAP()

CComboBox2::CComboBox2() = default;

CComboBox2::~CComboBox2() = default;

void CComboBox2::SubclassParts()
{
    HWND edit = ::GetDlgItem(m_hWnd, kComboEditId);
    if (edit && !edit_.m_hWnd)
    {
        edit_.owner = this;
        if (autoCompletePending_)
        {
            MySHAutoComplete(edit, autoCompleteFlags_);
            autoCompletePending_ = 0;
        }
        if (edit_.SubclassWindow(edit))
            editWindow_ = edit;
    }
    HWND list = GetComboListBox(m_hWnd);
    if (list && !list_.m_hWnd)
    {
        list_.owner = this;
        if (list_.SubclassWindow(list))
            listWindow_ = list;
    }
}

BOOL CComboBox2::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (controlId_ == 0 && message == WM_COMMAND)
        controlId_ = LOWORD(wParam);
    if (!editWindow_)
        SubclassParts();
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

BOOL CComboBox2::SetAutoComplete(DWORD flags)
{
    if (edit_.m_hWnd)
        return MySHAutoComplete(edit_.m_hWnd, flags);
    autoCompletePending_ = 1;
    autoCompleteFlags_ = flags;
    return FALSE;
}

void CComboBox2::SetEditText(LPCWSTR textOrId)
{
    editLocked_ = 0;
    CString text(textOrId);
    if (!text.IsEmpty() && editWindow_)
    {
        ::SetWindowTextW(editWindow_, text);
        SetEditSel(text.GetLength(), text.GetLength());
    }
    editLocked_ = 1;
}

BOOL CComboBox2::OnEditMessage(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_SETTEXT)
        return FALSE;
    if (editLocked_)
    {
        *result = 0;
        return TRUE;
    }
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    if (clearBlocked_ && text && *text == L'\0')
    {
        *result = 0;
        clearBlocked_ = 0;
        return TRUE;
    }
    return FALSE;
}

BOOL CComboBox2::OnListMessage(UINT message, WPARAM, LPARAM, LRESULT* result)
{
    if (message == LB_FINDSTRING || message == LB_FINDSTRINGEXACT)
    {
        *result = LB_ERR;
        return TRUE;
    }
    return FALSE;
}

void CComboBox2::PostEditTextSet()
{
    ::PostMessageW(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(controlId_, kEditTextSetNotification),
                   reinterpret_cast<LPARAM>(m_hWnd));
}

void CComboBox2::OnDropDown()
{
    editLocked_ = 1;
}

void CComboBox2::OnCloseUp()
{
    editLocked_ = 0;
}

void CComboBox2::OnSelChange()
{
    clearBlocked_ = GetCurSel() == CB_ERR ? 1 : 0;
}

void CComboBox2::OnSelEndOk()
{
    editLocked_ = 0;
    const int selected = GetCurSel();
    if (selected >= 0)
    {
        CString text;
        GetLBText(selected, text);
        if (!text.IsEmpty())
        {
            SetWindowText(text);
            SetEditSel(text.GetLength(), text.GetLength());
        }
    }
    editLocked_ = 0;
}

void CComboBox2::OnSelEndCancel()
{
}

LRESULT CComboBox2::ComboBoxEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!owner || !owner->OnEditMessage(message, wParam, lParam, &result))
        result = CEdit::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT && owner)
        owner->PostEditTextSet();
    return result;
}

LRESULT CComboBox2::ComboBoxList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (owner && owner->OnListMessage(message, wParam, lParam, &result))
        return result;
    return CListBox::WindowProc(message, wParam, lParam);
}
