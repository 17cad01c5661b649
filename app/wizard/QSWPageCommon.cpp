#include "app/wizard/QSWPageCommon.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/core/Browse.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/PathServices.h"
#include "platform/core/ShellHelpers.h"
#include "platform/core/TextFormat.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

namespace {

// How many pages were shown in this run: the cancel question waits until the administrator
// has moved past the first one.
int g_activations = 0;

using qx::core::FormatText;

struct LevelRadio {
    int id;
    int kind;   // 0 access, 1 visibility
    BYTE level;
    UINT folderText;
    UINT fileText;
    UINT word;
    UINT icon;   // the level's icon, as the level menus show it; 0 for the default
};

constexpr LevelRadio kLevelRadios[] = {
    {IDC_QSW_VIS_DEFAULT, 1, 0, 42139, 42139, 40100, 0},
    {IDC_QSW_VIS_VISIBLE, 1, 1, 42143, 42144, 40101, IDI_LEVEL_VISIBLE},
    {IDC_QSW_VIS_EMPTY, 1, 2, 42142, 42142, 40102, IDI_LEVEL_EMPTY},
    {IDC_QSW_VIS_HIDDEN, 1, 3, 42140, 42141, 40103, IDI_LEVEL_HIDDEN},
    {IDC_QSW_ACC_DEFAULT, 0, 0, 42147, 42147, 40100, 0},
    {IDC_QSW_ACC_FULL, 0, 1, 42150, 42153, 40104, IDI_LEVEL_FULL_ACCESS},
    {IDC_QSW_ACC_READ_ONLY, 0, 2, 42149, 42152, 40105, IDI_LEVEL_READONLY},
    {IDC_QSW_ACC_NONE, 0, 3, 42148, 42151, 40106, IDI_LEVEL_NO_ACCESS},
};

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

const LevelRadio* FindRadio(int kind, BYTE level)
{
    for (const LevelRadio& radio : kLevelRadios)
        if (radio.kind == kind && radio.level == level)
            return &radio;
    return nullptr;
}

const LevelRadio* FindRadioById(int kind, int id)
{
    for (const LevelRadio& radio : kLevelRadios)
        if (radio.kind == kind && radio.id == id)
            return &radio;
    return nullptr;
}

ProtectionWizardHost* Host()
{
    return GetProtectionWizardHost();
}

void Check(HWND dialog, int id, BOOL on)
{
    ::CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

std::wstring ItemText(HWND dialog, int id)
{
    HWND control = ::GetDlgItem(dialog, id);
    const int length = control ? ::GetWindowTextLengthW(control) : 0;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    if (control)
        ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

void WipeText(std::wstring& text)
{
    ::SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    text.clear();
}

} // namespace

void ResetWizardPageActivations()
{
    g_activations = 0;
}

QSWPageCommon::QSWPageCommon(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId, int bit)
    : CSPropPage(pageBuffer, instance, dialogId, PSP_HASHELP), bit_(bit)
{
}

QSWPageCommon::~QSWPageCommon() = default;

UINT QSWPageCommon::WizardPageFromBit(int bit)
{
    return ::WizardPageFromBit(bit);
}

UINT QSWPageCommon::NextWizardPage(int bit) const
{
    return ::NextWizardPage(GetWizardPageMask(), bit ? bit : bit_);
}

UINT QSWPageCommon::PrevWizardPage(int bit) const
{
    return ::PrevWizardPage(GetWizardPageMask(), bit ? bit : bit_);
}

void QSWPageCommon::SetTitle(const wchar_t* text)
{
    std::wstring shown = FormatText(L"<b>%.255s</b>", text ? text : L"");
    title_.SetHtml(shown.c_str());
}

void QSWPageCommon::SimulateWizardCancel()
{
    WizardState().cancelSimulated = 1;
    SimulateCancel();
}

HWND QSWPageCommon::Owner() const
{
    HWND sheet = GetSheet();
    return sheet ? sheet : GetHwnd();
}

BOOL QSWPageCommon::IsLevelPage() const
{
    return bit_ == kWizardPageVisibility || bit_ == kWizardPageAccess;
}

void QSWPageCommon::SetPromptWithPath(int controlId, UINT stringId)
{
    std::wstring text = FormatText(GetLangString(stringId), WizardState().path);
    ::SetDlgItemTextW(GetHwnd(), controlId, text.c_str());
}

BOOL QSWPageCommon::OnInitDialog()
{
    HWND dialog = GetHwnd();
    title_.Attach(dialog, IDC_WIZ_TITLE);
    switch (bit_) {
    case kWizardPagePath:
        InitObjectPage();
        SetTitle(GetLangString(42126));
        break;
    case kWizardPageKind:
        SetTitle(GetLangString(42131));
        ::SetDlgItemTextW(dialog, IDC_QSW_LOCK, GetLangString(42133));
        ::SetDlgItemTextW(dialog, IDC_QSW_LOCK_NOTE, GetLangString(42134));
        ::SetDlgItemTextW(dialog, IDC_QSW_RESTRICT, GetLangString(42135));
        ::SetDlgItemTextW(dialog, IDC_QSW_RESTRICT_NOTE, GetLangString(42136));
        break;
    case kWizardPageUser:
        SetTitle(GetLangString(42124));
        userList_.Attach(dialog, IDC_QSW_USER_LIST);
        break;
    case kWizardPageVisibility:
        SetTitle(GetLangString(42137));
        InitLevelPage();
        break;
    case kWizardPageAccess:
        SetTitle(GetLangString(42145));
        InitLevelPage();
        break;
    case kWizardPageSummary:
        SetTitle(GetLangString(42154));
        passwordList_.Attach(dialog, IDC_QSW_PASSWORD_LIST);
        break;
    case kWizardPagePassword:
        InitPasswordPage();
        break;
    case kWizardPageProperties:
        SetTitle(GetLangString(42160));
        InitPropertiesPage();
        break;
    }
    return TRUE;
}

void QSWPageCommon::InitObjectPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    state.item = nullptr;
    state.isFolder = 1;
    pathCombo_.Attach(dialog, IDC_QSW_PATH);
    pathCombo_.SetHistoryKey(L"QSW_SelectFolder", 0x20000000);
    // A path reads left to right in every language; a mirrored box would show it reversed.
    KeepDlgItemLeftToRight(dialog, IDC_QSW_PATH);
    ::SetDlgItemTextW(dialog, IDC_QSW_PATH_LABEL, GetLangString(42128));
    ::SetDlgItemTextW(dialog, IDC_QSW_OBJECT_NOTE, GetLangString(42129));
    ::SetDlgItemTextW(dialog, IDC_QSW_BROWSE_FOLDER, GetLangString(50029));
    ::SetDlgItemTextW(dialog, IDC_QSW_BROWSE_FILE, GetLangString(50030));
}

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

void QSWPageCommon::InitPasswordPage()
{
    HWND dialog = GetHwnd();
    PreparePasswordState(WizardState(), Host());
    ::SetDlgItemTextW(dialog, IDC_QSW_PASSWORD_LABEL, GetLangString(40145));
    ::SetDlgItemTextW(dialog, IDC_QSW_CONFIRM_LABEL, GetLangString(40146));
    std::wstring deleteText = GetLangString(42159);
    for (size_t at = deleteText.find(L"\\n"); at != std::wstring::npos; at = deleteText.find(L"\\n"))
        deleteText.replace(at, 2, L"\n");
    ::SetDlgItemTextW(dialog, IDC_QSW_DELETE, deleteText.c_str());
    ::SetDlgItemTextW(dialog, IDC_QSW_SHOW_PASSWORD, GetLangString(40153));
    ::SendDlgItemMessageW(dialog, IDC_QSW_PASSWORD, EM_LIMITTEXT, 64, 0);
    ::SendDlgItemMessageW(dialog, IDC_QSW_CONFIRM, EM_LIMITTEXT, 64, 0);
}

void QSWPageCommon::InitPropertiesPage()
{
    HWND dialog = GetHwnd();
    constexpr struct {
        int id;
        UINT text;
    } kTexts[] = {
        {IDC_QSW_WHO_LABEL, 42162},        {IDC_QSW_LOCAL_USER, 42163},    {IDC_QSW_NETWORK_USER, 42164},
        {IDC_QSW_WHAT_LABEL, 42165},       {IDC_QSW_FULL_ACCESS, 42166},   {IDC_QSW_READ_ONLY, 42167},
        {IDC_QSW_NOTIFY, 42168},           {IDC_QSW_LOCK_ON_CLOSE, 42169}, {IDC_QSW_LOCK_ON_SCREEN_LOCK, 42170},
        {IDC_QSW_CLEAR_HISTORY, 42171},    {IDC_QSW_OPTIONS_GROUP, 50032},
    };
    for (const auto& row : kTexts)
        ::SetDlgItemTextW(dialog, row.id, GetLangString(row.text));
}

int QSWPageCommon::OnSetActive()
{
    ProtectionWizardState& state = WizardState();
    ++g_activations;
    if (!state.sheetInitialised) {
        HWND sheet = GetSheet();
        CenterWindow(sheet, sheet ? ::GetWindow(sheet, GW_OWNER) : nullptr);
        if (HWND cancel = sheet ? ::GetDlgItem(sheet, IDCANCEL) : nullptr)
            ::SetWindowTextW(cancel, GetLangString(50003));
        state.sheetInitialised = 1;
    }
    SetWizButtons(WizardButtons(state.pageMask, bit_));
    switch (bit_) {
    case kWizardPagePath:
        ActivateObjectPage();
        break;
    case kWizardPageKind:
        ActivateMethodPage();
        break;
    case kWizardPageUser:
        ActivateUserPage();
        break;
    case kWizardPageVisibility:
    case kWizardPageAccess:
        ActivateLevelPage();
        break;
    case kWizardPageSummary:
        ActivateWhichPasswordPage();
        break;
    case kWizardPagePassword:
        ActivatePasswordPage();
        break;
    case kWizardPageProperties:
        ActivatePropertiesPage();
        break;
    }
    return 0;
}

void QSWPageCommon::ActivateObjectPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    if (state.path[0]) {
        pathCombo_.SetText(state.path);
    } else if (state.mode != kWizardModeUndecided) {
        if (FolderViewPart* folders = GetFolderViewPart()) {
            const std::wstring selected = folders->GetSelectedPath();
            if (!selected.empty() && selected.size() <= kWizardMaxPath)
                pathCombo_.SetText(selected.c_str());
        }
    }
    if (state.mode == kWizardModeLock) {
        SetTitle(GetLangString(42127));
        ::SetDlgItemTextW(dialog, IDC_QSW_PATH_LABEL, GetLangString(42130));
        ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_BROWSE_FILE), SW_HIDE);
    }
}

