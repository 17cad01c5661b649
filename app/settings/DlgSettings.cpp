#include "app/settings/DlgSettings.h"

#include "app/settings/SettingsIds.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/WaitCursor.h"
#include "platform/core/CoreControls.h"
#include "platform/core/Options.h"
#include "platform/core/Product.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <string>

namespace {

constexpr UINT kTextCaption = 42217;
constexpr UINT kTextOk = 50002;
constexpr UINT kTextCancel = 50003;
constexpr UINT kTextHelp = 50005;

struct ControlText {
    int control;
    UINT text;
};

constexpr ControlText kControlTexts[] = {
    {IDC_SETTINGS_SPLASH, 42235},
    {IDC_SETTINGS_PROMPT_MISSING, 42236},
    {IDC_SETTINGS_ALWAYS_RESUME, 42237},
    {IDC_SETTINGS_SHORT_NAMES, 42238},
    {IDC_SETTINGS_CHECK_UPDATES, 42240},
    {IDOK, kTextOk},
    {IDCANCEL, kTextCancel},
    {ID_HELP, kTextHelp},
};

} // namespace

BEGIN_MESSAGE_MAP(DlgSettings, CDialog2)
    ON_BN_CLICKED(IDC_SETTINGS_CHECK_UPDATES, &DlgSettings::OnCheckUpdatesClicked)
    ON_COMMAND(ID_HELP, &CDialog2::OnHelpCommand)
END_MESSAGE_MAP()

DlgSettings::DlgSettings(CWnd* parent) : CDialog2(IDD_SETTINGS, parent)
{
}

SettingsValues DlgSettings::GetValues() const
{
    SettingsValues values;
    values.showSplash = showSplash;
    values.alwaysResume = alwaysResume;
    values.promptMissing = promptMissing;
    values.showShortNames = showShortNames;
    values.checkUpdates = checkUpdates;
    values.updateFrequency = updateFrequency;
    return values;
}

void DlgSettings::SetValues(const SettingsValues& values)
{
    showSplash = values.showSplash;
    alwaysResume = values.alwaysResume;
    promptMissing = values.promptMissing;
    showShortNames = values.showShortNames;
    checkUpdates = values.checkUpdates;
    updateFrequency = values.updateFrequency;
}

INT_PTR DlgSettings::DoModal()
{
    // A test answers with the dialog's result; the values it gives are the check boxes in
    // dialog order ("10110" and the frequency index after a comma).
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = std::to_wstring(IDD_SETTINGS);
    if (auto answer = qx::prompt::Ask(question)) {
        const std::wstring& text = answer->text;
        if (answer->result == IDOK && text.size() >= 5) {
            int* boxes[] = {&showSplash, &promptMissing, &alwaysResume, &showShortNames, &checkUpdates};
            for (size_t i = 0; i < 5; ++i)
                *boxes[i] = text[i] == L'1' ? 1 : 0;
            const size_t comma = text.find(L',');
            if (comma != std::wstring::npos)
                updateFrequency = _wtoi(text.c_str() + comma + 1);
        }
        return answer->result;
    }
    return CDialog2::DoModal();
}

void DlgSettings::DoDataExchange(CDataExchange* pDX)
{
    CDialog2::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SETTINGS_SPLASH, showSplash);
    DDX_Check(pDX, IDC_SETTINGS_ALWAYS_RESUME, alwaysResume);
    DDX_Check(pDX, IDC_SETTINGS_PROMPT_MISSING, promptMissing);
    DDX_Check(pDX, IDC_SETTINGS_SHORT_NAMES, showShortNames);
    DDX_Check(pDX, IDC_SETTINGS_CHECK_UPDATES, checkUpdates);
    DDX_CBIndex(pDX, IDC_SETTINGS_FREQUENCY, updateFrequency);
    if (pDX->m_bSaveAndValidate)
        return;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SETTINGS_FREQUENCY), checkUpdates != 0);
    // The prompt can be switched on again here, never off.
    if (promptMissing)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SETTINGS_PROMPT_MISSING), FALSE);
}

BOOL DlgSettings::OnInitDialog()
{
    CDialog2::OnInitDialog();
    icon.Init(m_hWnd, 1);
    ::SetWindowTextW(m_hWnd, GetLangString(kTextCaption));
    for (const ControlText& entry : kControlTexts)
        ::SetDlgItemTextW(m_hWnd, entry.control, GetLangString(entry.text));
    // The core fills the list; the index the data exchange chose stays selected.
    CSComboList list;
    list.Attach(::GetDlgItem(m_hWnd, IDC_SETTINGS_FREQUENCY));
    PopulateFreqList(list);
    if (list.GetCurSel() < 0 && updateFrequency >= 0 && updateFrequency < list.GetCount())
        list.SetCurSel(updateFrequency);
    list.Detach();
    return TRUE;
}

void DlgSettings::OnCheckUpdatesClicked()
{
    const BOOL on = ::IsDlgButtonChecked(m_hWnd, IDC_SETTINGS_CHECK_UPDATES) == BST_CHECKED;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SETTINGS_FREQUENCY), on);
}

BOOL RunSettingsCommand(CWnd* parent, CSOpts& consoleOptions, void (*layout)())
{
    int checkUpdates = 0;
    int frequency = 2;
    GetCheck4UpdatesSettings(&checkUpdates, &frequency);
    DlgSettings dialog(parent);
    dialog.SetValues(SettingsFromOptions(consoleOptions, checkUpdates, frequency));
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CWaitCursor wait;
    const SettingsValues values = dialog.GetValues();
    ApplySettingsToOptions(values, consoleOptions);
    SetCheck4UpdatesSettings(values.checkUpdates, values.updateFrequency);
    if (layout)
        layout();
    return TRUE;
}
