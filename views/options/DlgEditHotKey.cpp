#include "views/options/DlgEditHotKey.h"

#include <cwchar>
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/Messages.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "views/options/OptionsDialogTexts.h"
#include "views/options/HotKeyRule.h"

namespace {

constexpr UINT kStrCaption = 42220;   // "Hot key"
constexpr UINT kStrLabel = 42232;
constexpr int kMsgInvalidHotKey = 42314;

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditHotKey, CDialog2)
    ON_COMMAND(ID_HELP, &CDialog2::OnHelpCommand)
END_MESSAGE_MAP()

DlgEditHotKey::DlgEditHotKey(CWnd* parent) : CDialog2(IDD_EDIT_HOTKEY, parent)
{
}

INT_PTR DlgEditHotKey::DoModal()
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = PromptId();
    if (const auto answer = qx::prompt::Ask(question))
    {
        if (answer->result != IDOK)
            return answer->result;
        unsigned chosenKey = 0;
        unsigned chosenModifiers = 0;
        if (std::swscanf(answer->text.c_str(), L"%u,%u", &chosenKey, &chosenModifiers) != 2 ||
            !IsValidHotKey(static_cast<WORD>(chosenKey), static_cast<WORD>(chosenModifiers)))
            return IDCANCEL;
        key = static_cast<WORD>(chosenKey);
        modifiers = static_cast<WORD>(chosenModifiers);
        return IDOK;
    }
    return CDialog2::DoModal();
}

void DlgEditHotKey::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_EDIT_HOTKEY, hotKeyCtrl);
    if (pDX->m_bSaveAndValidate)
    {
        WORD chosenKey = 0;
        WORD chosenModifiers = 0;
        hotKeyCtrl.GetHotKey(chosenKey, chosenModifiers);
        if (!IsValidHotKey(chosenKey, chosenModifiers))
        {
            Msg(m_hWnd, MB_ICONEXCLAMATION, kMsgInvalidHotKey);
            pDX->Fail();
        }
        key = chosenKey;
        modifiers = chosenModifiers;
        return;
    }
    ::SetWindowTextW(m_hWnd, GetLangString(kStrCaption, L""));
    ::SetDlgItemTextW(m_hWnd, IDC_EDIT_LABEL, GetLangString(kStrLabel, L""));
    ::SetDlgItemTextW(m_hWnd, IDOK, GetLangString(kOptionsDialogOk, L"OK"));
    ::SetDlgItemTextW(m_hWnd, IDCANCEL, GetLangString(kOptionsDialogCancel, L"Cancel"));
    ::SetDlgItemTextW(m_hWnd, ID_HELP, GetLangString(kOptionsDialogHelp, L"Help"));
    hotKeyCtrl.SetHotKey(key, modifiers);
}
