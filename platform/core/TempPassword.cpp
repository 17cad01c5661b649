#include "platform/core/TempPassword.h"

#include "platform/core/Crypto.h"
#include "platform/util/Lang.h"

#include <cwchar>
#include <string>

namespace {

namespace crypto = qx::core::crypto;

constexpr DWORD kKnownFlags = OTP_FLAG_READ_ONLY | OTP_FLAG_LOCK_ON_CLOSE | OTP_FLAG_LOCK_ON_SCREEN_LOCK |
                              OTP_FLAG_ANY_FOLDER;
constexpr size_t kPayload = 7;   // path id 2, flags 1, expiration minutes 4
constexpr size_t kCode = 6;
constexpr size_t kBytes = kPayload + kCode;
constexpr size_t kSymbols = 21;  // 5 bits each: 105 bits hold the 104
constexpr wchar_t kAlphabet[] = L"0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr WORD kAnyFolderId = 0xFFFF;

// The key's code key: the short key is stretched, so trying every key costs that much each.
bool CodeKey(UINT key, BYTE out[32]) {
    std::wstring text = std::to_wstring(key);
    static const char salt[] = "Tavelor.Quorvex.TempPassword.v1";
    const bool ok =
        crypto::Pbkdf2Sha256(text.c_str(), text.size() * sizeof(wchar_t), salt, sizeof salt - 1, 100000, out, 32);
    ::SecureZeroMemory(text.data(), text.size() * sizeof(wchar_t));
    return ok;
}

bool Code(UINT key, const BYTE payload[kPayload], BYTE out[kCode]) {
    BYTE codeKey[32], mac[32];
    bool ok = CodeKey(key, codeKey) && crypto::HmacSha256(codeKey, sizeof codeKey, payload, kPayload, mac);
    memcpy(out, mac, kCode);
    // The whole MAC is as secret as the key it came from; only its first bytes leave.
    ::SecureZeroMemory(codeKey, sizeof codeKey);
    ::SecureZeroMemory(mac, sizeof mac);
    return ok;
}

WORD PathId(const wchar_t* path) {
    std::wstring p = path ? path : L"";
    while (p.size() > 3 && (p.back() == L'\\' || p.back() == L'/'))
        p.pop_back();
    ::CharUpperBuffW(p.data(), static_cast<DWORD>(p.size()));
    static const char label[] = "Tavelor.Quorvex.PathId";
    BYTE mac[32];
    crypto::HmacSha256(label, sizeof label - 1, p.data(), p.size() * sizeof(wchar_t), mac);
    WORD id = static_cast<WORD>(mac[0] | mac[1] << 8);
    return id == kAnyFolderId ? 0 : id;
}

// Minutes since 2000-01-01 00:00 of a universal-time expiration.
bool ToMinutes(const OTP_EXPIRATION& e, DWORD& minutes) {
    SYSTEMTIME st = {e.year, e.month, 0, e.day, e.hour, e.minute, 0, 0};
    SYSTEMTIME base = {2000, 1, 6, 1, 0, 0, 0, 0};
    FILETIME ft, bt;
    if (!::SystemTimeToFileTime(&st, &ft) || !::SystemTimeToFileTime(&base, &bt))
        return false;
    const ULONGLONG t = (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    const ULONGLONG b = (static_cast<ULONGLONG>(bt.dwHighDateTime) << 32) | bt.dwLowDateTime;
    if (t < b)
        return false;
    const ULONGLONG m = (t - b) / 600000000ull;
    if (m > 0xFFFFFFFFull)
        return false;
    minutes = static_cast<DWORD>(m);
    return true;
}

void FromMinutes(DWORD minutes, OTP_EXPIRATION& e) {
    SYSTEMTIME base = {2000, 1, 6, 1, 0, 0, 0, 0};
    FILETIME bt;
    ::SystemTimeToFileTime(&base, &bt);
    const ULONGLONG t = ((static_cast<ULONGLONG>(bt.dwHighDateTime) << 32) | bt.dwLowDateTime) +
                        static_cast<ULONGLONG>(minutes) * 600000000ull;
    FILETIME ft = {static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
    SYSTEMTIME st;
    ::FileTimeToSystemTime(&ft, &st);
    e = {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, 0, 0};
}

SYSTEMTIME ToSystemTime(const OTP_EXPIRATION& e) {
    return {e.year, e.month, 0, e.day, e.hour, e.minute, 0, 0};
}

} // namespace

BOOL OPT_Make(wchar_t* text, const wchar_t* folderPath, DWORD flags, const OTP_EXPIRATION* expiration, UINT key) {
    if (!text)
        return FALSE;
    text[0] = L'\0';
    if (!expiration || key == 0 || (flags & ~kKnownFlags))
        return FALSE;
    OTP_EXPIRATION universal = *expiration;
    DWORD minutes = 0;
    if ((universal.local && !OTP_ExpirationMakeUniversal(&universal)) || !ToMinutes(universal, minutes))
        return FALSE;
    const WORD id = (flags & OTP_FLAG_ANY_FOLDER) ? kAnyFolderId : PathId(folderPath);
    BYTE bytes[kBytes] = {static_cast<BYTE>(id), static_cast<BYTE>(id >> 8), static_cast<BYTE>(flags),
                          static_cast<BYTE>(minutes), static_cast<BYTE>(minutes >> 8),
                          static_cast<BYTE>(minutes >> 16), static_cast<BYTE>(minutes >> 24)};
    if (!Code(key, bytes, bytes + kPayload))
        return FALSE;
    // 5 bits per symbol, in groups of seven.
    std::wstring out;
    for (size_t s = 0; s < kSymbols; ++s) {
        unsigned value = 0;
        for (size_t b = 0; b < 5; ++b) {
            const size_t bit = s * 5 + b;
            value <<= 1;
            if (bit < kBytes * 8 && (bytes[bit / 8] >> (7 - bit % 8) & 1))
                value |= 1;
        }
        if (s && s % 7 == 0)
            out += L'-';
        out += kAlphabet[value];
    }
    wmemcpy(text, out.c_str(), out.size() + 1);
    return TRUE;
}

BOOL OPT_Verify(BYTE* pathId, int pathIdSize, OTP_EXPIRATION* expiration, DWORD* flags, const wchar_t* text, UINT key) {
    if (!text || key == 0)
        return FALSE;
    BYTE bytes[kBytes] = {};
    size_t symbols = 0;
    for (const wchar_t* p = text; *p; ++p) {
        wchar_t c = static_cast<wchar_t>(towupper(*p));
        if (c == L'-' || c == L' ')
            continue;
        if (c == L'O')
            c = L'0';
        else if (c == L'I' || c == L'L')
            c = L'1';
        const wchar_t* found = wcschr(kAlphabet, c);
        if (!found || !c || symbols >= kSymbols)
            return FALSE;
        const unsigned value = static_cast<unsigned>(found - kAlphabet);
        for (size_t b = 0; b < 5; ++b) {
            const size_t bit = symbols * 5 + b;
            if (value >> (4 - b) & 1) {
                if (bit >= kBytes * 8)
                    return FALSE;  // padding bits are zero in a text this library made
                bytes[bit / 8] |= static_cast<BYTE>(1 << (7 - bit % 8));
            }
        }
        ++symbols;
    }
    BYTE code[kCode];
    if (symbols != kSymbols || !Code(key, bytes, code) || !crypto::ConstantTimeEqual(code, bytes + kPayload, kCode))
        return FALSE;
    if (bytes[2] & ~kKnownFlags)
        return FALSE;
    if (pathId && pathIdSize >= 2) {
        pathId[0] = bytes[0];
        pathId[1] = bytes[1];
    }
    if (flags)
        *flags = bytes[2];
    if (expiration)
        FromMinutes(static_cast<DWORD>(bytes[3] | bytes[4] << 8 | bytes[5] << 16 | static_cast<DWORD>(bytes[6]) << 24),
                    *expiration);
    return TRUE;
}

BOOL OTP_IsPathID(const BYTE* pathId, const wchar_t* folderPath) {
    if (!pathId || !folderPath)
        return FALSE;
    const WORD id = static_cast<WORD>(pathId[0] | pathId[1] << 8);
    return id != kAnyFolderId && id == PathId(folderPath);
}

void OTP_ExpirationFromSystemTime(OTP_EXPIRATION* expiration, int local) {
    if (!expiration)
        return;
    SYSTEMTIME st;
    if (local)
        ::GetLocalTime(&st);
    else
        ::GetSystemTime(&st);
    *expiration = {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, 0, local ? 1u : 0u};
}

BOOL OTP_ExpirationMakeUniversal(OTP_EXPIRATION* expiration) {
    if (!expiration)
        return FALSE;
    if (!expiration->local)
        return TRUE;
    SYSTEMTIME local = ToSystemTime(*expiration), universal;
    if (!::TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal))
        return FALSE;
    *expiration = {universal.wYear, universal.wMonth, universal.wDay, universal.wHour, universal.wMinute, 0, 0};
    return TRUE;
}

BOOL OTP_ExpirationMakeLocal(OTP_EXPIRATION* expiration) {
    if (!expiration)
        return FALSE;
    if (expiration->local)
        return TRUE;
    SYSTEMTIME universal = ToSystemTime(*expiration), local;
    if (!::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return FALSE;
    *expiration = {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, 0, 1};
    return TRUE;
}

BOOL OTP_GetExpirationText(const OTP_EXPIRATION* expiration, wchar_t* out, int size) {
    if (!expiration || !out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    const SYSTEMTIME st = ToSystemTime(*expiration);
    wchar_t date[128] = {}, time[64] = {};
    // In the console's language, as the details around it are.
    const wchar_t* locale = GetLangLocaleName();
    if (!locale)
        locale = LOCALE_NAME_USER_DEFAULT;
    if (!::GetDateFormatEx(locale, DATE_LONGDATE, &st, nullptr, date, 128, nullptr) ||
        !::GetTimeFormatEx(locale, TIME_NOSECONDS, &st, nullptr, time, 64))
        return FALSE;
    std::wstring text = std::wstring(date) + L" " + time;
    if (!expiration->local)
        text += L" UTC";
    if (text.size() >= static_cast<size_t>(size))
        return FALSE;
    wmemcpy(out, text.c_str(), text.size() + 1);
    return TRUE;
}

BOOL OTP_IsExpired(const OTP_EXPIRATION* expiration) {
    if (!expiration)
        return TRUE;
    OTP_EXPIRATION universal = *expiration;
    OTP_EXPIRATION now;
    OTP_ExpirationFromSystemTime(&now, 0);
    DWORD end = 0, current = 0;
    if (!OTP_ExpirationMakeUniversal(&universal) || !ToMinutes(universal, end) || !ToMinutes(now, current))
        return TRUE;
    return current >= end;
}
