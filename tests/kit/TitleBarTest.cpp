// The title builder: a frame's caption made of a prefix and the texts its parts' update
// handlers supply.
#include "kit/title/TitleBar.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/MessageMap.h"
#include "tests/kit/title_resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT kModified = 601;
constexpr UINT kPolicy = 602;
constexpr UINT kNoHandler = 700;   // outside the frame's update range

struct PartAnswer
{
    const wchar_t* text;
    bool hidden = false;
};

// A frame whose update handler answers for the parts from a table; an id missing from the
// table is left to the rest of the routing, where nobody handles it.
class TitleTestFrame : public CFrameWnd
{
public:
    std::map<UINT, PartAnswer> answers;

protected:
    afx_msg void OnUpdatePart(CCmdUI* ui)
    {
        auto found = answers.find(ui->m_nID);
        if (found == answers.end()) {
            ui->ContinueRouting();
            return;
        }
        ui->SetText(found->second.text);
        ui->Enable(!found->second.hidden);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TitleTestFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI_RANGE(kModified, kPolicy, &TitleTestFrame::OnUpdatePart)
END_MESSAGE_MAP()

class TitleBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new TitleTestFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Created", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    }
    void TearDown() override
    {
        frame->DestroyWindow();   // the frame deletes itself
    }

    std::wstring Caption() const
    {
        wchar_t text[256] = {};
        frame->GetWindowText(text, 256);
        return text;
    }

    TitleTestFrame* frame = nullptr;
};

} // namespace

TEST_F(TitleBarTest, CaptionIsThePrefixFollowedByTheVisibleParts)
{
    struct Case
    {
        const char* name;
        std::vector<UINT> parts;
        std::map<UINT, PartAnswer> answers;
        UINT prefixId;
        const wchar_t* prefixText;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"empty texts leave the caption as created", {kModified, kPolicy},
         {{kModified, {L""}}, {kPolicy, {L""}}}, IDS_TITLE_TEST_PREFIX, nullptr, L"Created"},
        {"parts in their order after the prefix string", {kModified, kPolicy},
         {{kModified, {L" *"}}, {kPolicy, {L" - Policy"}}}, IDS_TITLE_TEST_PREFIX, nullptr, L"Quorvex * - Policy"},
        {"a hidden part drops out", {kModified, kPolicy},
         {{kModified, {L" *", true}}, {kPolicy, {L" - Policy"}}}, IDS_TITLE_TEST_PREFIX, nullptr, L"Quorvex - Policy"},
        {"a part nobody handles stays empty", {kModified, kNoHandler},
         {{kModified, {L" *"}}}, IDS_TITLE_TEST_PREFIX, nullptr, L"Quorvex *"},
        {"the prefix text when no string is named", {kModified},
         {{kModified, {L" *"}}}, 0, L"Console", L"Console *"},
        {"the string wins over the prefix text", {kModified},
         {{kModified, {L" *"}}}, IDS_TITLE_TEST_PREFIX, L"Console", L"Quorvex *"},
    };
    for (const Case& c : cases) {
        frame->SetWindowText(L"Created");
        frame->answers = c.answers;
        CTitleBar title;
        ASSERT_TRUE(title.SetParts(c.parts.data(), static_cast<int>(c.parts.size())));
        title.prefixId = c.prefixId;
        if (c.prefixText)
            title.SetPrefixText(c.prefixText);
        title.UpdateTitle(frame);
        EXPECT_EQ(Caption(), c.expected) << c.name;
    }
}

TEST_F(TitleBarTest, CaptionIsRebuiltOnlyWhenTheJoinedPartsChange)
{
    const UINT ids[] = {kModified, kPolicy};
    CTitleBar title;
    title.SetParts(ids, 2);
    title.prefixId = IDS_TITLE_TEST_PREFIX;

    frame->answers = {{kModified, {L" *"}}, {kPolicy, {L" - Policy"}}};
    title.UpdateTitle(frame);
    EXPECT_EQ(Caption(), L"Quorvex * - Policy");

    // The same parts at the next idle pass leave the caption alone.
    frame->SetWindowText(L"Elsewhere");
    title.UpdateTitle(frame);
    EXPECT_EQ(Caption(), L"Elsewhere");

    // A part its handler hides drops out at the next pass.
    frame->answers[kModified].hidden = true;
    title.UpdateTitle(frame);
    EXPECT_EQ(Caption(), L"Quorvex - Policy");

    // A part whose handler went away keeps what it last had.
    frame->answers.erase(kPolicy);
    frame->SetWindowText(L"Elsewhere");
    title.UpdateTitle(frame);
    EXPECT_EQ(Caption(), L"Elsewhere");
    EXPECT_EQ(title.parts[1].text, CString(L" - Policy"));
    EXPECT_TRUE(title.parts[1].visible);
}
