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
    const struct {
        UINT command;
        UINT textId;
        const wchar_t* hint;
    } hints[] = {{ID_REFRESH_ALL, 42078, L"\tF5"}, {ID_FILTER_NEW, 42032, L"\tIns"},
                 {ID_FILTER_DELETE, 42036, L"\tDel"}, {ID_HELP_FINDER, 50052, L"\tF1"}};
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
            EXPECT_TRUE(caption.ends_with(entry.hint)) << entry.command;
            EXPECT_EQ(caption.substr(0, caption.find(L'\t')), GetLangString(entry.textId));
        }
        ::DestroyMenu(bar);
    }
}

}  // namespace
