// The language tables. Each language carries four tables as resources of the type "LANG_DATA":
// the console's own UI strings (ids 42000 and up) under the language's resource id, the maker
// libraries' strings under that id + 1000 (ids 40100 and up) and + 2000 (ids 50000 and up), and
// the console's further texts (ids 43000 and up) under that id + 3000.
// A table is laid out little-endian as: u32 first string id, u32 count, u32 0, count u32 byte
// offsets from the table's start (the first is 12 + 4 x count), then the strings in UTF-16, each
// ended by a zero character; string id first + i is string i.
//
// One language is loaded at a time; its texts are served by GetLangString. A table the language
// lacks is taken from English, and until a language is loaded English is used.
#pragma once

#include <windows.h>

struct LangInfo
{
    const wchar_t* code;   // two letters, as stored in the registry
    UINT resId;            // the console table's resource id
    const wchar_t* name;   // the language's own name for itself
    BOOL rtl;              // written right to left
    const wchar_t* locale; // the locale whose date and time words it shows (Gregorian calendar)
};

inline constexpr UINT kLangResEnglish = 23500;
// Where the maker libraries' tables of a language lie, from its resource id.
inline constexpr UINT kLangMakerTableStep = 1000;
inline constexpr int kLangTablesPerLanguage = 4;

// The languages the console knows, in the order a chooser lists them.
int GetLangCount();
const LangInfo* GetLangInfo(int index);
// Compares codes without regard to case; null when unknown.
const LangInfo* FindLangByCode(const wchar_t* code);
const LangInfo* FindLangByResID(UINT resId);

// The language chosen in the registry: the value valueName under keyPath, in HKEY_LOCAL_MACHINE
// when scope is 1, HKEY_CURRENT_USER when 0. Returns its resource id; English when nothing (or an
// unknown code) is stored.
UINT GetCurrentLangResID(int scope, const wchar_t* keyPath, const wchar_t* valueName);
// Stores the choice for the next start. FALSE for an unknown code or when it cannot be stored.
BOOL SetCurrentLang(int scope, const wchar_t* keyPath, const wchar_t* valueName, const wchar_t* code);

// Loads the language with that resource id from the module (tables it lacks come from English).
// FALSE when its own table is missing or damaged; English is served then.
BOOL LoadLangBlock(HINSTANCE instance, UINT resId);
// Forgets the loaded language.
void UnloadLangBlock(HINSTANCE instance, UINT resId);
// The resource id of the language being served (0 when none is).
UINT GetLoadedLangResID();

// The text of a UI string id of any of the four ranges. An id no table holds gives byDefault, or
// an empty text when that is null; the result is never null and lives as long as the module.
const wchar_t* GetLangString(UINT id, const wchar_t* byDefault = nullptr);
BOOL HasLangString(UINT id);

// TRUE when data is a well-formed table: its header fits, its reserved word is 0, and every offset
// lies past the offset list, is even, and starts a string that ends inside the table. A table that
// fails this is never served.
BOOL IsValidLangTable(const void* data, DWORD size);

// The loaded language's word for a standard button of a message box (IDOK, IDCANCEL, IDYES, IDNO,
// IDCLOSE, IDRETRY, IDHELP); null for another button or when no table holds it.
const wchar_t* GetLangButtonText(int buttonId);

// The locale that dates, times and their words are shown in: the user's own when it speaks the
// language being served (so the user's regional choices hold), else the language's own. Null
// stands for the user's locale (LOCALE_NAME_USER_DEFAULT).
const wchar_t* GetLangLocaleName();

// Non-zero when the language being served (resId 0) or the language of resId is written right to
// left.
BOOL IsLangRTL(UINT resId = 0);
// Gives the process the right-to-left window layout when the language needs it (and the normal
// layout otherwise). Returns IsLangRTL.
BOOL LangSetupRTL();
