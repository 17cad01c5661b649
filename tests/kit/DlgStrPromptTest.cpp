// The one-string prompt: its value through data exchange, its caption and prompt from the caller,
// its help command, and its question to the prompt layer.
#include "kit/prompt/DlgStrPrompt.h"
#include "kit/prompt/DlgStrPromptIds.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/WinApp.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Types into the edit box once the dialog is filled, notes what it shows, and ends with a command.
class TypingPrompt : public DlgStrPrompt
{
public:
    TypingPrompt(const wchar_t* typed, UINT endCommand)
        : DlgStrPrompt(IDD_STR_PROMPT, L"Rename", L"New name:", IDC_STR_PROMPT_TEXT, IDC_STR_PROMPT_EDIT, nullptr),
          typed_(typed),
          endCommand_(endCommand)
    {
    }

    std::wstring caption, promptShown;

    BOOL OnInitDialog() override
    {
        DlgStrPrompt::OnInitDialog();
        caption = Text(m_hWnd);
        promptShown = Text(::GetDlgItem(m_hWnd, IDC_STR_PROMPT_TEXT));
        SetDlgItemText(IDC_STR_PROMPT_EDIT, typed_);
        PostMessage(WM_COMMAND, endCommand_);
        return TRUE;
    }

private:
    static std::wstring Text(HWND window)
    {
        wchar_t text[128] = {};
        ::GetWindowTextW(window, text, ARRAYSIZE(text));
        return text;
    }

    const wchar_t* typed_;
    UINT endCommand_;
};

} // namespace

TEST(DlgStrPrompt, ValueComesBackOnlyWithOk)
{
    struct Case
    {
        const wchar_t* before;
        const wchar_t* typed;
        UINT command;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"", L"Reports", IDOK, L"Reports"},
        {L"Old", L"", IDOK, L""},
        {L"", L"Reports", IDCANCEL, L""},
        {L"Old", L"Reports", IDCANCEL, L"Old"},
    };
    for (const Case& c : cases)
    {
        TypingPrompt dialog(c.typed, c.command);
        dialog.value = c.before;
        EXPECT_EQ(dialog.DoModal(), static_cast<INT_PTR>(c.command));
        EXPECT_STREQ(dialog.value, c.after) << c.typed << " " << c.command;
        EXPECT_EQ(dialog.caption, L"Rename");
        EXPECT_EQ(dialog.promptShown, L"New name:");
        EXPECT_EQ(dialog.GetWrapperCount(), 1);   // its edit box
    }
}

TEST(DlgStrPrompt, AsksThePromptLayerBeforeShowingItself)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    DlgStrPrompt dialog(IDD_STR_PROMPT, L"Rename", L"New name:", IDC_STR_PROMPT_TEXT, IDC_STR_PROMPT_EDIT, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::Dialog);
    EXPECT_EQ(script.Asked()[0].id, L"512");
    EXPECT_EQ(dialog.GetWrapperCount(), 0);
}

TEST(DlgStrPrompt, HelpButtonAsksForTheDialogsHelp)
{
    CWinApp app(L"Prompt Help Test");
    std::vector<qx::classlib::HelpCall> calls;
    qx::classlib::SetHelpRecorder([&](const qx::classlib::HelpCall& call) { calls.push_back(call); });

    DlgStrPrompt dialog(IDD_STR_PROMPT, L"Rename", L"New name:", IDC_STR_PROMPT_TEXT, IDC_STR_PROMPT_EDIT, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_STR_PROMPT, nullptr));
    dialog.SendMessage(WM_COMMAND, ID_HELP);
    dialog.DestroyWindow();
    qx::classlib::SetHelpRecorder({});

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].data, static_cast<DWORD_PTR>(HID_BASE_RESOURCE + IDD_STR_PROMPT));
}