void QSWPageCommon::ActivateMethodPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    if (!state.isFolder) {
        Check(dialog, IDC_QSW_RESTRICT, TRUE);
        Check(dialog, IDC_QSW_LOCK, FALSE);
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_LOCK), FALSE);
        ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_LOCK_NOTE), SW_SHOW);
    } else {
        if (state.mode == kWizardModeUndecided)
            state.mode = DefaultWizardMode(state.record);
        ::EnableWindow(::GetDlgItem(dialog, IDC_QSW_LOCK), TRUE);
        ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_LOCK_NOTE), SW_HIDE);
        Check(dialog, IDC_QSW_LOCK, state.mode == kWizardModeLock);
        Check(dialog, IDC_QSW_RESTRICT, state.mode != kWizardModeLock);
    }
    SetPromptWithPath(IDC_QSW_METHOD_PROMPT, 42132);
}

void QSWPageCommon::ActivateUserPage()
{
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    SetPromptWithPath(IDC_WIZ_PROMPT, 42125);
    userList_.ResetContent();
    if (!host)
        return;
    int selected = -1;
    int currentRow = 0;
    for (WORD id : host->GetUserIds()) {
        std::wstring text = host->GetUserDisplayName(id);
        BYTE access = 0;
        BYTE visibility = 0;
        if (state.record)
            state.record->GetLevels(id, &access, &visibility);
        if (access || visibility) {
            wchar_t levels[256] = {};
            AttrItemData::FormatLevels(levels, std::size(levels), id == 0, access, visibility);
            text = FormatText(L"%.200s: ", text.c_str()) + levels;
            if (text.size() > 255)
                text.resize(255);
        }
        const int row = userList_.AddString(text.c_str(), id);
        if (state.user >= 0 && id == state.user)
            selected = row;
        if (id == host->GetCurrentUser())
            currentRow = row;
    }
    if (selected < 0) {
        selected = currentRow;
        state.user = 0;
    }
    userList_.SetCurSel(selected);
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

void QSWPageCommon::ActivateWhichPasswordPage()
{
    ProtectionWizardState& state = WizardState();
    SetPromptWithPath(IDC_WIZ_PROMPT, 42155);
    if (state.passwordIndex < 0)
        state.passwordIndex = 0;
    passwordList_.ResetContent();
    const FolderPasswordList* list = state.record ? state.record->passwords.get() : nullptr;
    const UINT count = list ? list->GetCount() : 0;
    for (UINT i = 0; i < count; ++i) {
        const DWORD flags = const_cast<FolderPasswordList*>(list)->GetEntry(i).GetFlags();
        const bool local = (flags & FolderPasswordEntry::kAnyLocalUser) != 0;
        const bool network = (flags & FolderPasswordEntry::kAnyNetworkUser) != 0;
        const UINT who = local && network ? 40115 : (network ? 40114 : 40113);
        const UINT what = (flags & FolderPasswordEntry::kReadOnly) ? 40117 : 40116;
        passwordList_.AddString(FormatText(L"%u. %s, %s", i + 1, GetLangString(who), GetLangString(what)).c_str(), i);
    }
    passwordList_.AddString(GetLangString(40120), count);
    passwordList_.SetCurSel(state.passwordIndex > static_cast<int>(count) ? static_cast<int>(count)
                                                                           : state.passwordIndex);
}

void QSWPageCommon::ActivatePasswordPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    if (state.passwordIndex < 0)
        state.passwordIndex = 0;
    SetPromptWithPath(IDC_WIZ_PROMPT, 42158);
    ::SetDlgItemTextW(dialog, IDC_QSW_PASSWORD, state.password);
    ::SetDlgItemTextW(dialog, IDC_QSW_CONFIRM, state.password);
    SetTitle(GetLangString(state.adding ? 42156 : 42157));
    ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_DELETE), state.adding ? SW_HIDE : SW_SHOW);
}

