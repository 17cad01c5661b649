#include "platform/util/Lang.h"

#include "platform/prompt/Prompt.h"

#include "platform/util/RegKey.h"

#include <cstring>
#include <cwchar>
#include <mutex>

namespace {

const LangInfo kLanguages[] = {
    {L"EN", 23500, L"English", FALSE, L"en-US"},
    {L"DE", 23501, L"Deutsch", FALSE, L"de-DE"},
    {L"FR", 23502, L"Fran\u00E7ais", FALSE, L"fr-FR"},
    {L"ES", 23503, L"Espa\u00F1ol", FALSE, L"es-ES"},
    {L"IT", 23504, L"Italiano", FALSE, L"it-IT"},
    {L"NL", 23505, L"Nederlands", FALSE, L"nl-NL"},
    {L"PT", 23506, L"Portugu\u00EAs", FALSE, L"pt-BR"},
    {L"RU", 23507, L"\u0420\u0443\u0441\u0441\u043A\u0438\u0439", FALSE, L"ru-RU"},
    {L"PL", 23508, L"Polski", FALSE, L"pl-PL"},
    {L"JA", 23509, L"\u65E5\u672C\u8A9E", FALSE, L"ja-JP"},
    {L"ZH", 23510, L"\u4E2D\u6587", FALSE, L"zh-CN"},
    {L"KO", 23511, L"\uD55C\uAD6D\uC5B4", FALSE, L"ko-KR"},
    {L"TR", 23512, L"T\u00FCrk\u00E7e", FALSE, L"tr-TR"},
    {L"AR", 23513, L"\u0627\u0644\u0639\u0631\u0628\u064A\u0629", TRUE, L"ar-EG"},
    {L"HE", 23515, L"\u05E2\u05D1\u05E8\u05D9\u05EA", TRUE, L"he-IL"},
};

const wchar_t kResourceType[] = L"LANG_DATA";

// One table, checked once when it is loaded so that lookups can trust it.
struct Table
{
    const BYTE* data = nullptr;
    DWORD size = 0;
    UINT first = 0;
    UINT count = 0;
};

UINT ReadU32(const BYTE* p)
{
    UINT value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// See IsValidLangTable.
bool CheckTable(const BYTE* data, DWORD size, Table* table)
{
    if (!data || size < 12 || ReadU32(data + 8) != 0)
        return false;
    UINT count = ReadU32(data + 4);
    if (count > (size - 12) / 4)
        return false;
    DWORD stringsStart = 12 + 4 * count;
    for (UINT i = 0; i < count; ++i)
    {
        DWORD offset = ReadU32(data + 12 + 4 * i);
        if (offset < stringsStart || offset >= size || (offset & 1))
            return false;
        const BYTE* p = data + offset;
        const BYTE* end = data + (size & ~1u);
        while (p < end && (p[0] | p[1]))
            p += 2;
        if (p >= end)
            return false;
    }
    // The strings are read in place as wide characters.
    if (reinterpret_cast<uintptr_t>(data) & 1)
        return false;
    table->data = data;
    table->size = size;
    table->first = ReadU32(data);
    table->count = count;
    return true;
}

bool LoadTable(HINSTANCE instance, UINT resId, Table* table)
{
    HRSRC resource = ::FindResourceW(instance, MAKEINTRESOURCEW(resId), kResourceType);
    if (!resource)
        return false;
    HGLOBAL loaded = ::LoadResource(instance, resource);
    if (!loaded)
        return false;
    const BYTE* data = static_cast<const BYTE*>(::LockResource(loaded));
    return CheckTable(data, ::SizeofResource(instance, resource), table);
}

struct State
{
    std::mutex mutex;
    UINT resId = 0;   // the language being served; 0 before any
    Table tables[kLangTablesPerLanguage];
};

State& GetState()
{
    static State state;
    return state;
}

// Loads the language's tables, each from English when the language lacks it. Caller holds the lock.
bool LoadLocked(State& state, HINSTANCE instance, UINT resId)
{
    bool own = true;
    for (int i = 0; i < kLangTablesPerLanguage; ++i)
    {
        Table table;
        UINT step = kLangMakerTableStep * static_cast<UINT>(i);
        if (!LoadTable(instance, resId + step, &table))
        {
            if (i == 0)
                own = false;
            if (resId == kLangResEnglish || !LoadTable(instance, kLangResEnglish + step, &table))
                table = Table{};
        }
        state.tables[i] = table;
    }
    state.resId = own ? resId : kLangResEnglish;
    return own;
}

HKEY RootOf(int scope)
{
    return scope == 1 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

} // namespace

int GetLangCount()
{
    return static_cast<int>(ARRAYSIZE(kLanguages));
}

const LangInfo* GetLangInfo(int index)
{
    return index >= 0 && index < GetLangCount() ? &kLanguages[index] : nullptr;
}

const LangInfo* FindLangByCode(const wchar_t* code)
{
    if (!code)
        return nullptr;
    for (const LangInfo& lang : kLanguages)
        if (_wcsicmp(lang.code, code) == 0)
            return &lang;
    return nullptr;
}

const LangInfo* FindLangByResID(UINT resId)
{
    for (const LangInfo& lang : kLanguages)
        if (lang.resId == resId)
            return &lang;
    return nullptr;
}

UINT GetCurrentLangResID(int scope, const wchar_t* keyPath, const wchar_t* valueName)
{
    RegKey key(RootOf(scope), keyPath, RegKey::modeRead);
    wchar_t code[16];
    if (key.IsReady() && key.GetString(valueName, code, ARRAYSIZE(code)))
        if (const LangInfo* lang = FindLangByCode(code))
            return lang->resId;
    return kLangResEnglish;
}

BOOL SetCurrentLang(int scope, const wchar_t* keyPath, const wchar_t* valueName, const wchar_t* code)
{
    const LangInfo* lang = FindLangByCode(code);
    if (!lang)
        return FALSE;
    RegKey key(RootOf(scope), keyPath, RegKey::modeWrite);
    return key.IsReady() && key.PutString(valueName, lang->code);
}

static bool LangIsRightToLeft()
{
    return IsLangRTL(0) != FALSE;
}

BOOL LoadLangBlock(HINSTANCE instance, UINT resId)
{
    // Real message boxes take the loaded language's button words and reading order.
    qx::prompt::MessageBoxLanguage language;
    language.buttonText = GetLangButtonText;
    language.rightToLeft = LangIsRightToLeft;
    qx::prompt::SetMessageBoxLanguage(language);
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return LoadLocked(state, instance ? instance : ::GetModuleHandleW(nullptr), resId);
}

void UnloadLangBlock(HINSTANCE /*instance*/, UINT /*resId*/)
{
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.resId = 0;
    for (Table& table : state.tables)
        table = Table{};
}

UINT GetLoadedLangResID()
{
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.resId;
}

static const wchar_t* FindString(UINT id)
{
    State& state = GetState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.resId == 0)
        LoadLocked(state, ::GetModuleHandleW(nullptr), kLangResEnglish);
    for (const Table& table : state.tables)
    {
        if (table.data && id >= table.first && id - table.first < table.count)
        {
            DWORD offset = ReadU32(table.data + 12 + 4 * (id - table.first));
            return reinterpret_cast<const wchar_t*>(table.data + offset);
        }
    }
    return nullptr;
}

const wchar_t* GetLangString(UINT id, const wchar_t* byDefault)
{
    const wchar_t* text = FindString(id);
    if (text)
        return text;
    return byDefault ? byDefault : L"";
}

BOOL HasLangString(UINT id)
{
    return FindString(id) != nullptr;
}

BOOL IsValidLangTable(const void* data, DWORD size)
{
    Table table;
    return CheckTable(static_cast<const BYTE*>(data), size, &table);
}

BOOL IsLangRTL(UINT resId)
{
    const LangInfo* lang = FindLangByResID(resId ? resId : GetLoadedLangResID());
    return lang && lang->rtl;
}

const wchar_t* GetLangButtonText(int buttonId)
{
    // The core library's words for the buttons of a message box.
    static constexpr struct {
        int button;
        UINT textId;
    } kButtons[] = {{IDOK, 50002}, {IDCANCEL, 50003}, {IDHELP, 50005}, {IDYES, 50006},
                    {IDNO, 50007},  {IDCLOSE, 50008},  {IDRETRY, 50014}, {IDTRYAGAIN, 50014}};
    for (const auto& entry : kButtons) {
        if (entry.button == buttonId)
            return FindString(entry.textId);
    }
    return nullptr;
}

const wchar_t* GetLangLocaleName()
{
    const LangInfo* lang = FindLangByResID(GetLoadedLangResID());
    if (!lang)
        lang = FindLangByResID(kLangResEnglish);
    wchar_t user[LOCALE_NAME_MAX_LENGTH] = {};
    if (::GetUserDefaultLocaleName(user, LOCALE_NAME_MAX_LENGTH) > 0 && _wcsnicmp(user, lang->code, 2) == 0 &&
        (user[2] == L'-' || user[2] == L'\0'))
        return nullptr;
    return lang->locale;
}

BOOL LangSetupRTL()
{
    BOOL rtl = IsLangRTL(0);
    ::SetProcessDefaultLayout(rtl ? LAYOUT_RTL : 0);
    return rtl;
}
