// The console comes up in the interface language stored for it in the registry: its bars speak
// that language, and its main window is mirrored for a language written right to left. (The
// menu captions are checked in the application's own tests: Wine keeps a menu inside its
// process, so another process cannot read it there.)
#include "tests/e2e/ConsoleSession.h"

#include <optional>
#include <string>

namespace qx::e2e {
namespace {

constexpr wchar_t kLanguageKey[] = L"Software\\Tavelor\\QXD";
constexpr wchar_t kLanguageValue[] = L"QXT";

std::optional<std::wstring> ReadStoredLanguage()
{
    wchar_t code[16] = {};
    DWORD size = sizeof code;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, kLanguageKey, kLanguageValue, RRF_RT_REG_SZ, nullptr, code,
                       &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return code;
}

bool StoreLanguage(const std::wstring& code)
{
    return ::RegSetKeyValueW(HKEY_LOCAL_MACHINE, kLanguageKey, kLanguageValue, REG_SZ, code.c_str(),
                             static_cast<DWORD>((code.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// The text of the main window's descendant `id`, as another process reads it.
std::wstring ChildText(HWND window, int id)
{
    const HWND child = auto_::FindChild(window, id);
    return child ? auto_::GetText(child).value_or(L"") : L"(no window " + std::to_wstring(id) + L")";
}

// The text of the main window's descendant `id` once it has any: the status bar is given its
// text at the first idle pass after the start-up, which may come after the start's end is seen.
std::wstring FilledChildText(HWND window, int id)
{
    const ULONGLONG deadline = ::GetTickCount64() + kConsoleStartTimeoutMs;
    std::wstring text = ChildText(window, id);
    while (text.empty() && ::GetTickCount64() < deadline) {
        ::Sleep(20);
        text = ChildText(window, id);
    }
    return text;
}

constexpr int kStatusBarId = 59393;    // the frame's status bar
constexpr int kUserComboId = 3043;     // the user bar's list of users

bool Mirrored(HWND window)
{
    return (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// Stores a language for the test and puts back what was stored before.
class LanguageStart : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        before_ = ReadStoredLanguage();
    }
    void TearDown() override
    {
        if (before_) {
            StoreLanguage(*before_);
        } else {
            ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kLanguageKey, kLanguageValue);
        }
        ConsoleTest::TearDown();
    }

    std::optional<std::wstring> before_;
};

TEST_F(LanguageStart, ConsoleStartsInTheStoredLanguage)
{
    const struct {
        const wchar_t* code;
        const wchar_t* allUsers;           // the user bar's first entry
        const wchar_t* protectionPaused;   // the status bar, by the protection state
        const wchar_t* protectionActive;
        bool mirrored;
        const wchar_t* no;                 // the exit question's No button
    } languages[] = {
        {L"DE", L"Standard (alle Benutzer)", L"Der Schutz ist angehalten", L"Der Schutz ist aktiv", false, L"Nein"},
        {L"AR", L"\u0627\u0641\u062A\u0631\u0627\u0636\u064A (\u0643\u0644 \u0627\u0644\u0645\u0633\u062A\u062E\u062F\u0645\u064A\u0646)",
         L"\u0627\u0644\u062D\u0645\u0627\u064A\u0629 \u0645\u062A\u0648\u0642\u0641\u0629 \u0645\u0624\u0642\u062A\u0627\u064B",
         L"\u0627\u0644\u062D\u0645\u0627\u064A\u0629 \u0646\u0634\u0637\u0629", true, L"\u0644\u0627"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(auto_::ToUtf8(language.code));
        ASSERT_TRUE(StoreLanguage(language.code));
        ConsoleSession console;
        const HWND main = console.StartFirstTime(L"language");
        ASSERT_NE(main, nullptr) << auto_::ToUtf8(console.Windows());

        EXPECT_EQ(auto_::ToUtf8(FilledChildText(main, kUserComboId)), auto_::ToUtf8(language.allUsers));
        const std::wstring status = FilledChildText(main, kStatusBarId);
        EXPECT_TRUE(status == language.protectionPaused || status == language.protectionActive)
            << auto_::ToUtf8(status);
        EXPECT_EQ(Mirrored(main), language.mirrored);
        // The exit question speaks the language too: its No button carries the language's word.
        EXPECT_EQ(console.CloseAnswering(language.no), 0u);
    }
}

}  // namespace
}  // namespace qx::e2e
