// Date and time words in the console's language (GetLangLocaleName), for the lists where an
// expiration is chosen.
#pragma once

#include <windows.h>

// The locale's words for before and after noon into am and pm (size characters each,
// terminated; "AM" and "PM" when the locale has none).
BOOL GetAMPMStr(wchar_t* am, wchar_t* pm, int size);
// The name of month 1 to 12 into out (size characters, terminated). FALSE, with out empty, for
// another number.
BOOL GetMonthStr(int month, wchar_t* out, int size);
// The month's short name in the same locale ("Dec", Chinese "12月").
BOOL GetShortMonthStr(int month, wchar_t* out, int size);
// The locale shows times with a 24-hour clock.
BOOL IsTime24h();
