#include "platform/core/Advisor.h"
#include "platform/core/CoreMessages.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

namespace {

using qx::prompt::ScriptedResponder;

class Advisor : public ::testing::Test {
protected:
    void SetUp() override {
        DlgAdvisor::Setup(L"QxCoreAdvisorTest", L"QXA", nullptr, nullptr, 504, 3023, 3022, 3027, 3025);
        DlgAdvisor::Reset();
    }
    void TearDown() override { DlgAdvisor::Reset(); }
};

TEST_F(Advisor, AQuestionSilencedWithYesIsNotAskedAgainUntilReset) {
    const int hint = qx::core::kMsgFolderMissing;  // any message with a %s
    {
        ScriptedResponder script;
        script.Then(IDNO, L"checked");
        EXPECT_EQ(DlgAdvisor::Show(hint, 5, 1, L"<Data>"), 0);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].text, L"The folder '<Data>' does not exist and cannot be created.");
        EXPECT_EQ(script.Asked()[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    }
    {
        ScriptedResponder script;  // "No" did not silence it
        script.Then(IDYES, L"checked");
        EXPECT_EQ(DlgAdvisor::Show(hint, 5, 1, L"x"), 1);
        EXPECT_EQ(script.Asked().size(), 1u);
    }
    {
        ScriptedResponder script;
        EXPECT_EQ(DlgAdvisor::Show(hint, 5, 1, L"x"), 1);
        EXPECT_TRUE(script.Asked().empty()) << "silenced";
    }
    DlgAdvisor::Reset();
    {
        ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_EQ(DlgAdvisor::Show(hint, 4, 1, L"x"), 1);
        EXPECT_EQ(script.Asked().size(), 1u);
    }
}

} // namespace