void QSWPageCommon::ActivatePropertiesPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    if (state.passwordIndex < 0)
        state.passwordIndex = 0;
    SetPromptWithPath(IDC_WIZ_PROMPT, 42161);
    const PasswordPropertyControls controls =
        PropertyControlsFromFlags(state.passwordFlags, IsNetworkPath(state.path), host && host->IsGpoMode());
    Check(dialog, IDC_QSW_LOCAL_USER, controls.localUser);
    Check(dialog, IDC_QSW_NETWORK_USER, controls.networkUser);
    Check(dialog, IDC_QSW_FULL_ACCESS, !controls.readOnly);
    Check(dialog, IDC_QSW_READ_ONLY, controls.readOnly);
    Check(dialog, IDC_QSW_LOCK_ON_CLOSE, controls.lockOnClose);
    Check(dialog, IDC_QSW_NOTIFY, controls.notify);
    Check(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK, controls.lockOnScreenLock);
    Check(dialog, IDC_QSW_CLEAR_HISTORY, controls.clearHistory);
}

void QSWPageCommon::ShowPasswordsClear(BOOL clear)
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    HWND edits[] = {::GetDlgItem(dialog, IDC_QSW_PASSWORD), ::GetDlgItem(dialog, IDC_QSW_CONFIRM)};
    if (clear && !state.passwordChar)
        state.passwordChar = static_cast<int>(::SendMessageW(edits[0], EM_GETPASSWORDCHAR, 0, 0));
    const WPARAM shown = clear ? 0 : static_cast<WPARAM>(state.passwordChar ? state.passwordChar : L'*');
    for (HWND edit : edits) {
        ::SendMessageW(edit, EM_SETPASSWORDCHAR, shown, 0);
        ::InvalidateRect(edit, nullptr, TRUE);
    }
}

