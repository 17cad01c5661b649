// The core library's own messages in the loaded language: none of them stays English when a
// translated table is loaded.
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qx::core;

// The message numbers lie in two bands; every number the library knows is looked at.
std::map<int, std::wstring> AllMessages()
{
    std::map<int, std::wstring> texts;
    for (int band : {0, -20000}) {
        for (int number = band - 1; number >= band - 100; --number) {
            if (const wchar_t* text = CoreMessageText(number))
                texts[number] = text;
        }
    }
    return texts;
}

class CoreTextsLanguages : public ::testing::Test {
protected:
    void TearDown() override { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

TEST_F(CoreTextsLanguages, EveryMessageIsInTheLoadedLanguage)
{
    // The copyright line reads the same in some languages.
    const std::set<int> englishOnly = {kMsgCopyright};
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
    const std::map<int, std::wstring> english = AllMessages();
    ASSERT_GT(english.size(), 30u);
    EXPECT_EQ(english.at(kMsgFrequencyNever), L"Never");
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        if (language->resId == kLangResEnglish)
            continue;
        SCOPED_TRACE(language->resId);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        for (const auto& [number, text] : AllMessages()) {
            EXPECT_FALSE(text.empty()) << number;
            if (!englishOnly.contains(number)) {
                EXPECT_NE(text, english.at(number)) << number;
            }
        }
    }
}

TEST_F(CoreTextsLanguages, TheExitQuestionAndThePasswordQuestionsReadFromTheTable)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), 23501));
    EXPECT_EQ(std::wstring(CoreMessageText(kMsgKeepProtectionOn)).substr(0, 40),
              L"Soll der Ordnerschutz eingeschaltet blei");
    EXPECT_STREQ(CoreMessageText(kMsgEnterNewPassword), GetLangString(50148));
    EXPECT_STREQ(CoreMessageText(kMsgConfirmNewPassword), GetLangString(50149));
    EXPECT_STREQ(CoreMessageText(kMsgDoNotShowAgain), GetLangString(50019));
    // Put together from two table texts.
    EXPECT_EQ(std::wstring(CoreMessageText(kMsgAbout)),
              std::wstring(GetLangString(40226)) + L"\n\n" + GetLangString(50071));
}

TEST_F(CoreTextsLanguages, TheSpecialFolderMenuNamesTheFoldersInTheLoadedLanguage)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), 23501));
    std::vector<std::wstring> offered;
    qx::prompt::SetResponder([&](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
        if (q.kind == qx::prompt::Kind::PopupMenu)
            offered = q.choices;
        return qx::prompt::Answer{0, {}};
    });
    wchar_t path[MAX_PATH] = {};
    EXPECT_FALSE(DlgSpecFolder(nullptr, nullptr, path));
    qx::prompt::SetResponder({});
    const std::vector<std::wstring> want{L"Desktop", L"Dokumente", L"Bilder", L"Musik", L"Videos", L"Favoriten",
                                         L"Anwendungsdaten", L"\u00D6ffentliche Dokumente", L"Programme", L"Windows"};
    EXPECT_EQ(offered, want);
}

}  // namespace
