#include "app/wizard/TempPasswordModel.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>

#include "platform/core/LabelText.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

using qx::core::LabelledText;

namespace {

constexpr ULONGLONG kTicksPerMinute = 600000000ULL;

ULONGLONG Ticks(const FILETIME& time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FromTicks(ULONGLONG ticks)
{
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return time;
}

void Append(std::wstring& out, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    out += qx::core::FormatTextV(format, args);
    va_end(args);
}

std::wstring WithoutAmpersand(const wchar_t* text)
{
    std::wstring out;
    for (const wchar_t* c = text; *c; ++c)
        if (*c != L'&')
            out.push_back(*c);
    return out;
}

} // namespace

OTP_EXPIRATION DefaultTempPasswordExpiration(const SYSTEMTIME& localNow)
{
    OTP_EXPIRATION expiration = {};
    FILETIME now;
    if (!::SystemTimeToFileTime(&localNow, &now))
        return expiration;
    ULONGLONG ticks = Ticks(now) + 60 * kTicksPerMinute;
    ticks -= ticks % (5 * kTicksPerMinute);
    SYSTEMTIME then;
    const FILETIME later = FromTicks(ticks);
    ::FileTimeToSystemTime(&later, &then);
    expiration.year = then.wYear;
    expiration.month = then.wMonth;
    expiration.day = then.wDay;
    expiration.hour = then.wHour;
    expiration.minute = then.wMinute;
    expiration.local = 1;
    return expiration;
}

BOOL IsCalendarDate(int year, int month, int day)
{
    if (year < 1601 || month < 1 || month > 12 || day < 1)
        return FALSE;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

OTP_EXPIRATION ExpirationFromChoice(const TempPasswordChoice& choice)
{
    OTP_EXPIRATION expiration = {};
    int hour = choice.hour;
    if (!choice.clock24) {
        if (choice.pm && hour < 12)
            hour += 12;
        else if (!choice.pm && hour == 12)
            hour = 0;
    }
    expiration.year = static_cast<WORD>(choice.year);
    expiration.month = static_cast<WORD>(choice.month);
    expiration.day = static_cast<WORD>(choice.day);
    expiration.hour = static_cast<WORD>(hour);
    expiration.minute = static_cast<WORD>(choice.minute);
    expiration.local = 1;
    return expiration;
}

DWORD TempPasswordFlags(const TempPasswordChoice& choice, const wchar_t* folder)
{
    DWORD flags = 0;
    if (choice.readOnly)
        flags |= OTP_FLAG_READ_ONLY;
    if (choice.lockOnClose)
        flags |= OTP_FLAG_LOCK_ON_CLOSE;
    if (choice.lockOnScreenLock)
        flags |= OTP_FLAG_LOCK_ON_SCREEN_LOCK;
    if (!folder || !folder[0])
        flags |= OTP_FLAG_ANY_FOLDER;
    return flags;
}

TempPasswordResult MakeTempPasswordText(wchar_t* text, const TempPasswordChoice& choice, const wchar_t* folder,
                                        UINT key, const SYSTEMTIME& nowUtc)
{
    // The last password must not stay on show when this one is not made.
    ::SecureZeroMemory(text, kTempPasswordChars * sizeof(wchar_t));
    if (!IsCalendarDate(choice.year, choice.month, choice.day))
        return TempPasswordResult::InvalidDate;
    OTP_EXPIRATION expiration = ExpirationFromChoice(choice);
    if (!OTP_ExpirationMakeUniversal(&expiration))
        return TempPasswordResult::InvalidDate;
    SYSTEMTIME until = {expiration.year, expiration.month, 0, expiration.day, expiration.hour, expiration.minute, 0, 0};
    FILETIME untilTime;
    FILETIME nowTime;
    if (!::SystemTimeToFileTime(&until, &untilTime))
        return TempPasswordResult::InvalidDate;
    if (::SystemTimeToFileTime(&nowUtc, &nowTime) && Ticks(untilTime) <= Ticks(nowTime))
        return TempPasswordResult::InPast;
    if (!OPT_Make(text, folder ? folder : L"", TempPasswordFlags(choice, folder), &expiration, key) || !text[0]) {
        ::SecureZeroMemory(text, kTempPasswordChars * sizeof(wchar_t));
        return TempPasswordResult::Failed;
    }
    return TempPasswordResult::Made;
}

std::wstring TempPasswordDetails(const wchar_t* text, UINT key, const std::vector<std::wstring>& lockedFolders)
{
    if (!text || !text[0])
        return {};
    BYTE pathId[2] = {};
    OTP_EXPIRATION expiration = {};
    DWORD flags = 0;
    if (!OPT_Verify(pathId, sizeof pathId, &expiration, &flags, text, key))
        return GetLangString(50051);

    std::wstring details;
    details += LabelledText(GetLangString(42243), text) + L"\r\n\r\n";
    const wchar_t* folderText = GetLangString(42249);
    if (!(flags & OTP_FLAG_ANY_FOLDER)) {
        folderText = GetLangString(40108);
        for (const std::wstring& path : lockedFolders)
            if (OTP_IsPathID(pathId, path.c_str())) {
                folderText = path.c_str();
                break;
            }
    }
    details += LabelledText(GetLangString(42247), folderText) + L"\r\n\r\n";

    OTP_ExpirationMakeLocal(&expiration);
    wchar_t when[512] = {};
    OTP_GetExpirationText(&expiration, when, static_cast<int>(std::size(when)));
    details += LabelledText(GetLangString(42248), when);
    if (OTP_IsExpired(&expiration))
        Append(details, L" (%s!)", GetLangString(40220));
    details += L"\r\n\r\n";
    details += LabelledText(GetLangString(40107), GetLangString((flags & OTP_FLAG_READ_ONLY) ? 40105 : 40104)) +
               L"\r\n\r\n";
    if (flags & OTP_FLAG_LOCK_ON_CLOSE)
        details += WithoutAmpersand(GetLangString(42169)) + L"\r\n";
    if (flags & OTP_FLAG_LOCK_ON_SCREEN_LOCK)
        details += WithoutAmpersand(GetLangString(42170)) + L"\r\n";
    if (details.size() > 2047)
        details.resize(2047);
    return details;
}

std::wstring MonthListText(int month, const wchar_t* name, const wchar_t* shortName)
{
    // Languages that write a month by its number ("12月", "12월") show that word alone: a
    // number in front would say it twice.
    const std::wstring number = qx::core::FormatText(L"%d", month);
    for (const wchar_t* word : {name, shortName}) {
        const std::wstring text = word ? word : L"";
        const size_t at = text.find(number);
        if (at == std::wstring::npos || (at > 0 && iswdigit(text[at - 1])) ||
            (at + number.size() < text.size() && iswdigit(text[at + number.size()])))
            continue;
        return text;
    }
    return qx::core::FormatText(L"%02d-%s", month, name ? name : L"");
}