void QSWPageCommon::Browse(BOOL forFolder)
{
    wchar_t path[MAX_PATH] = {};
    std::wstring typed = pathCombo_.GetText();
    if (typed.size() <= kWizardMaxPath)
        std::wcscpy(path, typed.c_str());
    BOOL chosen = FALSE;
    if (forFolder) {
        chosen = BrowseForFolder(Owner(), path, nullptr, 1);
    } else {
        wchar_t folder[MAX_PATH] = {};
        if (IsFileExists(path)) {
            std::wcscpy(folder, path);
            if (wchar_t* name = const_cast<wchar_t*>(FindFileName(folder)))
                *name = 0;
        }
        chosen = BrowseForFile(Owner(), 0, path, folder[0] ? folder : nullptr);
    }
    if (chosen && path[0]) {
        pathCombo_.SetText(path);
        SimulateNext();
    }
}

BOOL QSWPageCommon::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    HWND dialog = GetHwnd();
    switch (bit_) {
    case kWizardPagePath:
        if (id == IDC_QSW_BROWSE_FOLDER || id == IDC_QSW_BROWSE_FILE) {
            Browse(id == IDC_QSW_BROWSE_FOLDER);
            return TRUE;
        }
        break;
    case kWizardPageVisibility:
    case kWizardPageAccess:
        if (FindRadioById(bit_ == kWizardPageVisibility ? 1 : 0, id)) {
            ShowLevelDescription(id);
            return TRUE;
        }
        break;
    case kWizardPagePassword:
        if (id == IDC_QSW_SHOW_PASSWORD) {
            ShowPasswordsClear(IsDlgItemChecked(dialog, IDC_QSW_SHOW_PASSWORD));
            return TRUE;
        }
        if (id == IDC_QSW_DELETE) {
            if (Msg(Owner(), MB_YESNO | MB_ICONQUESTION, 42179) == IDYES) {
                WizardState().deleteRequest = 1;
                SimulateWizardCancel();
            }
            return TRUE;
        }
        break;
    case kWizardPageProperties:
        // One of the two user boxes stays ticked.
        if (id == IDC_QSW_LOCAL_USER && !IsDlgItemChecked(dialog, IDC_QSW_LOCAL_USER))
            Check(dialog, IDC_QSW_NETWORK_USER, TRUE);
        else if (id == IDC_QSW_NETWORK_USER && !IsDlgItemChecked(dialog, IDC_QSW_NETWORK_USER))
            Check(dialog, IDC_QSW_LOCAL_USER, TRUE);
        else
            break;
        return TRUE;
    }
    return FALSE;
}

