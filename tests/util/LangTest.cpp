// The language tables as the console carries them (this executable links the same resources).
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"
#include "tests/common/LanguageTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class LangTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish)); }
    void TearDown() override { UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

struct QuotedText
{
    UINT id;
    const wchar_t* text;
};

// Texts the console quotes character for character, from each kind of use.
const QuotedText kQuoted[] = {
    {42000, L"&Protect"},
    {42007, L"&Help"},
    {42087, L"Quickly locate a 'special' folder in the folder tree"},
    {42111, L"Launch the Wizard "},
    {42159, L"DELETE\nthis password..."},
    {42250, L"The option to use temporary passwords is not enabled. <a>Read more...</a><br><br>Do you want to "
            L"enable this option now?"},
    {42295, L"Cannot load the previously saved settings.\n\nWould you like to try to load the last known good "
            L"configuration? Or, press No to create a fresh (empty) configuration."},
    {42309, L"This will restore the list in the original state, as it was before it was modified.\n\nAre you "
            L"sure you want to reset the list? "},
    {42318, L"Managing the GPO: %s"},
    {42321, L"This will restore the options in their original states, as they were before they were "
            L"modified.\n\nAre you sure you want to reset the options? "},
};

TEST_F(LangTest, QuotedEnglishTextsAreExact)
{
    for (const QuotedText& q : kQuoted)
        EXPECT_STREQ(q.text, GetLangString(q.id)) << q.id;
}

TEST_F(LangTest, EveryIdOfTheFourRangesHasAText)
{
    for (const auto& range : qx::test::kLanguageTableRanges)
    {
        for (UINT id = range.first; id < range.first + range.count; ++id)
        {
            EXPECT_TRUE(HasLangString(id)) << id;
            EXPECT_NE(L'\0', GetLangString(id)[0]) << id;
        }
    }
}

TEST_F(LangTest, CoreLibraryRangesAreServed)
{
    EXPECT_STREQ(L"Default", GetLangString(40100));
    EXPECT_STREQ(L"Enabled", GetLangString(50161));
    EXPECT_STREQ(L"'%s' is already in the folder tree.", GetLangString(50164));
}

TEST_F(LangTest, UnknownIdGivesTheDefaultOrAnEmptyText)
{
    for (UINT id : {0u, 41999u, 42322u, 42999u, 43021u, 40099u, 40229u, 49999u, 50166u})
    {
        EXPECT_FALSE(HasLangString(id)) << id;
        EXPECT_STREQ(L"", GetLangString(id)) << id;
        EXPECT_STREQ(L"fallback", GetLangString(id, L"fallback")) << id;
    }
}

TEST_F(LangTest, ConsoleTableHasTheDocumentedLayout)
{
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(23500), L"LANG_DATA");
    ASSERT_NE(nullptr, resource);
    const BYTE* data = static_cast<const BYTE*>(::LockResource(::LoadResource(module, resource)));
    DWORD size = ::SizeofResource(module, resource);
    UINT header[4];
    ASSERT_GE(size, sizeof header);
    std::memcpy(header, data, sizeof header);
    EXPECT_EQ(42000u, header[0]);
    EXPECT_EQ(322u, header[1]);
    EXPECT_EQ(0u, header[2]);
    EXPECT_EQ(12u + 4u * 322u, header[3]);
    EXPECT_STREQ(L"&Protect", reinterpret_cast<const wchar_t*>(data + header[3]));
    // The maker libraries' tables lie 1000 and 2000 further on, the console's further texts 3000.
    EXPECT_NE(nullptr, ::FindResourceW(module, MAKEINTRESOURCEW(24500), L"LANG_DATA"));
    EXPECT_NE(nullptr, ::FindResourceW(module, MAKEINTRESOURCEW(25500), L"LANG_DATA"));
    EXPECT_NE(nullptr, ::FindResourceW(module, MAKEINTRESOURCEW(26500), L"LANG_DATA"));
}

