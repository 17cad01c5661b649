#include "app/wizard/ProtectionWizardModel.h"

#include <prsht.h>

#include <cwchar>
#include <vector>

#include "app/frame/PaneViews.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "platform/core/Crypto.h"
#include "platform/core/LegacyPassword.h"
#include "platform/core/Options.h"

namespace {

struct PageRow {
    int bit;
    UINT dialog;
};

// The pages in the order they follow one another.
constexpr PageRow kPages[] = {
    {kWizardPagePath, 524},       {kWizardPageKind, 532},     {kWizardPageUser, 540},
    {kWizardPageVisibility, 525}, {kWizardPageAccess, 526},   {kWizardPageSummary, 539},
    {kWizardPagePassword, 537},   {kWizardPageProperties, 538},
};

struct OptionFlag {
    DWORD option;
    DWORD flag;
};

// The console options that hold the defaults of a new password, with the flag each gives.
constexpr OptionFlag kPasswordDefaults[] = {
    {kAppOptPwNoNotify, FolderPasswordEntry::kNoNotification},
    {kAppOptPwLockOnClose, FolderPasswordEntry::kRelockOnExplorerClose},
    {kAppOptPwLockOnScreenLock, FolderPasswordEntry::kRelockOnScreenLock},
    {kAppOptPwClearHistory, FolderPasswordEntry::kClearExplorerHistory},
};

UINT LegacyLockOf(const wchar_t* text)
{
    return DlgPW::Encode_New(text, DlgPW::kProductSeed, DlgPW::kProductSeed);
}

bool HashIsZero(const BYTE* hash)
{
    for (size_t i = 0; i < FolderPasswordEntry::kHashSize; ++i)
        if (hash[i] != 0)
            return false;
    return true;
}

} // namespace

void ProtectionWizardState::WipePassword()
{
    ::SecureZeroMemory(password, sizeof password);
}

ProtectionWizardState& WizardState()
{
    static ProtectionWizardState state;
    return state;
}

int GetWizardPageMask()
{
    return WizardState().pageMask;
}

void SetWizardPageMask(int mask)
{
    WizardState().pageMask = mask;
}

UINT WizardPageFromBit(int bit)
{
    for (const PageRow& row : kPages)
        if (row.bit == bit)
            return row.dialog;
    return 0;
}

int WizardBitFromPage(UINT dialogId)
{
    for (const PageRow& row : kPages)
        if (row.dialog == dialogId)
            return row.bit;
    return 0;
}

UINT NextWizardPage(int mask, int bit)
{
    for (int next = bit << 1; next != 0 && next <= kWizardPageProperties; next <<= 1)
        if (mask & next)
            return WizardPageFromBit(next);
    return 0;
}

UINT PrevWizardPage(int mask, int bit)
{
    for (int prev = bit >> 1; prev != 0; prev >>= 1)
        if (mask & prev)
            return WizardPageFromBit(prev);
    return 0;
}

UINT BackTarget(int mask, int bit)
{
    const UINT prev = PrevWizardPage(mask, bit);
    if ((bit == kWizardPageSummary || bit == kWizardPagePassword) && prev == WizardPageFromBit(kWizardPageAccess) &&
        (mask & kWizardPageKind))
        return WizardPageFromBit(kWizardPageKind);
    return prev;
}

DWORD WizardButtons(int mask, int bit)
{
    DWORD buttons = PrevWizardPage(mask, bit) ? PSWIZB_BACK : 0;
    buttons |= NextWizardPage(mask, bit) ? PSWIZB_NEXT : PSWIZB_FINISH;
    return buttons;
}