BOOL QSWPageCommon::OnHelp(NMHDR*)
{
    if (CAdminApp* app = GetAdminApp())
        app->WinHelp(GetDialogId(), HELP_CONTEXT);
    return TRUE;
}

BOOL QSWPageCommon::OnQueryCancel()
{
    ProtectionWizardState& state = WizardState();
    if (state.cancelSimulated)
        return TRUE;
    if (g_activations > 1 && Msg(Owner(), MB_YESNO | MB_ICONQUESTION, 42181) != IDYES)
        return FALSE;
    state.mode = kWizardModeUndecided;
    return TRUE;
}

LRESULT QSWPageCommon::OnWizBack()
{
    return static_cast<LRESULT>(BackTarget(GetWizardPageMask(), bit_));
}

BOOL QSWPageCommon::Leave(LRESULT* jump)
{
    switch (bit_) {
    case kWizardPagePath:
        return LeaveObjectPage();
    case kWizardPageKind:
        return LeaveMethodPage(jump);
    case kWizardPageUser:
        return LeaveUserPage();
    case kWizardPageVisibility:
    case kWizardPageAccess:
        return LeaveLevelPage();
    case kWizardPageSummary:
        return LeaveWhichPasswordPage();
    case kWizardPagePassword:
        return LeavePasswordPage();
    case kWizardPageProperties:
        return LeavePropertiesPage();
    }
    return TRUE;
}

LRESULT QSWPageCommon::OnWizNext()
{
    LRESULT jump = 0;
    if (!Leave(&jump))
        return -1;
    if (bit_ == kWizardPageAccess) {
        // The levels are chosen: the password pages that may follow in the mask are not shown.
        SimulateWizardCancel();
        return -1;
    }
    return jump ? jump : static_cast<LRESULT>(NextWizardPage(0));
}

BOOL QSWPageCommon::OnWizFinish()
{
    LRESULT jump = 0;
    if (!Leave(&jump))
        return FALSE;
    if (bit_ == kWizardPageAccess) {
        SimulateWizardCancel();
        return FALSE;
    }
    return TRUE;
}

