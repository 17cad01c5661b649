// Accelerator letters of the main menu in every language: where two items of one menu have
// different letters in English, a translation must not give them the same one (the key would
// only reach the first).
#include "app/frame/MenuTexts.h"
#include "platform/classlib/CommandIds.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tests/common/DialogFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qx::test::AcceleratorOf;

// Each menu (the bar and every popup below it) as the captions of its items in order.
void Collect(HMENU menu, const std::wstring& path, std::vector<std::pair<std::wstring, std::vector<std::wstring>>>& out)
{
    std::vector<std::wstring> captions;
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
        wchar_t text[256] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(pos), text, ARRAYSIZE(text), MF_BYPOSITION);
        captions.push_back(text);
        if (HMENU sub = ::GetSubMenu(menu, pos))
            Collect(sub, path + L"/" + std::to_wstring(pos), out);
    }
    out.emplace_back(path, captions);
}

// The menus as shown, once with each caption the protection toggle takes while the console runs.
std::vector<std::pair<std::wstring, std::vector<std::wstring>>> LocalizedMenus(UINT resId)
{
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> menus;
    if (!LoadLangBlock(::GetModuleHandleW(nullptr), resId))
        return menus;
    for (UINT toggleText : {42009u, 42010u}) {
        HMENU bar = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
        LocalizeMenuBar(bar);
        ::ModifyMenuW(bar, ID_TOGGLE_PROTECTION, MF_BYCOMMAND | MF_STRING, ID_TOGGLE_PROTECTION,
                      GetLangString(toggleText));
        Collect(bar, L"", menus);
        ::DestroyMenu(bar);
    }
    return menus;
}

class MenuAccelerators : public ::testing::Test {
protected:
    void TearDown() override { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

TEST_F(MenuAccelerators, NoTranslationSharesALetterThatEnglishKeepsApart)
{
    const auto english = LocalizedMenus(kLangResEnglish);
    ASSERT_GT(english.size(), 8u);
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        const auto translated = LocalizedMenus(language->resId);
        ASSERT_EQ(translated.size(), english.size()) << language->resId;
        for (size_t m = 0; m < english.size(); ++m) {
            const auto& ours = translated[m].second;
            const auto& theirs = english[m].second;
            ASSERT_EQ(ours.size(), theirs.size());
            for (size_t a = 0; a < ours.size(); ++a) {
                for (size_t b = a + 1; b < ours.size(); ++b) {
                    const wchar_t letter = AcceleratorOf(ours[a]);
                    if (!letter || letter != AcceleratorOf(ours[b]))
                        continue;
                    EXPECT_EQ(AcceleratorOf(theirs[a]), AcceleratorOf(theirs[b]))
                        << "language " << language->resId << ", menu " << std::string(english[m].first.begin(), english[m].first.end())
                        << ": both take " << static_cast<int>(letter) << " (item " << a << " and " << b << ")";
                }
            }
        }
    }
}

}  // namespace
