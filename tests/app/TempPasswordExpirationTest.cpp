// The temporary-password wizard's rules: the default expiration, the calendar check, the clock
// conversion and flags, making a password and the details of one.
#include <gtest/gtest.h>

#include <string>

#include "app/wizard/TempPasswordModel.h"
#include "platform/util/Lang.h"

namespace {

constexpr UINT kKey = 271828;

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute)
{
    SYSTEMTIME time = {};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    return time;
}

TempPasswordChoice ChoiceAt(int year, int month, int day, int hour, int minute)
{
    TempPasswordChoice choice;
    choice.year = year;
    choice.month = month;
    choice.day = day;
    choice.hour = hour;
    choice.minute = minute;
    return choice;
}

TEST(TempPasswordExpiration, DefaultLiesAheadOnAWholeFiveMinutes)
{
    struct Case {
        SYSTEMTIME now;
        WORD year, month, day, hour, minute;
    } cases[] = {
        {At(2026, 12, 15, 10, 7), 2026, 12, 15, 11, 5},
        {At(2026, 12, 15, 10, 0), 2026, 12, 15, 11, 0},
        {At(2026, 12, 31, 23, 58), 2027, 1, 1, 0, 55},   // into the next year, still on the list
        {At(2024, 2, 28, 23, 30), 2024, 2, 29, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now.wYear << "-" << c.now.wMonth << "-" << c.now.wDay << " "
                                        << c.now.wHour << ":" << c.now.wMinute);
        const OTP_EXPIRATION e = DefaultTempPasswordExpiration(c.now);
        EXPECT_EQ(e.year, c.year);
        EXPECT_EQ(e.month, c.month);
        EXPECT_EQ(e.day, c.day);
        EXPECT_EQ(e.hour, c.hour);
        EXPECT_EQ(e.minute, c.minute);
        EXPECT_EQ(e.local, 1u);
    }
}

