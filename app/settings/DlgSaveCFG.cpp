#include "app/settings/DlgSaveCFG.h"

#include "app/settings/SettingsIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/Browse.h"
#include "platform/core/TextFormat.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <cwchar>
#include <string>

BOOL DlgSaveCFG::OnInitDialog()
{
    CSDlg::OnInitDialog();
    // The template's texts are English; the language's take their place.
    static constexpr struct {
        int control;
        UINT text;
    } kTexts[] = {{IDOK, 50014},
                  {IDCANCEL, 43014},
                  {IDC_SAVE_CFG_HELP, 50005},
                  {IDC_SAVE_CFG_CANNOT_WRITE, 43018},
                  {IDC_SAVE_CFG_WHAT_TO_DO, 43019},
                  {IDC_SAVE_CFG_IGNORE_NOTE, 43020}};
    for (const auto& entry : kTexts) {
        if (::HasLangString(entry.text))
            ::SetDlgItemTextW(GetHwnd(), entry.control, ::GetLangString(entry.text));
    }
    KeepDlgItemLeftToRight(GetHwnd(), IDC_SAVE_CFG_PATH);
    ::SetDlgItemTextW(GetHwnd(), IDC_SAVE_CFG_PATH, path_);
    return TRUE;
}

BOOL DlgSaveCFG::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_SAVE_CFG_BROWSE && HIWORD(wParam) == BN_CLICKED) {
        wchar_t format[128] = {};
        ::LoadStringW(AfxGetResourceHandle(), IDS_CFG_FILTER, format, 128);
        // The system runtime's formatter: the C++ library's takes %s for a narrow string and
        // would cut the type after its first character.
        const std::wstring filters = qx::core::FormatText(format, L"(*.CFG)") + L"|*.CFG";
        wchar_t title[128] = {};
        ::LoadStringW(AfxGetResourceHandle(), IDS_CFG_SAVE_TITLE, title, 128);
        if (BrowseForFile(GetHwnd(), 1, path_, nullptr, filters.c_str(), L"CFG", title, 0))
            ::SetDlgItemTextW(GetHwnd(), IDC_SAVE_CFG_PATH, path_);
    }
    return CSDlg::OnCommand(wParam, lParam);
}

void DlgSaveCFG::OnOK()
{
    ::GetDlgItemTextW(GetHwnd(), IDC_SAVE_CFG_PATH, path_, MAX_PATH);
    CSDlg::OnOK();
}

int AskSettingsFilePath(wchar_t* path)
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = std::to_wstring(IDD_SAVE_CFG);
    question.text = path;
    if (auto answer = qx::prompt::Ask(question)) {
        if (answer->result == IDOK && !answer->text.empty())
            std::wcsncpy(path, answer->text.c_str(), MAX_PATH - 1), path[MAX_PATH - 1] = L'\0';
        return answer->result;
    }
    wchar_t copy[MAX_PATH + 1] = {};
    std::wcsncpy(copy, path, MAX_PATH - 1);
    DlgSaveCFG dialog(copy);
    const int result = static_cast<int>(dialog.Modal(IDD_SAVE_CFG, AfxGetResourceHandle(), nullptr));
    if (result == IDOK) {
        std::wcsncpy(path, copy, MAX_PATH - 1);
        path[MAX_PATH - 1] = L'\0';
    }
    return result;
}
