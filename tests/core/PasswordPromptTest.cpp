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

} // namespace