BOOL QSWPageCommon::LeaveObjectPage()
{
    CSWaitCursor wait;
    HWND owner = Owner();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    if (!host)
        return FALSE;
    const BOOL gpo = host->IsGpoMode();

    std::wstring typed = pathCombo_.GetText();
    if (typed.empty()) {
        Msg(owner, MB_ICONINFORMATION, 42175);
        return FALSE;
    }
    if (typed.size() > kWizardMaxPath) {
        Msg(owner, MB_ICONINFORMATION, qx::core::kMsgPathTooLong);
        return FALSE;
    }
    wchar_t path[MAX_PATH] = {};
    std::wcscpy(path, typed.c_str());
    if (!gpo)
        ResolveNetDrivePath(path);

    HTREEITEM item = host->FindItem(path, !gpo);
    int isFile = 0;
    int isFolder = 0;
    if (!gpo) {
        isFile = IsFileExists(path);
        isFolder = IsFolderExists(path);
    } else if (FolderItemData* found = item ? host->GetItemData(item) : nullptr) {
        isFile = found->IsFile();
        isFolder = !isFile;
    }

    bool needItem = false;
    if (state.mode == kWizardModeLock) {
        if (isFile) {
            MsgFmt(owner, MB_ICONINFORMATION, 42172, path);
            return FALSE;
        }
        if (!isFolder && !item) {
            int asFolder = 1;
            if (!DoAddPath(owner, path, 1, 1, &asFolder))
                return FALSE;
        }
        isFolder = 1;
        needItem = !item;
    } else if (isFile || isFolder) {
        needItem = !item;
    } else {
        isFolder = LocateFileExt(path) == nullptr;
        if (!item) {
            if (!DoAddPath(owner, path, 1, IsDrivePath(path), &isFolder))
                return FALSE;
            needItem = true;
        }
    }

    size_t length = std::wcslen(path);
    if (length > 0 && IsSep(path[length - 1]))
        path[length - 1] = 0;

    if (needItem) {
        item = host->InsertItem(path, isFolder);
        if (item)
            host->MarkModified();
    }
    if (!item) {
        item = host->FindItem(path, FALSE);
        if (!item && !isFolder) {
            host->AddFiles(path);
            item = host->FindItem(path, TRUE);
        }
    }
    if (!item) {
        MsgFmt(owner, MB_ICONINFORMATION, 42174, path);
        return FALSE;
    }

    FolderItemData* record = host->GetItemData(item);
    if (state.mode == kWizardModeRestrict && !host->CanRestrict(item, record))
        return FALSE;
    if (state.mode == kWizardModeLock) {
        if (record && record->HasPasswords()) {
            Msg(owner, MB_ICONINFORMATION, 42173);
            return FALSE;
        }
        if (!host->CanSetPasswords(item, record))
            return FALSE;
    }
    state.item = item;
    state.record = record;
    state.isFolder = record ? !record->IsFile() : isFolder;
    std::wcscpy(state.path, path);
    if (state.mode == kWizardModeLock && record)
        PreparePasswordState(state, host);
    host->SelectItem(item);
    pathCombo_.Commit();
    return TRUE;
}

BOOL QSWPageCommon::LeaveMethodPage(LRESULT* jump)
{
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    if (!host)
        return FALSE;
    state.mode = IsDlgItemChecked(GetHwnd(), IDC_QSW_LOCK) ? kWizardModeLock : kWizardModeRestrict;
    if (state.mode == kWizardModeRestrict)
        return host->CanRestrict(state.item, state.record);
    if (!host->CanSetPasswords(state.item, state.record))
        return FALSE;
    PreparePasswordState(state, host);
    host->PumpIdle();
    // The user and level pages belong to the restriction.
    *jump = static_cast<LRESULT>(NextWizardPage(kWizardPageAccess));
    return TRUE;
}

