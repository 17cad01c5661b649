// The core library's own messages in the loaded language: none of them stays English when a
// translated table is loaded, except the few that no table holds.
#include "platform/core/CoreMessages.h"
#include "platform/util/Lang.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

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
    // No table holds these; the copyright line reads the same in some languages.
    const std::set<int> englishOnly = {kMsgExpirationInvalid, kMsgLanguageStoreFailed, kMsgFolderMissing,
                                       kMsgFileWriteFailed, kMsgCopyright};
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

}  // namespace
