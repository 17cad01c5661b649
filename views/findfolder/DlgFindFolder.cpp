#include "views/findfolder/DlgFindFolder.h"

#include <cwchar>
#include <string>
#include "kit/helpers/DlgItems.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/Browse.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "res/resource.h"

namespace {

// Texts of the language table and of the core library's words.
constexpr UINT kTextFolderMissing = 42285;
constexpr UINT kTextFileMissing = 42286;
constexpr UINT kTextHint = 42287;
constexpr UINT kTextRelocate = 42288;
constexpr UINT kTextKeepIt = 42289;
constexpr UINT kTextKeepAll = 42290;
constexpr UINT kTextAlwaysKeepAll = 42291;
constexpr UINT kTextSkipIt = 42292;
constexpr UINT kTextSkipAll = 42293;
constexpr UINT kTextAlwaysSkipAll = 42294;
constexpr UINT kTextOk = 50002;
constexpr UINT kTextHelp = 50005;
constexpr UINT kTextBrowseFolderTitle = 50029;

constexpr DWORD kHelpIdBase = 0x20000;

struct ControlText
{
    int control;
    UINT text;
};

constexpr ControlText kControlTexts[] = {
    {IDC_FIND_HINT, kTextHint},
    {IDC_FIND_RELOCATE, kTextRelocate},
    {IDC_FIND_KEEP_IT, kTextKeepIt},
    {IDC_FIND_KEEP_ALL, kTextKeepAll},
    {IDC_FIND_ALWAYS_KEEP_ALL, kTextAlwaysKeepAll},
    {IDC_FIND_SKIP_IT, kTextSkipIt},
    {IDC_FIND_SKIP_ALL, kTextSkipAll},
    {IDC_FIND_ALWAYS_SKIP_ALL, kTextAlwaysSkipAll},
    {IDOK, kTextOk},
    {IDHELP, kTextHelp},
};

}  // namespace

BEGIN_MESSAGE_MAP(DlgFindFolder, CDialog)
    ON_BN_CLICKED(IDC_FIND_RELOCATE, &DlgFindFolder::OnRelocate)
    ON_COMMAND_RANGE(IDC_FIND_SKIP_IT, IDC_FIND_SKIP_IT, &DlgFindFolder::OnAnswer)
    ON_COMMAND_RANGE(IDC_FIND_SKIP_ALL, IDC_FIND_SKIP_ALL, &DlgFindFolder::OnAnswer)
    ON_COMMAND_RANGE(IDC_FIND_KEEP_ALL, IDC_FIND_ALWAYS_SKIP_ALL, &DlgFindFolder::OnAnswer)
    ON_BN_CLICKED(IDHELP, &DlgFindFolder::OnHelpButton)
END_MESSAGE_MAP()

DlgFindFolder::DlgFindFolder(CWnd* parent) : CDialog(IDD_FIND_FOLDER, parent)
{
}

DlgFindFolder::~DlgFindFolder() = default;

INT_PTR DlgFindFolder::DoModal()
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = std::to_wstring(IDD_FIND_FOLDER);
    question.text = path.GetString();
    question.caption = isFile ? L"file" : L"folder";
    if (auto answer = qx::prompt::Ask(question))
    {
        if (answer->result == IDOK)
        {
            path = answer->text.c_str();
            return IDOK;
        }
        return TakeAnswer(static_cast<UINT>(answer->result)) ? IDCANCEL : answer->result;
    }
    return CDialog::DoModal();
}

void DlgFindFolder::PreSubclassWindow()
{
    CDialog::PreSubclassWindow();
    // Wine does not mirror a dialog by the process's default layout: the dialog is mirrored before
    // its controls are made, so they take its layout.
    if (IsLangRTL(0))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
}

BOOL DlgFindFolder::OnInitDialog()
{
    CDialog::OnInitDialog();
    KeepDlgItemLeftToRight(m_hWnd, IDC_FIND_PATH);
    HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    if (icon == nullptr)
        icon = ::LoadIconW(nullptr, IDI_WARNING);
    ::SendDlgItemMessageW(m_hWnd, IDC_FIND_FOLDER_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    return TRUE;
}

void DlgFindFolder::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIND_MESSAGE, messageText);
    DDX_Text(pDX, IDC_FIND_PATH, path);
    DDV_MaxChars(pDX, path, kMaxPathChars);
    if (pDX->m_bSaveAndValidate)
        return;
    messageText.SetWindowText(GetLangString(isFile ? kTextFileMissing : kTextFolderMissing));
    for (const ControlText& entry : kControlTexts)
        ::SetDlgItemTextW(m_hWnd, entry.control, GetLangString(entry.text, L""));
}

void DlgFindFolder::OnCancel()
{
    // Esc and the close box give the answer that changes nothing on the disk and drops no
    // record: the item is kept, as "Keep it" keeps it.
    OnAnswer(IDCANCEL);
}

BOOL DlgFindFolder::TakeAnswer(UINT buttonId)
{
    switch (buttonId)
    {
    case IDCANCEL:
    case IDC_FIND_KEEP_IT: keepIt = 1; break;
    case IDC_FIND_KEEP_ALL: keepAll = 1; break;
    case IDC_FIND_ALWAYS_KEEP_ALL: keepAll = 1; alwaysKeepAll = 1; break;
    case IDC_FIND_SKIP_IT: skipIt = 1; break;
    case IDC_FIND_SKIP_ALL: skipAll = 1; break;
    case IDC_FIND_ALWAYS_SKIP_ALL: skipAll = 1; alwaysSkipAll = 1; break;
    default: return FALSE;
    }
    return TRUE;
}

void DlgFindFolder::OnAnswer(UINT buttonId)
{
    if (TakeAnswer(buttonId))
        EndDialog(IDCANCEL);
}

void DlgFindFolder::OnRelocate()
{
    wchar_t chosen[kMaxPathChars] = {};
    std::wcsncpy(chosen, path.GetString(), kMaxPathChars - 1);
    const BOOL picked = isFile ? BrowseForFile(m_hWnd, 0, chosen)
                               : BrowseForFolder(m_hWnd, chosen, GetLangString(kTextBrowseFolderTitle, L""), 1);
    if (picked)
        path = chosen;
    ::SetDlgItemTextW(m_hWnd, IDC_FIND_PATH, path.GetString());
    // OK is posted, so it takes the path from the edit only after the edit shows it.
    if (picked && (isFile ? FileExists(chosen) : FolderExists(chosen)))
        SimulateButton(m_hWnd, IDOK);
}

void DlgFindFolder::OnHelpButton()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(kHelpIdBase + IDD_FIND_FOLDER, HELP_CONTEXT);
}
