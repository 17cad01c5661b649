#include "platform/core/PasswordPrompt.h"
#include "platform/core/TextPrompt.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Plays the user at the real dialog: waits for it, types the text into its edit box (id 100) and
// presses the button.
class User {
public:
    User(const wchar_t* text, int button) : thread_([this, text, button] { Play(text, button); }) {}
    ~User() { thread_.join(); }
    bool Found() const { return found_; }

private:
    void Play(const wchar_t* text, int button) {
        for (int i = 0; i < 200 && !found_; ++i) {
            HWND dialog = ::FindWindowW(L"#32770", L"Quorvex");
            if (dialog && ::IsWindowVisible(dialog)) {
                ::SendMessageW(::GetDlgItem(dialog, 100), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
                ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                found_ = true;
            }
            ::Sleep(25);
        }
    }
    std::atomic<bool> found_{false};
    std::thread thread_;
};

TEST(RealPasswordDialog, ReturnsTheTypedPasswordOrNothing) {
    wchar_t password[65] = L"stale";
    {
        User user(L"typed secret", IDOK);
        EXPECT_TRUE(qx::core::AskPassword(nullptr, L"MasterPassword", L"Enter the password:", password, 64));
        EXPECT_TRUE(user.Found());
    }
    EXPECT_STREQ(password, L"typed secret");
    {
        User user(L"ignored", IDCANCEL);
        EXPECT_FALSE(qx::core::AskPassword(nullptr, L"MasterPassword", L"Enter the password:", password, 64));
    }
    EXPECT_STREQ(password, L"");
}

TEST(RealTextDialog, GivesTheEditedText) {
    std::wstring text = L"before";
    qx::core::TextPromptOptions options;
    options.prompt = L"Name:";
    {
        User user(L"after", IDOK);
        EXPECT_TRUE(qx::core::AskText(nullptr, options, text));
    }
    EXPECT_EQ(text, L"after");
}

// The prompt line's height follows its text: a one-line question has its box right under it, a
// long one keeps all its lines above the box. OK waits for a text where an empty one is refused.
struct Layout {
    int gap = -1;          // pixels between the prompt line's text and the box
    int lineHeight = 0;
    bool okEnabledWhileEmpty = true;
};

void CALLBACK ReadLayout(HWND, UINT, UINT_PTR timer, DWORD);
Layout* g_layout = nullptr;

void CALLBACK ReadLayout(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = ::FindWindowW(L"#32770", L"Quorvex");
    if (!dialog || !::IsWindowVisible(dialog))
        return;
    ::KillTimer(nullptr, timer);
    RECT line, box;
    ::GetWindowRect(::GetDlgItem(dialog, 101), &line);
    ::GetWindowRect(::GetDlgItem(dialog, 100), &box);
    g_layout->gap = box.top - line.bottom;
    g_layout->lineHeight = line.bottom - line.top;
    g_layout->okEnabledWhileEmpty = ::IsWindowEnabled(::GetDlgItem(dialog, IDOK)) != FALSE;
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

Layout LayoutOf(const wchar_t* prompt, bool masked) {
    Layout layout;
    g_layout = &layout;
    qx::core::TextPromptOptions options;
    options.prompt = prompt;
    options.masked = masked;
    options.allowEmpty = masked;
    std::wstring text;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, ReadLayout);
    qx::core::AskText(nullptr, options, text);
    ::KillTimer(nullptr, timer);
    g_layout = nullptr;
    return layout;
}

TEST(RealTextDialog, TheBoxFollowsThePromptLineWithoutABand) {
    const Layout shortLine = LayoutOf(L"Enter the Master Password:", true);
    ASSERT_GE(shortLine.gap, 0) << "the dialog was never seen";
    EXPECT_LE(shortLine.gap, 12);
    EXPECT_LT(shortLine.lineHeight, 30) << "one line of text";
    EXPECT_TRUE(shortLine.okEnabledWhileEmpty) << "an empty password is the caller's to judge";

    const Layout longLine = LayoutOf(L"The configuration was saved with a different password. Enter that password to "
                                     L"load it again, or cancel to load it without the folder passwords it holds.",
                                     false);
    ASSERT_GE(longLine.gap, 0);
    EXPECT_LE(longLine.gap, 12);
    EXPECT_GT(longLine.lineHeight, shortLine.lineHeight) << "the long question keeps its lines";
    EXPECT_FALSE(longLine.okEnabledWhileEmpty);
}

} // namespace
