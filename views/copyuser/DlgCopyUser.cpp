#include "views/copyuser/DlgCopyUser.h"

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/Wnd.h"
#include "platform/core/Messages.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "views/copyuser/DlgCopyUserIds.h"

#include <string>

namespace {

constexpr UINT kTextCaption = 42282;
constexpr UINT kTextFrom = 42283;
constexpr UINT kTextTo = 42284;
constexpr int kMsgSameUser = 42312;
constexpr UINT kTextOk = 50002;
constexpr UINT kTextCancel = 50003;
constexpr UINT kTextHelp = 50005;

void CopyEntries(const CComboBox* source, CComboBox& target)
{
    if (source == nullptr)
        return;
    for (int i = 0; i < source->GetCount(); ++i) {
        CString text;
        source->GetLBText(i, text);
        target.AddString(text.GetString());
    }
}

} // namespace

BEGIN_MESSAGE_MAP(DlgCopyUser, CDialog2)
    ON_COMMAND(ID_HELP, &CDialog2::OnHelpCommand)
END_MESSAGE_MAP()

DlgCopyUser::DlgCopyUser(CWnd* parent) : CDialog2(IDD_COPY_USER, parent)
{
}

BOOL DlgCopyUser::TakeChoice(int from, int to, WORD& fromUser, WORD& toUser, int entryCount)
{
    // A box with no choice never reaches the copy as a user id.
    if (from < 0 || to < 0 || from >= entryCount || to >= entryCount)
        return FALSE;
    if (from == to) {
        Msg(nullptr, MB_OK, kMsgSameUser);
        return FALSE;
    }
    fromUser = static_cast<WORD>(from);
    toUser = static_cast<WORD>(to);
    return TRUE;
}

INT_PTR DlgCopyUser::DoModal()
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = std::to_wstring(IDD_COPY_USER);
    question.text = std::to_wstring(fromUser) + L"," + std::to_wstring(toUser);
    if (auto answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK)
            return answer->result;
        const size_t comma = answer->text.find(L',');
        const int from = comma == std::wstring::npos ? -1 : _wtoi(answer->text.c_str());
        const int to = comma == std::wstring::npos ? -1 : _wtoi(answer->text.c_str() + comma + 1);
        const int count = userCombo ? userCombo->GetCount() : 0;
        return TakeChoice(from, to, fromUser, toUser, count) ? IDOK : IDCANCEL;
    }
    return CDialog2::DoModal();
}

void DlgCopyUser::DoDataExchange(CDataExchange* pDX)
{
    CDialog2::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPY_USER_TO, toCombo);
    DDX_Control(pDX, IDC_COPY_USER_FROM, fromCombo);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextW(m_hWnd, GetLangString(kTextCaption));
        ::SetDlgItemTextW(m_hWnd, IDC_COPY_USER_FROM_LABEL, GetLangString(kTextFrom));
        ::SetDlgItemTextW(m_hWnd, IDC_COPY_USER_TO_LABEL, GetLangString(kTextTo));
        ::SetDlgItemTextW(m_hWnd, IDOK, GetLangString(kTextOk));
        ::SetDlgItemTextW(m_hWnd, IDCANCEL, GetLangString(kTextCancel));
        ::SetDlgItemTextW(m_hWnd, ID_HELP, GetLangString(kTextHelp));
        CopyEntries(userCombo, fromCombo);
        CopyEntries(userCombo, toCombo);
        fromCombo.SetCurSel(fromUser);
        toCombo.SetCurSel(toUser);
        return;
    }
    if (!TakeChoice(fromCombo.GetCurSel(), toCombo.GetCurSel(), fromUser, toUser, fromCombo.GetCount()))
        pDX->Fail();
}

bool RunCopyUserDialog(HWND owner, CComboBox* users, WORD& from, WORD& to)
{
    DlgCopyUser dialog(CWnd::FromHandle(owner));
    dialog.userCombo = users;
    dialog.fromUser = from;
    dialog.toUser = to;
    if (dialog.DoModal() != IDOK)
        return false;
    from = dialog.fromUser;
    to = dialog.toUser;
    return true;
}
