#include "platform/core/CoreMessages.h"

#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

#include <string>

namespace qx::core {

namespace {

// A message reads as the language table's text of its id; the English text is what a module
// without the tables (a test of this library alone) shows.
struct Entry {
    int number;
    UINT tableId;   // 0: put together from several table texts, or English in every language
    const wchar_t* text;
};

constexpr Entry kMessages[] = {
    {kMsgEnterSavedPassword, 50073,
     L"This configuration was saved with a different master password.\n\n"
     L"Enter the master password with which it was saved:"},
    {kMsgEnterMasterPassword, 40151, L"Enter the Quorvex master password:"},
    {kMsgWrongPassword, 40152, L"The password is incorrect. Please try again."},
    {kMsgEnterOldPassword, 50147, L"Enter the current master password:"},
    {kMsgEnterNewPassword, 50148, L"Enter the new master password:"},
    {kMsgConfirmNewPassword, 50149, L"Enter the new master password again to confirm it:"},
    {kMsgPasswordsDiffer, 40195, L"The two passwords you entered are different. Please try again."},
    {kMsgPasswordEmpty, 40149, L"The master password cannot be empty."},
    {kMsgPasswordTooLong, 0, L"The master password is too long: use at most 64 characters."},
    {kMsgPasswordSaveFailed, 40198, L"Cannot store the new master password."},
    {kMsgTooManyAttempts, 50074, L"Too many incorrect passwords were entered."},
    {kMsgDriverNotLoaded, 50075, L"The Quorvex driver is not loaded. Please reinstall Quorvex."},
    {kMsgImageMalformed, 50079, L"The protection data file '%s' is damaged and was not applied."},
    {kMsgImageMissing, 50165, L"The protection data file '%s' was not found."},
    {kMsgKeepProtectionOn, 50072,
     L"Keep the folder protection on after Quorvex closes?\n\n"
     L"Yes: the protected folders stay protected.\nNo: the protection is switched off.\n"
     L"Cancel: return to Quorvex."},
    {kMsgFrequencyDaily, 40204, L"Daily"},
    {kMsgFrequencyWeekly, 40205, L"Weekly"},
    {kMsgFrequencyMonthly, 40206, L"Monthly"},
    {kMsgFrequencyNever, 40203, L"Never"},
    {kMsgDoNotShowAgain, 50019, L"Do not show this message again"},
    {kMsgAddMissingPath, 50077, L"The path '%s' does not exist on this computer.\n\nAdd it to the list anyway?"},
    {kMsgEnterPath, 50137, L"Enter the full path of the folder or file:"},
    {kMsgNewName, 50138, L"Enter the new name:"},
    {kMsgNewAltName, 50139, L"Enter the new alternative (8.3) name, or leave it empty:"},
    {kMsgAbout, 0, L"Quorvex\nFolder protection for Windows.\n\nCopyright \u00A9 Tavelor."},
    {kMsgCopyright, 0, L"Quorvex\nCopyright \u00A9 Tavelor. All rights reserved."},
    {kMsgNoRecoveryUtility, 40187,
     L"The Emergency Recovery Utility cannot be created on this computer."},
    {kMsgStealthMode, 50076,
     L"The stealth mode hides the folders and shortcuts of Quorvex itself:\n\n%s\n"
     L"Yes: enable the stealth mode.\nNo: disable it.\nCancel: change nothing."},
    {kMsgNoUpdates, 50028, L"Quorvex is up to date."},
    {kMsgPathTooLong, 50078, L"The path is too long. A path may hold at most 259 characters."},
    {kMsgTempPasswordFailed, 50080, L"The temporary password could not be made. Please check the temporary-passwords option and the expiration, and try again."},
    {kMsgExpirationInvalid, 50094, L"The expiration date is not valid. Please choose a day of the month."},
    {kMsgProgramFileFilter, 0, L"Programs (*.exe)|*.exe|All files (*.*)|*.*|"},
    {kMsgHelpFileMissing, 50048,
     L"The help file '%s' was not found.\n\nThis copy of Quorvex was installed without its help file."},
    {kMsgLanguageStoreFailed, 50095, L"Cannot store the language choice. Please login as the administrator and try again."},
    {kMsgFolderMissing, 50096, L"The folder '%s' does not exist and cannot be created."},
    {kMsgFolderCreateFailed, 50049, L"Cannot create the folder '%s'."},
    {kMsgFileWriteFailed, 50097, L"Cannot write the file '%s'."},
};

constexpr UINT kProductName = 50000;
constexpr UINT kConsoleName = 40226;
constexpr UINT kCopyrightLine = 50071;
constexpr UINT kPasswordTooLongFormat = 40194;
constexpr UINT kProgramFilesType = 40176;
constexpr UINT kAllFilesType = 40177;
constexpr int kMaxMasterPasswordLength = 64;

// The messages made of several table texts; empty when the tables are not there.
std::wstring ComposedText(int number) {
    if (!::HasLangString(kCopyrightLine))
        return {};
    switch (number) {
    case kMsgAbout:
        return std::wstring(::GetLangString(kConsoleName)) + L"\n\n" + ::GetLangString(kCopyrightLine);
    case kMsgCopyright:
        return std::wstring(::GetLangString(kProductName)) + L"\n" + ::GetLangString(kCopyrightLine);
    case kMsgPasswordTooLong:
        return FormatText(::GetLangString(kPasswordTooLongFormat), kMaxMasterPasswordLength);
    case kMsgProgramFileFilter:
        return std::wstring(::GetLangString(kProgramFilesType)) + L"|*.exe|" + ::GetLangString(kAllFilesType) +
               L"|*.*|";
    default:
        return {};
    }
}

} // namespace

const wchar_t* CoreMessageText(int number) {
    for (const Entry& e : kMessages) {
        if (e.number != number)
            continue;
        if (e.tableId)
            return ::GetLangString(e.tableId, e.text);
        // Kept per message until that message is asked for again.
        static std::wstring composed[ARRAYSIZE(kMessages)];
        std::wstring& text = composed[&e - kMessages];
        text = ComposedText(number);
        return text.empty() ? e.text : text.c_str();
    }
    return nullptr;
}

} // namespace qx::core
