// The main menu relabelled from the shipped language tables: the captions come out in the
// language that is loaded, with its own accelerators.
#include "app/frame/MenuTexts.h"
#include "platform/classlib/CommandIds.h"
#include "platform/util/Lang.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Caption(HMENU menu, UINT item, UINT byPosition)
{
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, item, text, ARRAYSIZE(text), byPosition);
    return text;
}

class MenuTextsLanguages : public ::testing::Test {
protected:
    void TearDown() override { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

TEST_F(MenuTextsLanguages, CaptionsComeFromTheLoadedLanguage)
{
    const struct {
        UINT resId;
        const wchar_t* protect;  // the bar's first popup
        const wchar_t* help;     // its last
        const wchar_t* exit;     // Protect > Exit
    } languages[] = {
        {23501, L"&Sch\u00FCtzen", L"&Hilfe", L"&Beenden"},
        {23509, L"\u4FDD\u8B77(&P)", L"\u30D8\u30EB\u30D7(&H)", L"\u7D42\u4E86(&X)"},
        {23513, L"&\u062D\u0645\u0627\u064A\u0629", L"\u062A\u0639&\u0644\u064A\u0645\u0627\u062A",
         L"&\u062E\u0631\u0648\u062C"},
        {kLangResEnglish, L"&Protect", L"&Help", L"E&xit"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.resId);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language.resId));
        HMENU bar = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
        ASSERT_NE(bar, nullptr);
        LocalizeMenuBar(bar);
        EXPECT_EQ(Caption(bar, 0, MF_BYPOSITION), language.protect);
        EXPECT_EQ(Caption(bar, 7, MF_BYPOSITION), language.help);
        EXPECT_EQ(Caption(bar, ID_APP_EXIT, MF_BYCOMMAND), language.exit);
        ::DestroyMenu(bar);
    }
}

TEST_F(MenuTextsLanguages, EveryLanguageKeepsTheShortcutHints)
{
    // The hint's key in the language: function keys read the same in all, Ins and Del as the
    // language's key-name texts write them.
    const struct {
        UINT command;
        UINT textId;
        const wchar_t* hint;
        UINT keyTextId;
    } hints[] = {{ID_REFRESH_ALL, 42078, L"F5", 0}, {ID_FILTER_NEW, 42032, nullptr, 43009},
                 {ID_FILTER_DELETE, 42036, nullptr, 43010}, {ID_HELP_FINDER, 50052, L"F1", 0}};
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        SCOPED_TRACE(language->resId);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        HMENU bar = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
        ASSERT_NE(bar, nullptr);
        LocalizeMenuBar(bar);
        for (const auto& entry : hints) {
            const std::wstring caption = Caption(bar, entry.command, MF_BYCOMMAND);
            EXPECT_EQ(caption.find(L'\t'), caption.rfind(L'\t')) << "one hint only";
            const std::wstring hint = L"\t" + std::wstring(entry.hint ? entry.hint : GetLangString(entry.keyTextId));
            EXPECT_TRUE(caption.ends_with(hint)) << entry.command;
            EXPECT_EQ(caption.substr(0, caption.find(L'\t')), GetLangString(entry.textId));
        }
        ::DestroyMenu(bar);
    }
}

TEST_F(MenuTextsLanguages, ShortcutHintsNameTheKeysAsTheLanguageDoes)
{
    const struct {
        UINT resId;
        UINT command;
        const wchar_t* hint;
    } cases[] = {
        {23501, ID_FILE_SAVE_AS, L"\tStrg+Alt+S"},   {23501, ID_FILTER_NEW, L"\tEinfg"},
        {23501, ID_FILTER_DELETE, L"\tEntf"},        {23501, ID_FILTER_PROPERTIES, L"\tEingabe"},
        {23501, ID_FILTER_MOVE_DOWN, L"\tStrg+Nach-unten"},
        {23502, ID_FILTER_NEW, L"\tInser"},          {23502, ID_FILTER_DELETE, L"\tSuppr"},
        {23502, ID_FILTER_MOVE_UP, L"\tCtrl+Haut"},  {23502, ID_FILE_OPEN, L"\tCtrl+Alt+O"},
        {23509, ID_FILTER_MOVE_UP, L"\tCtrl+\u2191"},
        {kLangResEnglish, ID_FILE_SAVE_AS, L"\tCtrl+Alt+S"}, {kLangResEnglish, ID_FILTER_MOVE_DOWN, L"\tCtrl+Dn"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), c.resId));
        HMENU bar = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
        ASSERT_NE(bar, nullptr);
        LocalizeMenuBar(bar);
        const std::wstring caption = Caption(bar, c.command, MF_BYCOMMAND);
        EXPECT_EQ(caption.substr(caption.find(L'\t')), c.hint) << c.resId << " " << c.command;
        ::DestroyMenu(bar);
    }
}

}  // namespace
