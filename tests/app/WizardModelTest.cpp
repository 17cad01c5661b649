// The protection wizard's rules: page order over the callers' masks, the start, the password
// page's checks, the password properties, and applying, deleting and cancelling.
#include <gtest/gtest.h>

#include <prsht.h>

#include <cstring>
#include <string>
#include <tuple>

#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "platform/core/Crypto.h"
#include "platform/core/LegacyPassword.h"
#include "platform/core/Options.h"
#include "platform/prompt/Prompt.h"
#include "tests/app/wizard_host_fake.h"

namespace {

constexpr DWORD kLocal = FolderPasswordEntry::kAnyLocalUser;
constexpr DWORD kNetwork = FolderPasswordEntry::kAnyNetworkUser;

bool IsWiped(const ProtectionWizardState& state)
{
    for (wchar_t c : state.password)
        if (c != 0)
            return false;
    return true;
}

UINT LockOf(const wchar_t* text)
{
    return DlgPW::Encode_New(text, DlgPW::kProductSeed, DlgPW::kProductSeed);
}

// -- Page order -------------------------------------------------------------------------------

struct PageStep {
    int mask;
    int bit;
    UINT next;
    UINT prev;
    UINT back;
    DWORD buttons;
};

TEST(WizardPages, OrderOverTheCallersMasks)
{
    const PageStep steps[] = {
        // Everything (32907, 32902, a drop elsewhere), without the choose page for a folder
        // without passwords.
        {223, kWizardPagePath, 532, 0, 0, PSWIZB_NEXT},
        {223, kWizardPageKind, 540, 524, 524, PSWIZB_BACK | PSWIZB_NEXT},
        {223, kWizardPageAccess, 537, 525, 525, PSWIZB_BACK | PSWIZB_NEXT},
        // The lock path came from the method page: Back skips the level pages.
        {223, kWizardPagePassword, 538, 526, 532, PSWIZB_BACK | PSWIZB_NEXT},
        {255, kWizardPageSummary, 537, 526, 532, PSWIZB_BACK | PSWIZB_NEXT},
        {255, kWizardPagePassword, 538, 539, 539, PSWIZB_BACK | PSWIZB_NEXT},
        {223, kWizardPageProperties, 0, 537, 537, PSWIZB_BACK | PSWIZB_FINISH},
        // A folder dropped on the locked list, or 34205 with nothing selected.
        {193, kWizardPagePath, 537, 0, 0, PSWIZB_NEXT},
        {193, kWizardPagePassword, 538, 524, 524, PSWIZB_BACK | PSWIZB_NEXT},
        // The restricted list's closing row.
        {29, kWizardPagePath, 540, 0, 0, PSWIZB_NEXT},
        {29, kWizardPageAccess, 0, 525, 525, PSWIZB_BACK | PSWIZB_FINISH},
        // Restrict with one user entry, and with more.
        {24, kWizardPageVisibility, 526, 0, 0, PSWIZB_NEXT},
        {28, kWizardPageVisibility, 526, 540, 540, PSWIZB_BACK | PSWIZB_NEXT},
        // The password links: both pages, the password only, the properties only, choosing first.
        {192, kWizardPagePassword, 538, 0, 0, PSWIZB_NEXT},
        {64, kWizardPagePassword, 0, 0, 0, PSWIZB_FINISH},
        {128, kWizardPageProperties, 0, 0, 0, PSWIZB_FINISH},
        {224, kWizardPageSummary, 537, 0, 0, PSWIZB_NEXT},
    };
    for (const PageStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "mask " << step.mask << " page " << WizardPageFromBit(step.bit));
        EXPECT_EQ(NextWizardPage(step.mask, step.bit), step.next);
        EXPECT_EQ(PrevWizardPage(step.mask, step.bit), step.prev);
        EXPECT_EQ(BackTarget(step.mask, step.bit), step.back);
        EXPECT_EQ(WizardButtons(step.mask, step.bit), step.buttons);
    }
    // The method page jumps over the user and level pages to the first one above access.
    EXPECT_EQ(NextWizardPage(223, kWizardPageAccess), 537u);
    EXPECT_EQ(NextWizardPage(255, kWizardPageAccess), 539u);
    EXPECT_EQ(WizardPageFromBit(0x100), 0u);
    EXPECT_EQ(WizardBitFromPage(539), kWizardPageSummary);
}

// -- Start ------------------------------------------------------------------------------------

