// The temporary-password wizard's rules without its windows: the default expiration, the
// choice of the first page turned into an expiration and flags, making the password, and the
// details shown for a password.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "platform/core/TempPassword.h"

// The first page's choices, as the lists and buttons give them.
struct TempPasswordChoice {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;            // 0 to 23 with a 24-hour clock; 12, 1 to 11 with a 12-hour clock
    int minute = 0;
    BOOL clock24 = TRUE;
    BOOL pm = FALSE;         // a 12-hour clock's AM/PM list
    BOOL readOnly = FALSE;
    BOOL lockOnClose = FALSE;
    BOOL lockOnScreenLock = FALSE;
};

enum class TempPasswordResult {
    Made,
    InvalidDate,   // no such day (31 February)
    InPast,        // the expiration has passed already
    Failed,        // the core library made no password
};

// The expiration offered when the wizard starts: an hour from now, local time, on a whole five
// minutes, so that it always lies ahead.
OTP_EXPIRATION DefaultTempPasswordExpiration(const SYSTEMTIME& localNow);
BOOL IsCalendarDate(int year, int month, int day);
// The choice as a local-time expiration (a 12-hour clock's hour made 0 to 23).
OTP_EXPIRATION ExpirationFromChoice(const TempPasswordChoice& choice);
DWORD TempPasswordFlags(const TempPasswordChoice& choice, const wchar_t* folder);
// Clears text (kTempPasswordChars) and makes the password into it; text stays empty unless Made.
// nowUtc is the moment the expiration must lie after.
TempPasswordResult MakeTempPasswordText(wchar_t* text, const TempPasswordChoice& choice, const wchar_t* folder,
                                        UINT key, const SYSTEMTIME& nowUtc);

// The details of a password: empty text gives empty details; a text the key refuses gives
// UI 50051. The folder is found among lockedFolders by its path id.
std::wstring TempPasswordDetails(const wchar_t* text, UINT key, const std::vector<std::wstring>& lockedFolders);

// A month of the expiration's month list: its number and its name ("12-December"), or, where the
// language writes a month by its number, the name (or short name) that does ("12月").
std::wstring MonthListText(int month, const wchar_t* name, const wchar_t* shortName);