BOOL NormaliseWizardStart(const WizardStartInput& input, ProtectionWizardState& state, ProtectionWizardHost* host)
{
    int mask = input.mask;
    if ((mask & kWizardPageUser) && input.userCount <= 1)
        mask &= ~kWizardPageUser;

    state.sheetInitialised = 0;
    state.cancelSimulated = 0;
    state.item = input.item;
    state.record = nullptr;
    state.isFolder = 1;
    state.path[0] = 0;
    if (input.path) {
        if (std::wcslen(input.path) > kWizardMaxPath)
            return FALSE;
        std::wcscpy(state.path, input.path);
        mask |= kWizardPagePath;
    } else if (input.item && !input.itemPath.empty()) {
        if (input.itemPath.size() > kWizardMaxPath)
            return FALSE;
        std::wcscpy(state.path, input.itemPath.c_str());
        state.record = input.record;
        state.isFolder = input.isFolder;
        mask &= ~kWizardPagePath;
    } else {
        mask |= kWizardPagePath;
    }
    if (!input.path && !(state.record && state.record->HasPasswords()))
        mask &= ~kWizardPageSummary;

    state.deleteRequest = 0;
    state.WipePassword();
    state.passwordFlags = FolderPasswordEntry::kAnyLocalUser;
    state.passwordIndex = input.value;
    state.user = input.value;
    // A password index from a link or a caller must name an entry or the one to be added.
    if (state.record && (mask & (kWizardPagePassword | kWizardPageProperties | kWizardPageSummary))) {
        const int count = state.record->passwords ? static_cast<int>(state.record->passwords->GetCount()) : 0;
        if (state.passwordIndex > count)
            state.passwordIndex = count;
    }

    state.pageMask = mask;
    const bool passwordPages = (mask & (kWizardPagePassword | kWizardPageProperties)) != 0;
    const bool levelPages = (mask & (kWizardPageVisibility | kWizardPageAccess)) != 0;
    if (passwordPages && !levelPages) {
        state.mode = kWizardModeLock;
        if (state.record)
            PreparePasswordState(state, host);
    } else if (levelPages && !passwordPages) {
        state.mode = kWizardModeRestrict;
    } else {
        state.mode = kWizardModeUndecided;
    }
    return TRUE;
}

BOOL TakePasswordEntry(ProtectionWizardState& state)
{
    FolderPasswordList* list = state.record ? state.record->passwords.get() : nullptr;
    state.WipePassword();
    if (!list || state.passwordIndex < 0 || static_cast<UINT>(state.passwordIndex) >= list->GetCount())
        return FALSE;
    const FolderPasswordEntry& entry = list->GetEntry(static_cast<UINT>(state.passwordIndex));
    std::wcsncpy(state.password, entry.GetText(), kWizardMaxPassword);
    state.password[kWizardMaxPassword] = 0;
    state.passwordFlags = entry.GetFlags();
    state.adding = 0;
    return TRUE;
}

void PreparePasswordState(ProtectionWizardState& state, ProtectionWizardHost* host)
{
    if (!TakePasswordEntry(state)) {
        state.adding = 1;
        state.passwordFlags = FolderPasswordEntry::kAnyLocalUser;
        for (const OptionFlag& row : kPasswordDefaults)
            if (host && host->IsConsoleOptionOn(row.option))
                state.passwordFlags |= row.flag;
    }
    state.deleteRequest = 0;
}

