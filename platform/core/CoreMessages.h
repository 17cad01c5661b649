// The core library's own messages, named by negative numbers.
#pragma once

namespace qx::core {

// Message numbers the core library and its callers share.
enum CoreMessage : int {
    kMsgEnterSavedPassword = -16,     // the password a configuration was saved with
    kMsgEnterMasterPassword = -17,
    kMsgWrongPassword = -18,
    kMsgEnterOldPassword = -19,
    kMsgEnterNewPassword = -20,
    kMsgConfirmNewPassword = -21,
    kMsgPasswordsDiffer = -22,
    kMsgPasswordEmpty = -23,
    kMsgPasswordTooLong = -24,
    kMsgPasswordSaveFailed = -25,
    kMsgTooManyAttempts = -26,
    kMsgDriverNotLoaded = -30,
    kMsgImageMalformed = -31,
    kMsgImageMissing = -32,
    kMsgKeepProtectionOn = -40,
    kMsgFrequencyDaily = -41,
    kMsgFrequencyWeekly = -42,
    kMsgFrequencyMonthly = -43,
    kMsgFrequencyNever = -44,
    kMsgDoNotShowAgain = -45,
    kMsgAddMissingPath = -46,
    kMsgEnterPath = -47,
    kMsgNewName = -48,
    kMsgNewAltName = -49,
    kMsgAbout = -50,
    kMsgCopyright = -51,
    kMsgNoRecoveryUtility = -52,
    kMsgStealthMode = -53,
    kMsgNoUpdates = -54,
    kMsgPathTooLong = -60,            // a path over 259 characters is refused, not cut
    kMsgTempPasswordFailed = -61,     // the temporary password could not be made
    kMsgExpirationInvalid = -62,      // the chosen expiration is no date of the calendar
    kMsgProgramFileFilter = -63,      // the file types of the program browser ("text|patterns|")
    kMsgHelpFileMissing = -64,        // %s: the help file looked for
    kMsgLanguageStoreFailed = -20001,
    kMsgFolderMissing = -20021,       // %s: the working folder
    kMsgFolderCreateFailed = -20022,  // %s: the folder
    kMsgFileWriteFailed = -20023,     // %s: the file
};

// The text of a core message in the loaded language, or null for an unknown number.
const wchar_t* CoreMessageText(int number);

} // namespace qx::core
