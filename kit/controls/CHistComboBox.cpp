#include "kit/controls/CHistComboBox.h"

#include <cwchar>
#include <vector>

#include "platform/classlib/MessageMap.h"
#include "platform/core/Messages.h"

BEGIN_MESSAGE_MAP(CHistComboBox, CComboBox2)
    ON_CONTROL_REFLECT(CBN_SELENDOK, &CHistComboBox::OnHistSelEndOk)
END_MESSAGE_MAP()

namespace {

bool IsClearText(const wchar_t* text)
{
    return text && _wcsicmp(text, CHistComboBox::kClearItemText) == 0;
}

} // namespace

CHistComboBox::CHistComboBox() = default;

CHistComboBox::~CHistComboBox() = default;

void CHistComboBox::Init(const wchar_t* historyName, DWORD options)
{
    if (!editWindow_)
        SubclassParts();
    historyName_ = historyName;
    options_ = options;
    SetExtendedUI(TRUE);
    Reload();
}

void CHistComboBox::Reload()
{
    ResetContent();
    history_.Load(historyName_, kMaxEntries);
    if (history_.GetCount() > 0)
        SetWindowText(history_.GetAt(0));
    for (int i = 0; i < history_.GetCount(); ++i)
        AddString(history_.GetAt(i));
    if (Has(offerClearItem) && GetCount() > 0)
        AddString(kClearItemText);
}

void CHistComboBox::RemoveClearItem()
{
    if (Has(offerClearItem) && GetCount() > 0)
        DeleteString(static_cast<UINT>(GetCount() - 1));
}

void CHistComboBox::AddCurrentText()
{
    CString text;
    if (GetTextString(text) > 0 && !IsClearText(text))
        history_.Update(text, static_cast<int>(options_ & matchNoCase), static_cast<int>(options_ & matchAsPath));
}

void CHistComboBox::SaveAndReload()
{
    RemoveClearItem();
    history_.Store();
    Reload();
}

void CHistComboBox::Commit()
{
    RemoveClearItem();
    AddCurrentText();
    history_.Store();
}

BOOL CHistComboBox::IsClearItemSelected() const
{
    return Has(offerClearItem) && GetCount() > 0 && GetCurSel() == GetCount() - 1;
}

BOOL CHistComboBox::ConfirmClear()
{
    if (Msg(::GetParent(m_hWnd), MB_YESNO | MB_ICONQUESTION, L"Are you sure you want to clear the history list?") !=
        IDYES)
        return FALSE;
    history_.RemoveAll();
    ResetContent();
    SaveAndReload();
    return TRUE;
}

BOOL CHistComboBox::ClearIfClearItemSelected()
{
    return IsClearItemSelected() ? ConfirmClear() : FALSE;
}

int CHistComboBox::GetTextLength() const
{
    return GetWindowTextLength();
}

int CHistComboBox::GetText(LPWSTR buffer, int size) const
{
    return GetWindowText(buffer, size);
}

int CHistComboBox::GetTextString(CString& text) const
{
    const int length = GetTextLength();
    if (length <= 0)
    {
        text.Empty();
        return 0;
    }
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    GetText(buffer.data(), length + 1);
    text = buffer.data();
    return text.GetLength();
}

BOOL CHistComboBox::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_SETTEXT && Has(offerClearItem) && IsClearText(reinterpret_cast<const wchar_t*>(lParam)))
    {
        *result = 1;
        return TRUE;
    }
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_DELETE && Has(deleteKeyRemovesEntry) &&
        GetDroppedState() && GetCount() > 0)
    {
        const int selected = GetCurSel();
        if (selected >= 0)
        {
            DeleteString(static_cast<UINT>(selected));
            history_.RemoveAt(selected);
            SaveAndReload();
            *result = 0;
            return TRUE;
        }
    }
    return CComboBox2::OnEditMessage(message, wParam, lParam, result);
}

void CHistComboBox::OnHistSelEndOk()
{
    if (Has(enterAfterChoice))
        PostMessage(WM_CHAR, 13, 0);
    if (IsClearItemSelected() && !Has(clearItemDoesNothing) && ConfirmClear())
        Commit();
    OnSelEndOk();
}