PasswordCheck CheckPassword(const ProtectionWizardState& state, const wchar_t* typed, const wchar_t* confirm,
                            BOOL hashMismatchConfirmed)
{
    const size_t typedLength = std::wcslen(typed);
    const size_t confirmLength = std::wcslen(confirm);
    if (typedLength == 0)
        return PasswordCheck::Empty;
    if (typedLength != confirmLength)
        return PasswordCheck::LengthsDiffer;
    if (typedLength > static_cast<size_t>(kWizardMaxPassword))
        return PasswordCheck::TooLong;
    if (std::wcscmp(typed, confirm) != 0)
        return PasswordCheck::TextsDiffer;

    FolderPasswordList* list = state.record ? state.record->passwords.get() : nullptr;
    if (!list)
        return PasswordCheck::Ok;
    const UINT count = list->GetCount();
    if (state.passwordIndex >= 0 && static_cast<UINT>(state.passwordIndex) < count && !hashMismatchConfirmed) {
        const FolderPasswordEntry& entry = list->GetEntry(static_cast<UINT>(state.passwordIndex));
        if (entry.GetText()[0] == 0 && !HashIsZero(entry.GetHash())) {
            BYTE hash[FolderPasswordEntry::kHashSize] = {};
            if (!CalcFolderPWHash(hash, typed) || std::memcmp(hash, entry.GetHash(), sizeof hash) != 0) {
                ::SecureZeroMemory(hash, sizeof hash);
                return PasswordCheck::HashMismatch;
            }
            ::SecureZeroMemory(hash, sizeof hash);
        }
    }
    for (UINT i = 0; i < count; ++i)
        if (static_cast<int>(i) != state.passwordIndex && std::wcscmp(list->GetEntry(i).GetText(), typed) == 0)
            return PasswordCheck::Duplicate;
    return PasswordCheck::Ok;
}

PasswordPropertyControls PropertyControlsFromFlags(DWORD flags, BOOL networkPath, BOOL gpoMode)
{
    PasswordPropertyControls controls;
    controls.localUser = (flags & FolderPasswordEntry::kAnyLocalUser) || !(flags & FolderPasswordEntry::kAnyNetworkUser);
    controls.networkUser = (flags & FolderPasswordEntry::kAnyNetworkUser) && !networkPath && !gpoMode;
    controls.readOnly = (flags & FolderPasswordEntry::kReadOnly) != 0;
    controls.lockOnClose = (flags & FolderPasswordEntry::kRelockOnExplorerClose) != 0;
    controls.notify = !(flags & FolderPasswordEntry::kNoNotification);
    controls.lockOnScreenLock = (flags & FolderPasswordEntry::kRelockOnScreenLock) != 0;
    controls.clearHistory = (flags & FolderPasswordEntry::kClearExplorerHistory) != 0;
    return controls;
}

DWORD PropertyFlagsFromControls(const PasswordPropertyControls& controls, DWORD oldFlags)
{
    constexpr DWORD kPageFlags = FolderPasswordEntry::kAnyLocalUser | FolderPasswordEntry::kAnyNetworkUser |
                                 FolderPasswordEntry::kReadOnly | FolderPasswordEntry::kNoNotification |
                                 FolderPasswordEntry::kRelockOnExplorerClose |
                                 FolderPasswordEntry::kRelockOnScreenLock |
                                 FolderPasswordEntry::kClearExplorerHistory;
    DWORD flags = oldFlags & ~kPageFlags;
    if (controls.localUser)
        flags |= FolderPasswordEntry::kAnyLocalUser;
    if (controls.networkUser)
        flags |= FolderPasswordEntry::kAnyNetworkUser;
    if (controls.readOnly)
        flags |= FolderPasswordEntry::kReadOnly;
    if (controls.lockOnClose)
        flags |= FolderPasswordEntry::kRelockOnExplorerClose;
    if (!controls.notify)
        flags |= FolderPasswordEntry::kNoNotification;
    if (controls.lockOnScreenLock)
        flags |= FolderPasswordEntry::kRelockOnScreenLock;
    if (controls.clearHistory)
        flags |= FolderPasswordEntry::kClearExplorerHistory;
    return flags;
}

int DefaultWizardMode(const FolderItemData* record)
{
    if (!record || record->HasPasswords() || record->IsUnrestricted())
        return kWizardModeLock;
    return kWizardModeRestrict;
}

