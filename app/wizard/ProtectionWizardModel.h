// The protection wizard's rules without its windows: the state one run shares between the
// pages, how a start is normalised, the order of the pages, the checks the pages run when the
// administrator leaves them, and how the result is applied to the record. The pages
// (QSWPageCommon) only move this state to and from their controls.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

class FolderItemData;
class ProtectionWizardHost;

// The longest path the wizard protects; a longer one is refused, never cut.
constexpr size_t kWizardMaxPath = 259;
constexpr int kWizardMaxPassword = 32;

enum ProtectionWizardMode : int {
    kWizardModeUndecided = 0,
    kWizardModeLock = 1,
    kWizardModeRestrict = 2,
};

struct ProtectionWizardState {
    int pageMask = 0;
    int mode = kWizardModeUndecided;
    wchar_t path[260] = {};
    HTREEITEM item = nullptr;
    FolderItemData* record = nullptr;
    int isFolder = 1;
    int passwordIndex = -1;
    int user = -1;
    BYTE visibility = 0;
    BYTE access = 0;
    wchar_t password[kWizardMaxPassword + 1] = {};
    DWORD passwordFlags = 1;
    int adding = 0;
    int deleteRequest = 0;
    int sheetInitialised = 0;
    int cancelSimulated = 0;
    int passwordChar = 0;

    // Wipes the typed password (the wizard's own copy).
    void WipePassword();
};

// The one state of the process: one wizard runs at a time.
ProtectionWizardState& WizardState();
int GetWizardPageMask();
void SetWizardPageMask(int mask);

// Page order.
UINT WizardPageFromBit(int bit);
// The page bit of a dialog id; 0 for none.
int WizardBitFromPage(UINT dialogId);
// The dialog of the first bit of mask above (Next) or below (Prev) bit; 0 when none.
UINT NextWizardPage(int mask, int bit);
UINT PrevWizardPage(int mask, int bit);
// Where Back goes from a page: from a password page whose previous page would be the access
// page, to the method page instead.
UINT BackTarget(int mask, int bit);
// The sheet's buttons on a page (PSWIZB_ flags).
DWORD WizardButtons(int mask, int bit);

// What the caller asks for, and what the tree says about it, before the sheet is built.
struct WizardStartInput {
    int mask = 0;
    HTREEITEM item = nullptr;          // after the selected item was taken for a missing one
    const wchar_t* path = nullptr;     // the caller's path, already resolved
    int value = -1;
    int userCount = 1;                 // entries of the user combo
    std::wstring itemPath;             // the item's full path; empty for the root
    FolderItemData* record = nullptr;  // the item's record
    int isFolder = 1;
};
// Steps 3 to 9 of a start into the state; FALSE when the path is too long to be taken whole.
BOOL NormaliseWizardStart(const WizardStartInput& input, ProtectionWizardState& state,
                          ProtectionWizardHost* host);

// The text (at most 32 characters) and flags of the record's entry at the password index, which
// is then not being added; FALSE, with the text emptied, when there is no such entry.
BOOL TakePasswordEntry(ProtectionWizardState& state);
// The password state from the record's entry at the password index, or a new password with the
// default properties of the console options.
void PreparePasswordState(ProtectionWizardState& state, ProtectionWizardHost* host);

// The password page's leave check, in order.
enum class PasswordCheck {
    Ok,
    Empty,          // 42176
    LengthsDiffer,  // 40195
    TooLong,        // 40194 with 32
    TextsDiffer,    // 40195
    HashMismatch,   // 42177: the administrator may confirm
    Duplicate,      // 42178
};
PasswordCheck CheckPassword(const ProtectionWizardState& state, const wchar_t* typed, const wchar_t* confirm,
                            BOOL hashMismatchConfirmed);

// The password properties page's controls.
struct PasswordPropertyControls {
    BOOL localUser = FALSE;
    BOOL networkUser = FALSE;
    BOOL readOnly = FALSE;
    BOOL lockOnClose = FALSE;
    BOOL notify = FALSE;
    BOOL lockOnScreenLock = FALSE;
    BOOL clearHistory = FALSE;
};
PasswordPropertyControls PropertyControlsFromFlags(DWORD flags, BOOL networkPath, BOOL gpoMode);
DWORD PropertyFlagsFromControls(const PasswordPropertyControls& controls, DWORD oldFlags);

// The result applied to the record (or the items removed after a cancel); TRUE when something
// was applied. The typed password is wiped in every case.
int ApplyWizardResult(ProtectionWizardState& state, INT_PTR sheetResult, ProtectionWizardHost* host);

// The method page's choice for an undecided mode on a folder.
int DefaultWizardMode(const FolderItemData* record);
