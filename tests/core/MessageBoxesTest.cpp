#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qx::prompt::Kind;
using qx::prompt::ScriptedResponder;

std::vector<BOOL> g_pauses;
void RecordPause(BOOL resume) { g_pauses.push_back(resume); }

TEST(MessageBoxes, GoThroughThePromptLayerWithTheirTextStyleAndNumber) {
    ScriptedResponder script;
    script.Then(IDYES).Then(IDOK).Then(IDNO);
    EXPECT_EQ(Msg(nullptr, MB_YESNO | MB_ICONQUESTION, L"Continue?"), IDYES);
    EXPECT_EQ(MsgFmt(nullptr, MB_ICONSTOP, qx::core::kMsgFileWriteFailed, L"C:\\x\\QX"), IDOK);
    EXPECT_EQ(MsgFmt(nullptr, MB_YESNO, L"%d of %s", 3, L"five"), IDNO);

    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, Kind::MessageBox);
    EXPECT_EQ(asked[0].text, L"Continue?");
    EXPECT_EQ(asked[0].caption, L"Quorvex");
    EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(asked[1].id, L"-20023");
    EXPECT_EQ(asked[1].text, L"Cannot write the file 'C:\\x\\QX'.");
    EXPECT_EQ(asked[2].text, L"3 of five");
}

TEST(MessageBoxes, LinkMessagesShowPlainTextWithoutTheCoreFlag) {
    EXPECT_EQ(qx::core::PlainTextFromMarkup(
                  L"<b>Note</b><br>Read <a>more...</a> &lt;here&gt; &amp; &quot;there&quot; &x"),
              L"Note\nRead more... <here> & \"there\" &x");

    ScriptedResponder script;
    script.Then(IDYES).Then(IDOK, L"checked");
    int check = 5;
    EXPECT_EQ(MsgExFmtLink(L"qx-temp-pw", nullptr, MB_YESNO | MB_QX_LINKTEXT, &check,
                           qx::core::kMsgFolderMissing, L"C:\\<dir>"),
              IDYES);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(MsgExFmtLink(L"qx-vspr-info", nullptr, MB_QX_LINKTEXT, &check, qx::core::kMsgFolderMissing, L"x"), IDOK);
    EXPECT_EQ(check, 1) << "the answer ticked the box";

    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(asked[0].text, L"The folder 'C:\\<dir>' does not exist and cannot be created.");
    EXPECT_EQ(asked[0].choices.size(), 1u) << "a check box is offered";
}

TEST(MessageBoxes, PauseAndResumeTheProgressWindowAroundEachBox) {
    g_pauses.clear();
    MsgSetPauseResumeCallback(RecordPause);
    {
        ScriptedResponder script;
        script.Then(IDOK);
        Msg(nullptr, MB_OK, L"x");
    }
    MsgSetPauseResumeCallback(nullptr);
    {
        ScriptedResponder script;
        script.Then(IDOK);
        Msg(nullptr, MB_OK, L"y");
    }
    EXPECT_EQ(g_pauses, (std::vector<BOOL>{FALSE, TRUE}));
}

TEST(MessageText, ResolvesEachRangeAndUnknownNumbersToEmpty) {
    EXPECT_EQ(qx::core::MessageText(qx::core::kMsgWrongPassword),
              qx::core::CoreMessageText(qx::core::kMsgWrongPassword));
    EXPECT_EQ(qx::core::MessageText(-99999), L"");
    EXPECT_EQ(qx::core::MessageText(61999), L"");  // no such string in this program
}

} // namespace