// A small table built by hand: first id, count, reserved, offsets, strings.
std::vector<BYTE> MakeTable(UINT first, const std::vector<std::wstring>& texts)
{
    std::vector<UINT> head{first, static_cast<UINT>(texts.size()), 0};
    UINT offset = static_cast<UINT>(12 + 4 * texts.size());
    std::vector<BYTE> strings;
    for (const std::wstring& text : texts)
    {
        head.push_back(offset + static_cast<UINT>(strings.size()));
        const BYTE* bytes = reinterpret_cast<const BYTE*>(text.c_str());
        strings.insert(strings.end(), bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
    }
    std::vector<BYTE> table(head.size() * 4);
    std::memcpy(table.data(), head.data(), table.size());
    table.insert(table.end(), strings.begin(), strings.end());
    return table;
}

TEST(LangTableCheck, DamagedTablesAreRefused)
{
    std::vector<BYTE> good = MakeTable(42000, {L"a", L"bc"});
    EXPECT_TRUE(IsValidLangTable(good.data(), static_cast<DWORD>(good.size())));

    auto patched = [&](size_t at, UINT value) {
        std::vector<BYTE> t = good;
        std::memcpy(t.data() + at, &value, sizeof value);
        return t;
    };
    const struct
    {
        const char* what;
        std::vector<BYTE> table;
    } bad[] = {
        {"count beyond the data", patched(4, 1000)},
        {"reserved word set", patched(8, 1)},
        {"offset inside the offset list", patched(12, 4)},
        {"odd offset", patched(16, 21)},
        {"offset past the end", patched(16, static_cast<UINT>(good.size()))},
        {"last string not terminated", std::vector<BYTE>(good.begin(), good.end() - 2)},
        {"header cut short", std::vector<BYTE>(good.begin(), good.begin() + 8)},
    };
    for (const auto& b : bad)
        EXPECT_FALSE(IsValidLangTable(b.table.data(), static_cast<DWORD>(b.table.size()))) << b.what;
    EXPECT_FALSE(IsValidLangTable(nullptr, 100));
}

TEST(LangChoice, StoredCodeChoosesTheResource)
{
    const wchar_t* keyPath = L"Software\\Tavelor\\QXTest\\Lang";
    RegKey(HKEY_CURRENT_USER, L"Software\\Tavelor\\QXTest", RegKey::modeWrite).DelSubKey(L"Lang");

    EXPECT_EQ(kLangResEnglish, GetCurrentLangResID(0, keyPath, L"QXT"));   // nothing stored
    EXPECT_TRUE(SetCurrentLang(0, keyPath, L"QXT", L"he"));
    EXPECT_EQ(23515u, GetCurrentLangResID(0, keyPath, L"QXT"));
    EXPECT_TRUE(IsLangRTL(23515));
    EXPECT_FALSE(IsLangRTL(23501));

    EXPECT_FALSE(SetCurrentLang(0, keyPath, L"QXT", L"XX"));             // unknown: the choice stays
    EXPECT_EQ(23515u, GetCurrentLangResID(0, keyPath, L"QXT"));

    RegKey(HKEY_CURRENT_USER, keyPath, RegKey::modeWrite).PutString(L"QXT", L"??");
    EXPECT_EQ(kLangResEnglish, GetCurrentLangResID(0, keyPath, L"QXT"));   // garbage stored
    RegKey(HKEY_CURRENT_USER, L"Software\\Tavelor", RegKey::modeWrite).DelSubKey(L"QXTest");
}

TEST(LangChoice, MissingLanguageFallsBackToEnglish)
{
    HMODULE module = ::GetModuleHandleW(nullptr);
    // No table is carried under 23514, the gap between Arabic and Hebrew.
    EXPECT_FALSE(LoadLangBlock(module, 23514));
    EXPECT_EQ(kLangResEnglish, GetLoadedLangResID());
    EXPECT_FALSE(IsLangRTL());
    EXPECT_STREQ(L"&Protect", GetLangString(42000));
    UnloadLangBlock(module, 23514);
}

// The menu bar's first caption, the "Cancel" button and a level word of each language: one text
// from each of its three tables, so that a table under the wrong resource id, or one left
// English, shows.
struct LanguageSample
{
    const wchar_t* code;
    const wchar_t* protectMenu;  // 42000
    const wchar_t* fullAccess;   // 40104
    const wchar_t* cancel;       // 50003
};

const LanguageSample kSamples[] = {
    {L"DE", L"&Sch\u00FCtzen", L"Vollzugriff", L"Abbrechen"},
    {L"FR", L"&Prot\u00E9ger", L"Acc\u00E8s total", L"Annuler"},
    {L"ES", L"&Proteger", L"Acceso total", L"Cancelar"},
    {L"IT", L"&Proteggi", L"Accesso completo", L"Annulla"},
    {L"NL", L"&Beveiligen", L"Volledige toegang", L"Annuleren"},
    {L"PT", L"&Proteger", L"Acesso total", L"Cancelar"},
    {L"RU", L"&\u0417\u0430\u0449\u0438\u0442\u0430", L"\u041F\u043E\u043B\u043D\u044B\u0439 \u0434\u043E\u0441\u0442\u0443\u043F",
     L"\u041E\u0442\u043C\u0435\u043D\u0430"},
    {L"PL", L"&Ochrona", L"Pe\u0142ny dost\u0119p", L"Anuluj"},
    {L"JA", L"\u4FDD\u8B77(&P)", L"\u30D5\u30EB \u30A2\u30AF\u30BB\u30B9", L"\u30AD\u30E3\u30F3\u30BB\u30EB"},
    {L"ZH", L"\u4FDD\u62A4(&P)", L"\u5B8C\u5168\u8BBF\u95EE", L"\u53D6\u6D88"},
    {L"KO", L"\uBCF4\uD638(&P)", L"\uC804\uCCB4 \uC561\uC138\uC2A4", L"\uCDE8\uC18C"},
    {L"TR", L"&Koruma", L"Tam eri\u015Fim", L"\u0130ptal"},
    {L"AR", L"&\u062D\u0645\u0627\u064A\u0629", L"\u0648\u0635\u0648\u0644 \u0643\u0627\u0645\u0644", L"\u0625\u0644\u063A\u0627\u0621"},
    {L"HE", L"&\u05D4\u05D2\u05E0\u05D4", L"\u05D2\u05D9\u05E9\u05D4 \u05DE\u05DC\u05D0\u05D4", L"\u05D1\u05D9\u05D8\u05D5\u05DC"},
};

TEST(LangTables, EveryLanguageLoadsAndServesItsOwnTexts)
{
    HMODULE module = ::GetModuleHandleW(nullptr);
    ASSERT_EQ(GetLangCount(), static_cast<int>(ARRAYSIZE(kSamples)) + 1);
    for (const LanguageSample& sample : kSamples)
    {
        const LangInfo* lang = FindLangByCode(sample.code);
        ASSERT_NE(nullptr, lang) << sample.code;
        SCOPED_TRACE(lang->resId);
        ASSERT_TRUE(LoadLangBlock(module, lang->resId));
        EXPECT_EQ(lang->resId, GetLoadedLangResID());
        EXPECT_STREQ(sample.protectMenu, GetLangString(42000));
        EXPECT_STREQ(sample.fullAccess, GetLangString(40104));
        EXPECT_STREQ(sample.cancel, GetLangString(50003));
        // The names stay as they are, and the last id of every table is there.
        EXPECT_STREQ(L"Quorvex", GetLangString(50000));
        for (UINT last : {42321u, 40228u, 50165u, 43020u})
            EXPECT_TRUE(HasLangString(last)) << last;
        EXPECT_EQ(lang->rtl, IsLangRTL());
    }
    UnloadLangBlock(module, 0);
}

TEST(LangChoice, TextsAreServedBeforeAnyLoad)
{
    UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    EXPECT_STREQ(L"E&xit", GetLangString(42023));
}

} // namespace
