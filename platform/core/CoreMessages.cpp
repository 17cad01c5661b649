#include "platform/core/CoreMessages.h"

namespace qx::core {

namespace {

struct Entry {
    int number;
    const wchar_t* text;
};

constexpr Entry kMessages[] = {
    {kMsgEnterSavedPassword,
     L"This configuration was saved with a different master password.\n\n"
     L"Enter the master password with which it was saved:"},
    {kMsgEnterMasterPassword, L"Enter the Quorvex master password:"},
    {kMsgWrongPassword, L"The password is incorrect. Please try again."},
    {kMsgEnterOldPassword, L"Enter the current master password:"},
    {kMsgEnterNewPassword, L"Enter the new master password:"},
    {kMsgConfirmNewPassword, L"Enter the new master password again to confirm it:"},
    {kMsgPasswordsDiffer, L"The two passwords you entered are different. Please try again."},
    {kMsgPasswordEmpty, L"The master password cannot be empty."},
    {kMsgPasswordTooLong, L"The master password is too long: use at most 64 characters."},
    {kMsgPasswordSaveFailed, L"Cannot store the new master password."},
    {kMsgTooManyAttempts, L"Too many incorrect passwords were entered."},
    {kMsgDriverNotLoaded, L"The Quorvex driver is not loaded. Please reinstall Quorvex."},
    {kMsgImageMalformed, L"The protection data file '%s' is damaged and was not applied."},
    {kMsgImageMissing, L"The protection data file '%s' was not found."},
    {kMsgKeepProtectionOn,
     L"Keep the folder protection on after Quorvex closes?\n\n"
     L"Yes: the protected folders stay protected.\nNo: the protection is switched off.\n"
     L"Cancel: return to Quorvex."},
    {kMsgFrequencyDaily, L"Daily"},
    {kMsgFrequencyWeekly, L"Weekly"},
    {kMsgFrequencyMonthly, L"Monthly"},
    {kMsgFrequencyNever, L"Never"},
    {kMsgDoNotShowAgain, L"Do not show this message again"},
    {kMsgAddMissingPath, L"The path '%s' does not exist on this computer.\n\nAdd it to the list anyway?"},
    {kMsgEnterPath, L"Enter the full path of the folder or file:"},
    {kMsgNewName, L"Enter the new name:"},
    {kMsgNewAltName, L"Enter the new alternative (8.3) name, or leave it empty:"},
    {kMsgAbout, L"Quorvex\nFolder protection for Windows.\n\nCopyright \u00A9 Tavelor."},
    {kMsgCopyright, L"Quorvex\nCopyright \u00A9 Tavelor. All rights reserved."},
    {kMsgNoRecoveryUtility,
     L"The Emergency Recovery Utility cannot be created on this computer."},
    {kMsgStealthMode,
     L"The stealth mode hides the folders and shortcuts of Quorvex itself:\n\n%s\n"
     L"Yes: enable the stealth mode.\nNo: disable it.\nCancel: change nothing."},
    {kMsgNoUpdates, L"Quorvex is up to date."},
    {kMsgPathTooLong, L"The path is too long. A path may hold at most 259 characters."},
    {kMsgTempPasswordFailed, L"The temporary password could not be made. Please check the temporary-passwords option and the expiration, and try again."},
    {kMsgExpirationInvalid, L"The expiration date is not valid. Please choose a day of the month."},
    {kMsgProgramFileFilter, L"Programs (*.exe)|*.exe|All files (*.*)|*.*|"},
    {kMsgHelpFileMissing,
     L"The help file '%s' was not found.\n\nThis copy of Quorvex was installed without its help file."},
    {kMsgLanguageStoreFailed, L"Cannot store the language choice. Please login as the administrator and try again."},
    {kMsgFolderMissing, L"The folder '%s' does not exist and cannot be created."},
    {kMsgFolderCreateFailed, L"Cannot create the folder '%s'."},
    {kMsgFileWriteFailed, L"Cannot write the file '%s'."},
};

} // namespace

const wchar_t* CoreMessageText(int number) {
    for (const Entry& e : kMessages)
        if (e.number == number)
            return e.text;
    return nullptr;
}

} // namespace qx::core
