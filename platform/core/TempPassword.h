// Temporary passwords: a short text that opens one folder (or, with OTP_FLAG_ANY_FOLDER, any
// folder) until a moment, with the access and locking options it carries. The text holds the
// folder's path id, the options and the expiration, sealed with a code made from the protection
// options' temporary-passwords key, so only that key makes and verifies it.
#pragma once

#include <windows.h>

#pragma pack(push, 1)
struct OTP_EXPIRATION {
    WORD year;
    WORD month;
    WORD day;
    WORD hour;
    WORD minute;
    WORD reserved;
    DWORD local;   // 1: the time is local time, 0: universal time
};
#pragma pack(pop)
static_assert(sizeof(OTP_EXPIRATION) == 16);

enum OTP_FLAG : DWORD {
    OTP_FLAG_READ_ONLY = 0x1,
    OTP_FLAG_LOCK_ON_CLOSE = 0x2,
    OTP_FLAG_LOCK_ON_SCREEN_LOCK = 0x4,
    OTP_FLAG_ANY_FOLDER = 0x10,
};

// The longest password text, its terminating zero included.
constexpr int kTempPasswordChars = 36;

// Makes the password text for a folder. FALSE (text empty) without a key, for an expiration
// that is not a valid time, or for flags outside OTP_FLAG.
BOOL OPT_Make(wchar_t* text, const wchar_t* folderPath, DWORD flags, const OTP_EXPIRATION* expiration, UINT key);
// Reads a password text: the folder's path id (2 bytes), the expiration (universal time) and
// the flags. FALSE when the text was not made with this key or is damaged.
BOOL OPT_Verify(BYTE* pathId, int pathIdSize, OTP_EXPIRATION* expiration, DWORD* flags, const wchar_t* text, UINT key);
// TRUE when the path id names this folder.
BOOL OTP_IsPathID(const BYTE* pathId, const wchar_t* folderPath);

// The current time as an expiration (local 1: local time, else universal time).
void OTP_ExpirationFromSystemTime(OTP_EXPIRATION* expiration, int local);
BOOL OTP_ExpirationMakeUniversal(OTP_EXPIRATION* expiration);
BOOL OTP_ExpirationMakeLocal(OTP_EXPIRATION* expiration);
// The expiration as the user's date and time; out holds size characters.
BOOL OTP_GetExpirationText(const OTP_EXPIRATION* expiration, wchar_t* out, int size);
BOOL OTP_IsExpired(const OTP_EXPIRATION* expiration);
