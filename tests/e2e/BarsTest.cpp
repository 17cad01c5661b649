// The running console's bars from outside: the main toolbar's buttons in their default layout
// with their captions (the Group Policy state button hidden outside Group Policy mode), the
// protection buttons checked as the protection stands, and the view bar's captions.
#include "tests/e2e/ConsoleSession.h"

#include "platform/core/DriverState.h"
#include "res/resource.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace qx::e2e {
namespace {

constexpr int kMainToolbarId = 0xE800;
constexpr int kViewBarId = 0xE80A;
constexpr DWORD kStateTimeoutMs = 10000;

struct Shown {
    int command;
    std::wstring text;
    bool operator==(const Shown&) const = default;
};

// The buttons that show, separators as command 0 without text.
std::vector<Shown> ShownButtons(const std::vector<auto_::ToolbarButton>& buttons)
{
    std::vector<Shown> shown;
    for (const auto_::ToolbarButton& button : buttons)
        if (!button.hidden)
            shown.push_back({button.command, button.text});
    return shown;
}

const auto_::ToolbarButton* Button(const std::vector<auto_::ToolbarButton>& buttons, int command)
{
    for (const auto_::ToolbarButton& button : buttons)
        if (button.command == command)
            return &button;
    return nullptr;
}

void PrintTo(const Shown& button, std::ostream* out)
{
    *out << button.command << " \"" << auto_::ToUtf8(button.text) << "\"";
}

HWND Bar(HWND main, int id)
{
    const HWND bar = ::GetDlgItem(main, id);
    wchar_t name[64] = {};
    ::GetClassNameW(bar, name, 64);
    return ::lstrcmpiW(name, TOOLBARCLASSNAMEW) == 0 ? bar : nullptr;
}

using Bars = ConsoleTest;

TEST_F(Bars, ToolbarCaptionsAndButtonStatesInTheRunningConsole)
{
    const HWND main = console_.StartFirstTime(L"e2e bars");
    ASSERT_NE(main, nullptr);
    const HWND toolbar = Bar(main, kMainToolbarId);
    ASSERT_NE(toolbar, nullptr) << "no main toolbar";
    std::optional<std::vector<auto_::ToolbarButton>> buttons = auto_::ReadToolbarButtons(toolbar);
    ASSERT_TRUE(buttons.has_value());
    const std::vector<Shown> expected = {
        {ID_PROTECT_ON, L"Protect"},          {ID_PROTECT_OFF, L"Pause"},  {ID_APPLY_CHANGES, L"Apply"},
        {0, L""},                             {ID_PROTECT_WIZARD_ROOT, L"Wizard"},
        {ID_PROTECT_FOLDER, L"Password"},     {ID_RESTRICT_SELECTED, L"Restrict"},
        {0, L""},                             {ID_SETTINGS, L"Settings"}};
    EXPECT_EQ(ShownButtons(*buttons), expected);
    const auto_::ToolbarButton* gpo = Button(*buttons, ID_GPO_STATE);
    ASSERT_NE(gpo, nullptr);
    EXPECT_TRUE(gpo->hidden) << "outside Group Policy mode";

    // Protect is checked while the protection is on, Pause while it is off; the buttons follow
    // at the console's next idle time.
    for (const UINT command : {ID_PROTECT_OFF, ID_PROTECT_ON}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(auto_::SendCommand(main, command));
        const bool on = command == ID_PROTECT_ON;
        const ULONGLONG deadline = ::GetTickCount64() + kStateTimeoutMs;
        const auto_::ToolbarButton* protect = nullptr;
        const auto_::ToolbarButton* pause = nullptr;
        do {
            ::PostMessageW(main, WM_NULL, 0, 0);   // wakes the idle update
            ::Sleep(100);
            buttons = auto_::ReadToolbarButtons(toolbar);
            ASSERT_TRUE(buttons.has_value());
            protect = Button(*buttons, ID_PROTECT_ON);
            pause = Button(*buttons, ID_PROTECT_OFF);
            ASSERT_TRUE(protect && pause);
        } while ((protect->checked != on || pause->checked == on) && ::GetTickCount64() < deadline);
        EXPECT_EQ(IsEnabledProtection(nullptr) != 0, on);
        EXPECT_EQ(protect->checked, on);
        EXPECT_EQ(pause->checked, !on);
        EXPECT_TRUE(protect->enabled && pause->enabled);
    }

    const HWND viewBar = Bar(main, kViewBarId);
    ASSERT_NE(viewBar, nullptr) << "no view bar";
    const std::optional<std::vector<auto_::ToolbarButton>> views = auto_::ReadToolbarButtons(viewBar);
    ASSERT_TRUE(views.has_value());
    std::vector<std::wstring> captions;
    for (const auto_::ToolbarButton& button : *views)
        if (!button.separator)
            captions.push_back(button.text);
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Locked", L"Restricted", L"Folders", L"Filters", L"Trusted",
                                                   L"Options"}));

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
