// Drives the test window from outside its process through the automation library.
#include "tests/tools/TestWindowProcess.h"
#include "tools/automation/testwin/TestWindow.h"

#include <gtest/gtest.h>

namespace qx::auto_::test {
namespace {

using namespace testwin;

std::wstring TextOf(HWND parent, int id)
{
    return GetText(FindChild(parent, id)).value_or(L"<no answer>");
}

// Waits until the control `id` of `parent` shows `expected` (posted clicks act later).
bool WaitForText(HWND parent, int id, const std::wstring& expected)
{
    for (int i = 0; i < 100; ++i) {
        if (TextOf(parent, id) == expected) {
            return true;
        }
        ::Sleep(50);
    }
    return false;
}

TEST(WindowDriving, CommandEditMessageBoxAndCloseFromStartToExitCode)
{
    TestWindowProcess app(7);
    ASSERT_TRUE(app.Started()) << app.Windows();
    const HWND main = app.Main();

    EXPECT_EQ(GetText(main), std::wstring(kTitle));
    EXPECT_EQ(TextOf(main, kStatusLabelId), kStatusInitial);
    ASSERT_TRUE(SendCommand(main, kSetTextCommand));
    EXPECT_EQ(TextOf(main, kStatusLabelId), kStatusCommand);

    // Characters outside Latin-1 show that the text crosses the process boundary intact.
    const std::wstring typed = L"Grüße, \u0416\u20AC";
    ASSERT_TRUE(SetEditText(main, kEditId, typed));
    EXPECT_EQ(TextOf(main, kEditId), typed);

    ASSERT_TRUE(ClickButton(main, kShowMessageButtonId));
    const HWND box = app.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << app.Windows();
    // The box's text is what the window read from its edit box, so the fill reached it.
    EXPECT_EQ(GetMessageBoxText(box), kMessagePrefix + typed);
    const std::wstring listed = app.Windows();
    EXPECT_NE(listed.find(L"#32770 \"Automation test\" message \"" + (kMessagePrefix + typed)),
              std::wstring::npos)
        << listed;

    ASSERT_TRUE(ClickButton(box, IDOK));
    EXPECT_TRUE(WaitForNoWindow({kDialogClass, kMessageCaption, app.Get().Id()}, kStepTimeoutMs));
    EXPECT_TRUE(WaitForText(main, kStatusLabelId, kStatusAnswered + std::to_wstring(IDOK)));

    ASSERT_TRUE(RequestClose(main));
    EXPECT_EQ(app.Get().WaitForEnd(kStepTimeoutMs), 7u);
    EXPECT_FALSE(::IsWindow(main));
}

TEST(WindowDriving, ButtonsAreFoundByCaptionWithoutTheirMnemonicMarks)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();

    // The question is modal: posting lets us go on while the window waits for the answer.
    ASSERT_TRUE(PostCommand(app.Main(), kAskCommand));
    const HWND box = app.WaitForMessageBox();
    ASSERT_NE(box, nullptr) << app.Windows();
    EXPECT_EQ(GetMessageBoxText(box), kAskText);
    // The listing keeps each window on one line, whatever its text holds.
    const std::wstring listed = app.Windows();
    EXPECT_NE(listed.find(L"message \"Go on?\\n\\nSay \\\"No\\\" to stop.\"\n"),
              std::wstring::npos)
        << listed;
    EXPECT_EQ(FindChild(box, L"Button", L"no"), FindChild(box, IDNO));
    EXPECT_EQ(FindChild(box, L"Button", L"Maybe"), nullptr);
    EXPECT_FALSE(ClickButton(box, std::wstring_view(L"Maybe")));

    ASSERT_TRUE(ClickButton(box, std::wstring_view(L"No")));
    EXPECT_TRUE(WaitForText(app.Main(), kStatusLabelId,
                            kStatusAnswered + std::to_wstring(IDNO)));
    // The main window's own button is found by its caption "&Show message" too.
    EXPECT_EQ(FindChild(app.Main(), L"button", L"Show message"),
              FindChild(app.Main(), kShowMessageButtonId));
}

TEST(WindowDriving, DisabledOrMissingControlsAreReportedNotPressed)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();
    const HWND button = FindChild(app.Main(), kShowMessageButtonId);
    ASSERT_NE(button, nullptr);

    ::EnableWindow(button, FALSE);
    EXPECT_FALSE(ClickButton(app.Main(), kShowMessageButtonId));
    EXPECT_EQ(WaitForWindow({kDialogClass, kMessageCaption, app.Get().Id()}, 300), nullptr)
        << app.Windows();

    EXPECT_FALSE(ClickButton(app.Main(), 4711));
    EXPECT_FALSE(SetEditText(app.Main(), 4711, L"x"));
    EXPECT_EQ(GetMessageBoxText(app.Main()), std::nullopt);  // a window without a message text
    EXPECT_EQ(GetText(nullptr), std::nullopt);
    EXPECT_FALSE(SendCommand(nullptr, kSetTextCommand));
}

TEST(WindowDriving, QueriesSelectByClassTitleProcessAndVisibility)
{
    TestWindowProcess app;
    ASSERT_TRUE(app.Started()) << app.Windows();
    const DWORD id = app.Get().Id();

    struct Case {
        WindowQuery query;
        bool matches;
    };
    const Case cases[] = {
        {{kClassName, L"", 0}, true},
        {{L"qxautotestwnd", L"", 0}, true},  // class names ignore case
        {{L"", kTitle, id}, true},
        {{kClassName, L"Automation test", id}, false},  // titles must be whole
        {{kClassName, L"", id + 4}, false},
        {{L"QxAutoTestWndX", L"", id}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Matches(app.Main(), c.query), c.matches)
            << c.query.className << L" / " << c.query.title;
    }

    ::ShowWindow(app.Main(), SW_HIDE);
    EXPECT_FALSE(Matches(app.Main(), {kClassName, L"", id}));
    EXPECT_TRUE(Matches(app.Main(), {kClassName, L"", id, false}));
    const std::wstring listed = app.Windows();
    EXPECT_NE(listed.find(L"QxAutoTestWnd \"Automation test window\" (hidden)"), std::wstring::npos)
        << listed;
}

}  // namespace
}  // namespace qx::auto_::test
