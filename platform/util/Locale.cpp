#include "platform/util/Locale.h"

#include "platform/util/Lang.h"
#include "platform/util/TextUtil.h"

// The words follow the console's language (see GetLangLocaleName).
static const wchar_t* LangLocale()
{
    const wchar_t* name = GetLangLocaleName();
    return name ? name : LOCALE_NAME_USER_DEFAULT;
}

static bool LocaleText(LCTYPE type, wchar_t* out, int size)
{
    if (!out || size <= 0)
        return false;
    out[0] = L'\0';
    wchar_t text[80];
    if (::GetLocaleInfoEx(LangLocale(), type, text, ARRAYSIZE(text)) <= 0 || !text[0])
        return false;
    return CopyText(out, static_cast<size_t>(size), text);
}

BOOL GetAMPMStr(wchar_t* am, wchar_t* pm, int size)
{
    if (!am || !pm || size <= 0)
        return FALSE;
    if (!LocaleText(LOCALE_S1159, am, size))
        CopyText(am, static_cast<size_t>(size), L"AM");
    if (!LocaleText(LOCALE_S2359, pm, size))
        CopyText(pm, static_cast<size_t>(size), L"PM");
    return TRUE;
}

BOOL GetMonthStr(int month, wchar_t* out, int size)
{
    if (out && size > 0)
        out[0] = L'\0';
    if (month < 1 || month > 12)
        return FALSE;
    return LocaleText(LOCALE_SMONTHNAME1 + static_cast<LCTYPE>(month - 1), out, size);
}

BOOL GetShortMonthStr(int month, wchar_t* out, int size)
{
    if (out && size > 0)
        out[0] = L'\0';
    if (month < 1 || month > 12)
        return FALSE;
    return LocaleText(LOCALE_SABBREVMONTHNAME1 + static_cast<LCTYPE>(month - 1), out, size);
}

BOOL IsTime24h()
{
    wchar_t clock[4];
    // LOCALE_ITIME: "0" for the 12-hour clock, "1" for the 24-hour clock.
    return LocaleText(LOCALE_ITIME, clock, ARRAYSIZE(clock)) && clock[0] == L'1';
}