struct StartCase {
    const char* name;
    int mask;
    bool withItem;       // an item with a path
    bool withPasswords;  // its record holds two passwords
    const wchar_t* path; // the caller's path
    int value;
    int userCount;
    int wantMask;
    int wantMode;
    int wantIndex;
};

TEST(WizardStart, NormalisesMaskModeAndIndex)
{
    const StartCase cases[] = {
        {"root for 32907", 255, false, false, nullptr, -1, 1, 255 & ~(kWizardPageUser | kWizardPageSummary), 0, -1},
        {"root with users", 255, false, false, nullptr, -1, 3, 255 & ~kWizardPageSummary, 0, -1},
        {"selected folder for 32902", 255, true, false, nullptr, -1, 1, 250 & ~(kWizardPageUser | kWizardPageSummary), 0, -1},
        {"restrict, one entry", 28, true, false, nullptr, 0, 1, 24, kWizardModeRestrict, 0},
        {"restrict, users", 28, true, false, nullptr, 2, 2, 28, kWizardModeRestrict, 2},
        {"passwords of a locked folder", 224, true, true, nullptr, 0, 1, 224, kWizardModeLock, 0},
        {"choose page without passwords", 224, true, false, nullptr, 0, 1, 192, kWizardModeLock, 0},
        {"stale link index", 64, true, true, nullptr, 7, 1, 64, kWizardModeLock, 2},
        {"folder dropped on the locked list", 193, false, false, L"C:\\Data", -1, 1, 193, kWizardModeLock, -1},
        {"dropped on the restricted list", 29, false, false, L"C:\\Data", -1, 2, 29, kWizardModeRestrict, -1},
        {"dropped elsewhere keeps the choose page", 255, false, false, L"C:\\Data", -1, 1, 251, 0, -1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWizardHost host;
        HTREEITEM item = host.AddItem(L"C:\\Data");
        if (c.withPasswords) {
            host.Record(item)->passwords = std::make_unique<FolderPasswordList>();
            host.Record(item)->passwords->SetEntry(0, L"one", kLocal);
            host.Record(item)->passwords->SetEntry(1, L"two", kLocal);
        }
        WizardStartInput input;
        input.mask = c.mask;
        input.value = c.value;
        input.userCount = c.userCount;
        input.path = c.path;
        if (c.withItem) {
            input.item = item;
            input.itemPath = L"C:\\Data";
            input.record = host.Record(item);
        }
        ProtectionWizardState state;
        std::wcscpy(state.password, L"left over");
        ASSERT_TRUE(NormaliseWizardStart(input, state, &host));
        EXPECT_EQ(state.pageMask, c.wantMask);
        EXPECT_EQ(state.mode, c.wantMode);
        EXPECT_EQ(state.passwordIndex, c.wantIndex);
        EXPECT_EQ(state.user, c.value);
        EXPECT_EQ(state.record, c.withItem ? host.Record(item) : nullptr);
        if (c.path || c.withItem) {
            EXPECT_STREQ(state.path, L"C:\\Data");
        }
        if (!(c.withPasswords && c.wantMode == kWizardModeLock)) {
            EXPECT_TRUE(IsWiped(state));
        }
    }
}

TEST(WizardStart, RefusesAPathTooLongToTakeWhole)
{
    FakeWizardHost host;
    WizardStartInput input;
    input.mask = 255;
    const std::wstring longPath = L"C:\\" + std::wstring(257, L'a');   // 260 characters
    input.path = longPath.c_str();
    ProtectionWizardState state;
    EXPECT_FALSE(NormaliseWizardStart(input, state, &host));

    const std::wstring longest = L"C:\\" + std::wstring(256, L'a');    // 259 characters
    input.path = longest.c_str();
    ASSERT_TRUE(NormaliseWizardStart(input, state, &host));
    EXPECT_EQ(std::wstring(state.path), longest);
}

TEST(WizardStart, PasswordStateFromTheEntryOrTheDefaults)
{
    FakeWizardHost host;
    HTREEITEM item = host.AddItem(L"C:\\Data");
    FolderItemData* record = host.Record(item);
    record->passwords = std::make_unique<FolderPasswordList>();
    record->passwords->SetEntry(0, L"first", kLocal | FolderPasswordEntry::kReadOnly);
    host.options = kAppOptPwLockOnClose | kAppOptPwClearHistory;

    ProtectionWizardState state;
    state.record = record;
    state.passwordIndex = 0;
    PreparePasswordState(state, &host);
    EXPECT_STREQ(state.password, L"first");
    EXPECT_EQ(state.passwordFlags, kLocal | FolderPasswordEntry::kReadOnly);
    EXPECT_EQ(state.adding, 0);

    state.passwordIndex = 1;   // the one to be added
    state.deleteRequest = 1;
    PreparePasswordState(state, &host);
    EXPECT_STREQ(state.password, L"");
    EXPECT_EQ(state.passwordFlags,
              kLocal | FolderPasswordEntry::kRelockOnExplorerClose | FolderPasswordEntry::kClearExplorerHistory);
    EXPECT_EQ(state.adding, 1);
    EXPECT_EQ(state.deleteRequest, 0);
}

// -- Password page ----------------------------------------------------------------------------

TEST(WizardPasswordCheck, RunsItsChecksInOrder)
{
    FolderItemData record(L"Data", nullptr);
    record.passwords = std::make_unique<FolderPasswordList>();
    record.passwords->SetEntry(0, L"taken", kLocal);
    BYTE hash[32];
    CalcFolderPWHash(hash, L"hashed");
    record.passwords->SetEntryWithHash(1, kLocal, hash, L"");   // known only by its hash

    ProtectionWizardState state;
    state.record = &record;
    const std::wstring w33(33, L'w');
    const std::wstring x33(33, L'x');
    const std::wstring w32(32, L'w');
    struct Case {
        int index;
        const wchar_t* typed;
        const wchar_t* confirm;
        PasswordCheck want;
    } cases[] = {
        {2, L"", L"", PasswordCheck::Empty},
        {2, L"abc", L"ab", PasswordCheck::LengthsDiffer},
        {2, w33.c_str(), w32.c_str(), PasswordCheck::LengthsDiffer},
        {2, w33.c_str(), x33.c_str(), PasswordCheck::TooLong},
        {2, w32.c_str(), w32.c_str(), PasswordCheck::Ok},
        {2, L"abc", L"abd", PasswordCheck::TextsDiffer},
        {2, L"taken", L"taken", PasswordCheck::Duplicate},
        {0, L"taken", L"taken", PasswordCheck::Ok},          // its own entry
        {1, L"guess", L"guess", PasswordCheck::HashMismatch},
        {1, L"hashed", L"hashed", PasswordCheck::Ok},
        {1, L"taken", L"taken", PasswordCheck::HashMismatch}, // the hash is asked about first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " typed " << std::wstring(c.typed).size());
        state.passwordIndex = c.index;
        EXPECT_EQ(CheckPassword(state, c.typed, c.confirm, FALSE), c.want);
    }
    // Confirmed against the hash, the remaining checks still run.
    state.passwordIndex = 1;
    EXPECT_EQ(CheckPassword(state, L"guess", L"guess", TRUE), PasswordCheck::Ok);
    EXPECT_EQ(CheckPassword(state, L"taken", L"taken", TRUE), PasswordCheck::Duplicate);
}

// -- Password properties ----------------------------------------------------------------------

TEST(WizardProperties, ControlsFromFlagsAndBack)
{
    struct Case {
        DWORD flags;
        BOOL networkPath;
        BOOL gpo;
        bool local, network, readOnly, notify;
    } cases[] = {
        {kLocal, FALSE, FALSE, true, false, false, true},
        {kNetwork, FALSE, FALSE, false, true, false, true},
        {kLocal | kNetwork | FolderPasswordEntry::kReadOnly, FALSE, FALSE, true, true, true, true},
        {0, FALSE, FALSE, true, false, false, true},                   // neither: local
        {kNetwork, TRUE, FALSE, false, false, false, true},            // never for a network path
        {kNetwork, FALSE, TRUE, false, false, false, true},            // nor in Group Policy mode
        {kLocal | FolderPasswordEntry::kNoNotification, FALSE, FALSE, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        const PasswordPropertyControls controls = PropertyControlsFromFlags(c.flags, c.networkPath, c.gpo);
        EXPECT_EQ(!!controls.localUser, c.local);
        EXPECT_EQ(!!controls.networkUser, c.network);
        EXPECT_EQ(!!controls.readOnly, c.readOnly);
        EXPECT_EQ(!!controls.notify, c.notify);
    }

    const DWORD lockBits = FolderPasswordEntry::kRelockOnExplorerClose | FolderPasswordEntry::kRelockOnScreenLock |
                           FolderPasswordEntry::kClearExplorerHistory;
    const PasswordPropertyControls all = PropertyControlsFromFlags(kLocal | lockBits, FALSE, FALSE);
    EXPECT_TRUE(all.lockOnClose && all.lockOnScreenLock && all.clearHistory);
    // Back to flags: the page's bits from the boxes, any other bit kept.
    EXPECT_EQ(PropertyFlagsFromControls(all, 0x100 | kNetwork | FolderPasswordEntry::kReadOnly),
              0x100 | kLocal | lockBits);
    PasswordPropertyControls quiet;
    quiet.networkUser = TRUE;
    quiet.readOnly = TRUE;
    EXPECT_EQ(PropertyFlagsFromControls(quiet, 0),
              kNetwork | FolderPasswordEntry::kReadOnly | FolderPasswordEntry::kNoNotification);
}

// -- Applying ---------------------------------------------------------------------------------

struct ApplyFixture : testing::Test {
    FakeWizardHost host;
    HTREEITEM item = host.AddItem(L"C:\\Data");
    FolderItemData* record = host.Record(item);
    ProtectionWizardState state;

    void SetUp() override
    {
        state.item = item;
        state.record = record;
        std::wcscpy(state.path, L"C:\\Data");
        host.view = kPaneLocked;
    }
    void GivePasswords(std::initializer_list<const wchar_t*> texts)
    {
        record->passwords = std::make_unique<FolderPasswordList>();
        UINT index = 0;
        for (const wchar_t* text : texts)
            record->passwords->SetEntry(index++, text, kLocal);
        record->legacyLock = LockOf(*texts.begin());
    }
};

TEST_F(ApplyFixture, LockStoresThePasswordWithItsLevelsAndDefaults)
{
    record->SetLevels(0, 1, 1);
    record->SetLevels(4, 2, 2);
    state.mode = kWizardModeLock;
    state.passwordIndex = 0;
    std::wcscpy(state.password, L"secret");
    state.passwordFlags = kLocal | FolderPasswordEntry::kRelockOnExplorerClose;

    EXPECT_EQ(ApplyWizardResult(state, 1, &host), 1);
    ASSERT_TRUE(record->HasPasswords());
    EXPECT_EQ(record->passwords->GetCount(), 1u);
    EXPECT_STREQ(record->passwords->GetEntry(0).GetText(), L"secret");
    EXPECT_EQ(record->passwords->GetEntry(0).GetFlags(), state.passwordFlags);
    EXPECT_EQ(record->legacyLock, LockOf(L"secret"));
    BYTE access = 0, visibility = 0;
    record->GetLevels(0, &access, &visibility);
    EXPECT_EQ(access, 3);
    EXPECT_EQ(visibility, 2);
    EXPECT_FALSE(record->HasUserEntries());
    EXPECT_EQ(host.options, kAppOptPwLockOnClose);
    EXPECT_EQ(host.recomputed, std::vector<HTREEITEM>{item});
    EXPECT_EQ(host.temporaryFlagsCleared, 1);
    EXPECT_EQ(host.temporaryItemsDeleted, 0);
    EXPECT_EQ(host.view, kPaneLocked);
    EXPECT_TRUE(IsWiped(state));
}

TEST_F(ApplyFixture, LockAddsAtTheEndAndKeepsTheFirstPasswordsLock)
{
    GivePasswords({L"one"});
    host.view = kPaneOptions;
    state.mode = kWizardModeLock;
    state.passwordIndex = 1;
    std::wcscpy(state.password, L"two");
    EXPECT_EQ(ApplyWizardResult(state, 1, &host), 1);
    EXPECT_EQ(record->passwords->GetCount(), 2u);
    EXPECT_STREQ(record->passwords->GetEntry(1).GetText(), L"two");
    EXPECT_EQ(record->legacyLock, LockOf(L"one"));
    EXPECT_EQ(host.view, kPaneLocked);
}

TEST_F(ApplyFixture, PropertiesOnlyKeepTheStoredPasswordWhole)
{
    const std::wstring longText(40, L'k');   // longer than the wizard's copy holds
    BYTE hash[32];
    CalcFolderPWHash(hash, L"hidden");
    record->passwords = std::make_unique<FolderPasswordList>();
    record->passwords->SetEntry(0, longText.c_str(), kLocal);
    record->passwords->SetEntryWithHash(1, kLocal, hash, L"");
    record->legacyLock = LockOf(longText.c_str());
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        state.pageMask = kWizardPageProperties;
        state.mode = kWizardModeLock;
        state.passwordIndex = index;
        PreparePasswordState(state, &host);
        state.passwordFlags = kLocal | FolderPasswordEntry::kReadOnly;
        ApplyWizardResult(state, 1, &host);
        EXPECT_EQ(record->passwords->GetEntry(static_cast<UINT>(index)).GetFlags(), state.passwordFlags);
    }
    EXPECT_EQ(std::wstring(record->passwords->GetEntry(0).GetText()), longText);
    EXPECT_EQ(record->legacyLock, LockOf(longText.c_str()));
    EXPECT_STREQ(record->passwords->GetEntry(1).GetText(), L"");
    EXPECT_EQ(std::memcmp(record->passwords->GetEntry(1).GetHash(), hash, sizeof hash), 0);
}

TEST_F(ApplyFixture, RestrictStoresBothLevelsThenDropsThePasswords)
{
    GivePasswords({L"one"});
    host.view = kPaneLocked;
    state.mode = kWizardModeRestrict;
    state.user = 3;
    state.visibility = 2;
    state.access = 3;
    // The restriction path ends the sheet through a simulated cancel: result 0, mode kept.
    EXPECT_EQ(ApplyWizardResult(state, 0, &host), 1);
    const std::vector<FakeWizardHost::LevelChange> want{{3, 1, 2}, {3, 0, 3}};
    EXPECT_EQ(host.levelChanges, want);
    EXPECT_FALSE(record->HasPasswords());
    EXPECT_EQ(record->legacyLock, 0u);
    EXPECT_EQ(host.view, kPaneRestricted);
}

TEST_F(ApplyFixture, ARefusedLevelLeavesTheFolderAsItWas)
{
    struct Case {
        const char* what;
        bool locked;            // the folder has passwords (and the locked levels) before
        bool refuseVisibility;  // else the access is refused, after the visibility was stored
        size_t changesTried;
    };
    const Case cases[] = {
        {"locked, visibility refused", true, true, 1},
        {"locked, access refused", true, false, 2},
        {"restricted, visibility refused", false, true, 1},
        {"restricted, access refused", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record->ClearPasswords();
        record->Reset();
        if (c.locked) {
            GivePasswords({L"one", L"two"});
            record->SetLevels(0, 3, 2);
        } else {
            record->legacyLock = 0;
            record->SetLevels(0, 1, 1);
        }
        record->SetLevels(4, 2, 1);
        host.levelChanges.clear();
        host.recomputed.clear();
        host.refuseVisibility = c.refuseVisibility;
        host.refuseAccess = !c.refuseVisibility;
        state.mode = kWizardModeRestrict;
        state.user = 4;
        state.visibility = 3;
        state.access = 3;
        ApplyWizardResult(state, 0, &host);

        EXPECT_EQ(record->HasPasswords(), c.locked);
        if (c.locked) {
            EXPECT_EQ(record->passwords->GetCount(), 2u);
            EXPECT_EQ(record->legacyLock, LockOf(L"one"));
        }
        for (auto [user, access, visibility] : {std::tuple<WORD, BYTE, BYTE>{0, c.locked ? 3 : 1, c.locked ? 2 : 1},
                                                 {4, 2, 1}}) {
            BYTE a = 0, v = 0;
            record->GetLevels(user, &a, &v);
            EXPECT_EQ(a, access) << "user " << user;
            EXPECT_EQ(v, visibility) << "user " << user;
        }
        // A refused visibility stops before the access; the branch is recomputed either way.
        EXPECT_EQ(host.levelChanges.size(), c.changesTried);
        EXPECT_EQ(host.recomputed.size(), 1u);
    }
}

TEST_F(ApplyFixture, DeletingTheOnlyPasswordLeavesTheLevels)
{
    GivePasswords({L"one"});
    record->SetLevels(0, 3, 2);
    state.mode = kWizardModeLock;
    state.passwordIndex = 0;
    state.deleteRequest = 1;
    EXPECT_EQ(ApplyWizardResult(state, 0, &host), 1);
    EXPECT_FALSE(record->HasPasswords());
    EXPECT_EQ(record->legacyLock, 0u);
    BYTE access = 0, visibility = 0;
    record->GetLevels(0, &access, &visibility);
    EXPECT_EQ(access, 3);
    EXPECT_EQ(visibility, 2);
    EXPECT_EQ(host.lockedLevelsSet, 0);
}

TEST_F(ApplyFixture, DeletingTheFirstPasswordTakesTheLockFromTheNextOnlyWithItsText)
{
    GivePasswords({L"one", L"two"});
    state.passwordIndex = 0;
    state.deleteRequest = 1;
    ApplyWizardResult(state, 0, &host);
    EXPECT_EQ(record->passwords->GetCount(), 1u);
    EXPECT_EQ(record->legacyLock, LockOf(L"two"));

    // A next entry known only by its hash has no text to make the lock from.
    GivePasswords({L"one"});
    BYTE hash[32];
    CalcFolderPWHash(hash, L"hidden");
    record->passwords->SetEntryWithHash(1, kLocal, hash, L"");
    state.deleteRequest = 1;
    ApplyWizardResult(state, 0, &host);
    EXPECT_EQ(record->passwords->GetCount(), 1u);
    EXPECT_EQ(record->legacyLock, 0u);

    // Deleting a later one keeps the lock of the first.
    GivePasswords({L"one", L"two"});
    state.passwordIndex = 1;
    state.deleteRequest = 1;
    ApplyWizardResult(state, 0, &host);
    EXPECT_EQ(record->legacyLock, LockOf(L"one"));
}

TEST_F(ApplyFixture, DeleteWithAnIndexPastTheListRemovesNothing)
{
    GivePasswords({L"one"});
    state.passwordIndex = 5;
    state.deleteRequest = 1;
    ApplyWizardResult(state, 0, &host);
    EXPECT_EQ(record->passwords->GetCount(), 1u);
}

TEST_F(ApplyFixture, CancelRemovesTheTemporaryItemsAndWipesThePassword)
{
    GivePasswords({L"one"});
    state.mode = kWizardModeUndecided;   // what a real cancel leaves
    std::wcscpy(state.password, L"typed");
    EXPECT_EQ(ApplyWizardResult(state, 0, &host), 0);
    EXPECT_EQ(host.temporaryItemsDeleted, 1);
    EXPECT_TRUE(host.recomputed.empty());
    EXPECT_EQ(record->passwords->GetCount(), 1u);
    EXPECT_TRUE(IsWiped(state));
}

// -- Running ----------------------------------------------------------------------------------

struct RunFixture : testing::Test {
    FakeWizardHost host;
    void SetUp() override { SetProtectionWizardHost(&host); }
    void TearDown() override { SetProtectionWizardHost(nullptr); }
};

TEST_F(RunFixture, RestrictAppliesTheLevelsOfTheFinishedSheet)
{
    HTREEITEM item = host.AddItem(L"C:\\Data");
    host.Record(item)->SetLevels(2, 0, 0);
    qx::prompt::ScriptedResponder script;
    script.Then(1);   // the sheet
    EXPECT_EQ(RunProtectionWizard(nullptr, 28, item, nullptr, 2), 1);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].id, L"525");   // one user entry: the user page is left out
    EXPECT_EQ(host.levelChanges.size(), 2u);
    EXPECT_EQ(host.levelChanges[0].user, 2);
    EXPECT_EQ(host.listsRefreshed, 1);
}

TEST_F(RunFixture, ASheetEndedBeforeAnyPageIsACancel)
{
    HTREEITEM item = host.AddItem(L"C:\\Data");
    qx::prompt::ScriptedResponder script;
    script.Then(0);
    EXPECT_EQ(RunProtectionWizard(nullptr, 24, item, nullptr, 0), 0);
    EXPECT_TRUE(host.levelChanges.empty());
    EXPECT_EQ(host.temporaryItemsDeleted, 1);
}

TEST_F(RunFixture, EndsARenameOrALongPathWithoutTheSheet)
{
    {
        host.renaming = TRUE;
        qx::prompt::ScriptedResponder script;
        EXPECT_EQ(RunProtectionWizard(nullptr, 255, nullptr, nullptr, -1), 0);
        EXPECT_EQ(host.renamesEnded, 1);
        EXPECT_TRUE(script.Asked().empty());
        host.renaming = FALSE;
    }
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    const std::wstring longPath = L"C:\\" + std::wstring(300, L'a');
    EXPECT_EQ(RunProtectionWizard(nullptr, 255, nullptr, longPath.c_str(), -1), 0);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::MessageBox);
    EXPECT_EQ(host.temporaryFlagsCleared, 0);
}

} // namespace
