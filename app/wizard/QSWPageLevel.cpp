// QSWPageCommon: the two level pages, visibility and access.
#include "app/wizard/QSWPageCommon.h"

#include <algorithm>
#include <string>

#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/QSWLevelRadios.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

namespace {

using qx::core::FormatText;

// The level pages' prompts, with and without the user they are for.
constexpr UINT kTextVisibilityPrompt = 43002;
constexpr UINT kTextVisibilityForUserPrompt = 43003;
constexpr UINT kTextAccessPrompt = 43004;
constexpr UINT kTextAccessForUserPrompt = 43005;

constexpr int kLevelIconSize = 16;

// The icon column, in dialog units: where the templates put the empty level's icon, right of the
// radio buttons and left of the description.
constexpr int kLevelIconColumn = 104;

int LevelIconLeft(HWND dialog)
{
    RECT column{kLevelIconColumn, 0, kLevelIconColumn, 0};
    ::MapDialogRect(dialog, &column);
    return column.left;
}

// Shows the radio button's level icon beside it, centred on its line; the button ends before it.
void ShowLevelIcon(HWND dialog, const LevelRadio& radio, int iconLeft)
{
    HWND button = ::GetDlgItem(dialog, radio.id);
    if (!button || !radio.icon)
        return;
    RECT line{};
    ::GetWindowRect(button, &line);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&line), 2);
    const int left = std::min(line.left, line.right);
    const int top = line.top + ((line.bottom - line.top) - kLevelIconSize) / 2;
    ::SetWindowPos(button, nullptr, 0, 0, std::max(0, iconLeft - 2 - left), line.bottom - line.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND icon = radio.id == IDC_QSW_VIS_EMPTY ? ::GetDlgItem(dialog, IDC_QSW_EMPTY_ICON) : nullptr;
    if (!icon)
        icon = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_ICON, iconLeft, top, kLevelIconSize,
                                 kLevelIconSize, dialog, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowPos(icon, nullptr, iconLeft, top, kLevelIconSize, kLevelIconSize, SWP_NOZORDER | SWP_NOACTIVATE);
    auto* image = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(radio.icon),
                                                  IMAGE_ICON, kLevelIconSize, kLevelIconSize, LR_SHARED));
    ::SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(image), 0);
}

} // namespace

void QSWPageCommon::InitLevelPage()
{
    HWND dialog = GetHwnd();
    const int kind = bit_ == kWizardPageVisibility ? 1 : 0;
    ProtectionWizardState& state = WizardState();
    (kind ? state.visibility : state.access) = 0;
    ::SetDlgItemTextW(dialog, IDC_QSW_DESCRIPTION_LABEL, GetLangString(50033));
    const int iconLeft = LevelIconLeft(dialog);
    for (const LevelRadio& radio : kLevelRadios) {
        if (radio.kind != kind)
            continue;
        ::SetDlgItemTextW(dialog, radio.id, GetLangString(radio.word));
        ShowLevelIcon(dialog, radio, iconLeft);
    }
    // The frame only marks the empty level's row; every level has its icon now.
    ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_EMPTY_FRAME), SW_HIDE);
}

void QSWPageCommon::ActivateLevelPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    const int kind = bit_ == kWizardPageVisibility ? 1 : 0;
    if (state.user < 0)
        state.user = 0;
    // One sentence of the table per case, so that each language orders the path, the user and
    // its colon as it writes them.
    std::wstring path = state.path;
    if (path.size() > 511)
        path.resize(511);
    std::wstring prompt;
    if (host && host->GetUserIds().size() > 1)
        prompt = FormatText(GetLangString(kind ? kTextVisibilityForUserPrompt : kTextAccessForUserPrompt), path.c_str(),
                            host->GetUserDisplayName(static_cast<WORD>(state.user)).c_str());
    else
        prompt = FormatText(GetLangString(kind ? kTextVisibilityPrompt : kTextAccessPrompt), path.c_str());
    ::SetDlgItemTextW(dialog, kind ? IDC_QSW_VIS_PROMPT : IDC_QSW_ACC_PROMPT, prompt.c_str());

    BYTE access = 0;
    BYTE visibility = 0;
    if (state.record)
        state.record->GetLevels(static_cast<WORD>(state.user), &access, &visibility);
    BYTE level = kind ? visibility : access;
    if (kind && !state.isFolder) {
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_VIS_EMPTY), FALSE);
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_EMPTY_ICON), FALSE);
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_EMPTY_FRAME), FALSE);
        if (level == 2)
            level = 0;
    }
    const LevelRadio* chosen = FindRadio(kind, level > 3 ? 0 : level);
    for (const LevelRadio& radio : kLevelRadios)
        if (radio.kind == kind)
            Check(dialog, radio.id, &radio == chosen);
    if (chosen)
        ShowLevelDescription(chosen->id);
}

void QSWPageCommon::ShowLevelDescription(int radioId)
{
    const int kind = bit_ == kWizardPageVisibility ? 1 : 0;
    if (const LevelRadio* radio = FindRadioById(kind, radioId))
        ::SetDlgItemTextW(GetHwnd(), IDC_QSW_DESCRIPTION,
                          GetLangString(WizardState().isFolder ? radio->folderText : radio->fileText));
}

BOOL QSWPageCommon::LeaveLevelPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    const int kind = bit_ == kWizardPageVisibility ? 1 : 0;
    BYTE level = 0;
    for (const LevelRadio& radio : kLevelRadios)
        if (radio.kind == kind && IsDlgItemChecked(dialog, radio.id))
            level = radio.level;
    (kind ? state.visibility : state.access) = level;
    return host && host->CanChangeLevel(state.item, static_cast<WORD>(state.user < 0 ? 0 : state.user),
                                        state.record, kind, level);
}