TEST(TempPasswordExpiration, OnlyDaysOfTheCalendar)
{
    struct Case {
        int year, month, day;
        bool valid;
    } cases[] = {
        {2026, 2, 31, false}, {2026, 2, 29, false}, {2028, 2, 29, true}, {2100, 2, 29, false},
        {2000, 2, 29, true},  {2026, 4, 31, false}, {2026, 12, 31, true}, {2026, 13, 1, false},
        {2026, 1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!!IsCalendarDate(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
}

TEST(TempPasswordExpiration, TwelveHourClockAndFlags)
{
    struct Case {
        int hour;
        BOOL pm;
        int want;
    } cases[] = {{12, FALSE, 0}, {1, TRUE, 13}, {12, TRUE, 12}, {11, FALSE, 11}, {11, TRUE, 23}};
    for (const Case& c : cases) {
        TempPasswordChoice choice = ChoiceAt(2027, 1, 1, c.hour, 0);
        choice.clock24 = FALSE;
        choice.pm = c.pm;
        EXPECT_EQ(ExpirationFromChoice(choice).hour, c.want) << c.hour << (c.pm ? " PM" : " AM");
    }
    TempPasswordChoice clock24 = ChoiceAt(2027, 1, 1, 12, 0);
    clock24.pm = FALSE;
    EXPECT_EQ(ExpirationFromChoice(clock24).hour, 12);

    TempPasswordChoice choice;
    EXPECT_EQ(TempPasswordFlags(choice, L""), DWORD{OTP_FLAG_ANY_FOLDER});
    EXPECT_EQ(TempPasswordFlags(choice, nullptr), DWORD{OTP_FLAG_ANY_FOLDER});
    choice.readOnly = choice.lockOnClose = choice.lockOnScreenLock = TRUE;
    EXPECT_EQ(TempPasswordFlags(choice, L"C:\\Data"),
              DWORD{OTP_FLAG_READ_ONLY | OTP_FLAG_LOCK_ON_CLOSE | OTP_FLAG_LOCK_ON_SCREEN_LOCK});
}

TEST(TempPasswordMaking, ClearsTheTextAndMakesOnlyAValidFutureOne)
{
    const SYSTEMTIME now = At(2026, 12, 15, 10, 0);
    wchar_t text[kTempPasswordChars];
    struct Case {
        const char* name;
        TempPasswordChoice choice;
        UINT key;
        TempPasswordResult want;
    } cases[] = {
        {"31 February", ChoiceAt(2027, 2, 31, 10, 0), kKey, TempPasswordResult::InvalidDate},
        {"yesterday", ChoiceAt(2026, 12, 14, 10, 0), kKey, TempPasswordResult::InPast},
        {"no key", ChoiceAt(2027, 1, 10, 10, 0), 0, TempPasswordResult::Failed},
        {"next month", ChoiceAt(2027, 1, 10, 10, 0), kKey, TempPasswordResult::Made},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wcscpy(text, L"OLDPASSWORD");
        EXPECT_EQ(MakeTempPasswordText(text, c.choice, L"C:\\Data", c.key, now), c.want);
        if (c.want == TempPasswordResult::Made)
            EXPECT_GT(std::wcslen(text), 0u);
        else
            EXPECT_STREQ(text, L"");
    }
}

TEST(TempPasswordDetails, NameTheFolderFromTheTreesLockedFolders)
{
    const SYSTEMTIME now = At(2026, 12, 15, 10, 0);
    wchar_t text[kTempPasswordChars];
    TempPasswordChoice choice = ChoiceAt(2027, 1, 10, 10, 0);
    choice.readOnly = TRUE;
    choice.lockOnClose = TRUE;
    ASSERT_EQ(MakeTempPasswordText(text, choice, L"C:\\Data", kKey, now), TempPasswordResult::Made);

    const std::wstring found = TempPasswordDetails(text, kKey, {L"D:\\Other", L"C:\\Data"});
    EXPECT_NE(found.find(std::wstring(GetLangString(42247)) + L": C:\\Data"), std::wstring::npos) << found;
    EXPECT_NE(found.find(std::wstring(GetLangString(40107)) + L": " + GetLangString(40105)), std::wstring::npos);
    EXPECT_NE(found.find(L"Lock the folder when the Explorer window is closed"), std::wstring::npos);
    EXPECT_EQ(found.find(L"screen is locked"), std::wstring::npos);

    const std::wstring missing = TempPasswordDetails(text, kKey, {L"D:\\Other"});
    EXPECT_NE(missing.find(GetLangString(40108)), std::wstring::npos);

    TempPasswordChoice any = ChoiceAt(2027, 1, 10, 10, 0);
    ASSERT_EQ(MakeTempPasswordText(text, any, L"", kKey, now), TempPasswordResult::Made);
    EXPECT_NE(TempPasswordDetails(text, kKey, {}).find(GetLangString(42249)), std::wstring::npos);

    EXPECT_EQ(TempPasswordDetails(text, kKey + 1, {}), GetLangString(50051));
    EXPECT_EQ(TempPasswordDetails(L"NOT-A-PASSWORD", kKey, {}), GetLangString(50051));
    EXPECT_EQ(TempPasswordDetails(L"", kKey, {}), L"");
}

} // namespace

// The details and labels in the language's own punctuation: French puts a blank before a colon.
TEST(TempPasswordDetails, LabelsTakeTheLanguagesColon)
{
    const SYSTEMTIME now = At(2026, 12, 15, 10, 0);
    wchar_t text[kTempPasswordChars];
    ASSERT_EQ(MakeTempPasswordText(text, ChoiceAt(2027, 1, 10, 10, 0), L"C:\\Data", kKey, now),
              TempPasswordResult::Made);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), 23502));
    const std::wstring details = TempPasswordDetails(text, kKey, {L"C:\\Data"});
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    for (const wchar_t* line : {L"Mot de passe temporaire : ", L"Pour le dossier : C:\\Data", L"Expiration : ",
                                L"Acc\u00E8s : Acc\u00E8s total"})
        EXPECT_NE(details.find(line), std::wstring::npos) << testing::PrintToString(details);
}

TEST(TempPasswordMonths, EachLanguageWritesAMonthOnce)
{
    const struct {
        int month;
        const wchar_t* name;
        const wchar_t* shortName;
        const wchar_t* shown;
    } cases[] = {
        {12, L"December", L"Dec", L"12-December"},
        {1, L"janvier", L"janv.", L"01-janvier"},
        {12, L"12\u6708", L"12\u6708", L"12\u6708"},                     // Japanese
        {12, L"\u5341\u4E8C\u6708", L"12\u6708", L"12\u6708"},          // Chinese: the short name holds the number
        {2, L"2\uC6D4", L"2\uC6D4", L"2\uC6D4"},                         // Korean
        {1, L"11\u6708", L"11\u6708", L"01-11\u6708"},                  // another month's number is no match
        {3, L"", L"", L"03-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthListText(c.month, c.name, c.shortName), c.shown) << c.month;
}
