// The prompt layer that every question of the console goes through.
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

namespace qx::prompt {

TEST(Prompt, WithoutResponderAsksNothing)
{
    EXPECT_FALSE(HasResponder());
    EXPECT_FALSE(Ask(Question{Kind::MessageBox, L"1", L"text"}).has_value());
}

TEST(Prompt, ScriptAnswersInOrderAndLogsQuestions)
{
    ScriptedResponder script;
    script.Then(IDYES).Then(IDNO);
    EXPECT_EQ(Message(nullptr, L"first?", L"Quorvex", MB_YESNO, L"42295"), IDYES);
    EXPECT_EQ(Message(nullptr, L"second?", L"Quorvex", MB_YESNO), IDNO);
    auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].id, L"42295");
    EXPECT_EQ(asked[0].text, L"first?");
    EXPECT_EQ(asked[1].style, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST(Prompt, EmptyScriptCancelsAndCountsTheQuestion)
{
    ScriptedResponder script;
    EXPECT_EQ(Message(nullptr, L"?", L"", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(Ask(Question{Kind::PopupMenu})->result, 0);
    EXPECT_EQ(script.Unexpected(), 2u);
}

TEST(Prompt, ResponderIsRemovedWithTheScript)
{
    { ScriptedResponder script; EXPECT_TRUE(HasResponder()); }
    EXPECT_FALSE(HasResponder());
}

} // namespace qx::prompt

namespace qx::prompt {

// A question asked on another thread may still be in the responder when the script goes away.
TEST(Prompt, ScriptMayEndWhileAnotherThreadAsks)
{
    for (int round = 0; round < 50; ++round) {
        auto script = std::make_unique<ScriptedResponder>();
        script->Then(IDOK);
        HANDLE thread = ::CreateThread(nullptr, 0, [](void*) -> DWORD {
            for (int i = 0; i < 20; ++i)
                Ask(Question{Kind::MessageBox});
            return 0;
        }, nullptr, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        script.reset();
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
    }
    EXPECT_FALSE(HasResponder());
}

} // namespace qx::prompt