BOOL QSWPageCommon::LeaveUserPage()
{
    const int row = userList_.GetCurSel();
    if (row >= 0)
        WizardState().user = static_cast<int>(userList_.GetItemData(row));
    return TRUE;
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

BOOL QSWPageCommon::LeaveWhichPasswordPage()
{
    ProtectionWizardState& state = WizardState();
    const int row = passwordList_.GetCurSel();
    FolderPasswordList* list = state.record ? state.record->passwords.get() : nullptr;
    const int count = list ? static_cast<int>(list->GetCount()) : 0;
    state.passwordIndex = row < 0 ? count : row;
    if (!TakePasswordEntry(state)) {
        state.passwordFlags = 0;
        state.adding = 1;
    }
    return TRUE;
}

BOOL QSWPageCommon::LeavePasswordPage()
{
    HWND dialog = GetHwnd();
    HWND owner = Owner();
    ProtectionWizardState& state = WizardState();
    std::wstring typed = ItemText(dialog, IDC_QSW_PASSWORD);
    std::wstring confirm = ItemText(dialog, IDC_QSW_CONFIRM);
    PasswordCheck check = CheckPassword(state, typed.c_str(), confirm.c_str(), FALSE);
    if (check == PasswordCheck::HashMismatch &&
        Msg(owner, MB_YESNO | MB_ICONEXCLAMATION, 42177) == IDYES)
        check = CheckPassword(state, typed.c_str(), confirm.c_str(), TRUE);
    switch (check) {
    case PasswordCheck::Ok:
        break;
    case PasswordCheck::Empty:
        Msg(owner, MB_ICONEXCLAMATION, 42176);
        break;
    case PasswordCheck::LengthsDiffer:
    case PasswordCheck::TextsDiffer:
        Msg(owner, MB_ICONEXCLAMATION, 40195);
        break;
    case PasswordCheck::TooLong:
        MsgFmt(owner, MB_ICONEXCLAMATION, 40194, kWizardMaxPassword);
        break;
    case PasswordCheck::HashMismatch:
        break;
    case PasswordCheck::Duplicate:
        Msg(owner, MB_ICONEXCLAMATION, 42178);
        break;
    }
    if (check == PasswordCheck::Ok) {
        state.WipePassword();
        std::wcscpy(state.password, typed.c_str());
    }
    WipeText(typed);
    WipeText(confirm);
    if (check != PasswordCheck::Ok) {
        ::SetFocus(::GetDlgItem(dialog, IDC_QSW_PASSWORD));
        return FALSE;
    }
    return TRUE;
}

BOOL QSWPageCommon::LeavePropertiesPage()
{
    HWND dialog = GetHwnd();
    HWND owner = Owner();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    PasswordPropertyControls controls;
    controls.localUser = IsDlgItemChecked(dialog, IDC_QSW_LOCAL_USER);
    controls.networkUser = IsDlgItemChecked(dialog, IDC_QSW_NETWORK_USER);
    controls.readOnly = IsDlgItemChecked(dialog, IDC_QSW_READ_ONLY);
    controls.lockOnClose = IsDlgItemChecked(dialog, IDC_QSW_LOCK_ON_CLOSE);
    controls.notify = IsDlgItemChecked(dialog, IDC_QSW_NOTIFY);
    controls.lockOnScreenLock = IsDlgItemChecked(dialog, IDC_QSW_LOCK_ON_SCREEN_LOCK);
    controls.clearHistory = IsDlgItemChecked(dialog, IDC_QSW_CLEAR_HISTORY);
    if (!controls.localUser && !controls.networkUser) {
        Msg(owner, MB_ICONEXCLAMATION, 42180);
        ::SetFocus(::GetDlgItem(dialog, IDC_QSW_LOCAL_USER));
        return FALSE;
    }
    const BOOL gpo = host && host->IsGpoMode();
    if (controls.networkUser && (gpo || IsNetworkPath(state.path))) {
        MsgExFmtLink(gpo ? L"qx-shared-folder-no-gpo" : L"qx-shared-folder-pw", owner, 0x20000030, nullptr,
                     gpo ? 42183 : 42182);
        Check(dialog, IDC_QSW_NETWORK_USER, FALSE);
        if (!controls.localUser)
            Check(dialog, IDC_QSW_LOCAL_USER, TRUE);
        ::SetFocus(::GetDlgItem(dialog, IDC_QSW_NETWORK_USER));
        return FALSE;
    }
    state.passwordFlags = PropertyFlagsFromControls(controls, state.passwordFlags);
    if (host)
        host->PumpIdle();
    return TRUE;
}