namespace {

int ApplyDelete(ProtectionWizardState& state)
{
    FolderItemData* record = state.record;
    FolderPasswordList* list = record->passwords.get();
    if (list && state.passwordIndex >= 0 && static_cast<UINT>(state.passwordIndex) < list->GetCount()) {
        list->RemoveEntry(static_cast<UINT>(state.passwordIndex));
        if (list->GetCount() == 0) {
            record->ClearPasswords();
        } else if (state.passwordIndex == 0) {
            // Only a first entry whose text is known can give the legacy lock; one known by its
            // hash alone would give the value of an empty text.
            const wchar_t* first = list->GetEntry(0).GetText();
            record->legacyLock = first[0] ? LegacyLockOf(first) : 0;
        }
    }
    return 1;
}

void ApplyLock(ProtectionWizardState& state, ProtectionWizardHost* host)
{
    FolderItemData* record = state.record;
    record->ResetLevels();
    host->SetLockedLevels(record);
    if (!record->passwords)
        record->passwords = std::make_unique<FolderPasswordList>();
    const UINT count = record->passwords->GetCount();
    UINT index = state.passwordIndex < 0 ? 0 : static_cast<UINT>(state.passwordIndex);
    if (index > count)
        index = count;
    const wchar_t* text = state.password;
    FolderPasswordEntry kept;
    if (index < count && !(state.pageMask & kWizardPagePassword)) {
        // Only the properties were edited: the password stays as stored, whole, and with its
        // hash. Storing the wizard's copy would cut a longer text to 32 characters and give a
        // password known only by its hash the hash of an empty text.
        kept = record->passwords->GetEntry(index);
        record->passwords->SetEntryWithHash(index, state.passwordFlags, kept.GetHash(), kept.GetText());
        text = kept.GetText();
    } else {
        record->passwords->SetEntry(index, state.password, state.passwordFlags);
    }
    for (const OptionFlag& row : kPasswordDefaults)
        host->SetConsoleOption(row.option, (state.passwordFlags & row.flag) != 0);
    if (index == 0 && text[0])
        record->legacyLock = LegacyLockOf(text);
}

void ApplyRestrict(ProtectionWizardState& state, ProtectionWizardHost* host)
{
    FolderItemData* record = state.record;
    const WORD user = static_cast<WORD>(state.user < 0 ? 0 : state.user);
    // The restriction applies whole or not at all: the record's levels (and its old-form lock)
    // and its passwords are kept aside, and put back when either level is refused, so the folder
    // never keeps the new visibility without the access, nor loses its passwords for nothing.
    std::vector<BYTE> levels(record->SaveToBuffer(nullptr));
    record->SaveToBuffer(levels.data());
    std::unique_ptr<FolderPasswordList> passwords = std::move(record->passwords);
    record->legacyLock = 0;
    BOOL stored = host->ChangeLevel(state.item, user, record, 1, state.visibility);
    if (stored)
        stored = host->ChangeLevel(state.item, user, record, 0, state.access);
    if (!stored) {
        record->LoadFromBuffer(levels.data());
        record->passwords = std::move(passwords);
    }
}

} // namespace

int ApplyWizardResult(ProtectionWizardState& state, INT_PTR sheetResult, ProtectionWizardHost* host)
{
    // The restriction path and the delete button end the sheet through a simulated cancel, which
    // keeps the mode; a real cancel has set it to undecided.
    int result = sheetResult > 0 || (sheetResult == 0 && state.mode != kWizardModeUndecided) ? 1 : 0;
    if (state.deleteRequest && state.record) {
        result = ApplyDelete(state);
    } else if (result && state.record && state.mode != kWizardModeUndecided) {
        if (state.mode == kWizardModeLock)
            ApplyLock(state, host);
        else
            ApplyRestrict(state, host);
        host->RecomputeFromParent(state.item);
        host->ClearTemporaryFlags();
        if (host->GetCurrentView() != kPaneFolders)
            host->SwitchView(state.mode == kWizardModeLock ? kPaneLocked : kPaneRestricted);
    } else {
        result = 0;
        host->DeleteTemporaryItems();
    }
    state.WipePassword();
    return result;
}
