// The settings dialog: what it shows of the console option set, what OK gives back, and the
// controls it enables.
#include "app/settings/DlgSettings.h"
#include "app/settings/SettingsIds.h"
#include "app/settings/SettingsValues.h"

#include "platform/core/Options.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsValues, OptionBitsBothWays)
{
    struct Case {
        DWORD before;
        SettingsValues chosen;
        DWORD after;
    } cases[] = {
        // splash, resume, prompt, short names: the prompt bits stay while the prompt stays off
        {kAppOptSkipMissing, {1, 1, 0, 1, 0, 2}, kAppOptSkipMissing | kAppOptSplash | kAppOptResumeOnExit | kAppOptShortNames},
        // ticking the prompt clears both of its bits
        {kAppOptKeepMissing | kAppOptSkipMissing | kAppOptSplash, {0, 0, 1, 0, 0, 2}, 0},
        {kAppOptKeepMissing | kAppOptUserBar, {1, 0, 1, 0, 0, 2}, kAppOptSplash | kAppOptUserBar},
        // bits without a box are kept
        {kAppOptUserBar | kAppOptSplash, {0, 1, 1, 0, 0, 2}, kAppOptUserBar | kAppOptResumeOnExit},
    };
    for (const Case& c : cases) {
        CSOpts options(c.before);
        const SettingsValues shown = SettingsFromOptions(options, 1, 3);
        EXPECT_EQ(options.IsOn(kAppOptSplash) ? 1 : 0, shown.showSplash);
        EXPECT_EQ(!options.IsOn(kAppOptKeepMissing) && !options.IsOn(kAppOptSkipMissing) ? 1 : 0, shown.promptMissing);
        EXPECT_EQ(3, shown.updateFrequency);
        ApplySettingsToOptions(c.chosen, options);
        EXPECT_EQ(c.after, options.GetAll()) << std::hex << c.before;
    }
}

TEST(SettingsDialog, ControlsFollowTheValues)
{
    struct Case {
        int promptMissing;
        int checkUpdates;
    } cases[] = {{1, 0}, {0, 1}};
    for (const Case& c : cases) {
        DlgSettings dialog;
        SettingsValues values;
        values.showSplash = 1;
        values.promptMissing = c.promptMissing;
        values.checkUpdates = c.checkUpdates;
        values.updateFrequency = 1;
        dialog.SetValues(values);
        ASSERT_TRUE(dialog.Create(IDD_SETTINGS, nullptr));
        HWND window = dialog.GetSafeHwnd();
        HWND prompt = ::GetDlgItem(window, IDC_SETTINGS_PROMPT_MISSING);
        HWND frequency = ::GetDlgItem(window, IDC_SETTINGS_FREQUENCY);
        EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(window, IDC_SETTINGS_SPLASH));
        EXPECT_EQ(c.promptMissing ? FALSE : TRUE, ::IsWindowEnabled(prompt)) << "the prompt is only switched on here";
        EXPECT_EQ(c.checkUpdates ? TRUE : FALSE, ::IsWindowEnabled(frequency));
        EXPECT_EQ(4, ::SendMessageW(frequency, CB_GETCOUNT, 0, 0));
        EXPECT_EQ(1, ::SendMessageW(frequency, CB_GETCURSEL, 0, 0)) << "the stored index stays selected";

        // Ticking or unticking the update check enables or disables the list at once.
        ::SendMessageW(::GetDlgItem(window, IDC_SETTINGS_CHECK_UPDATES), BM_CLICK, 0, 0);
        EXPECT_EQ(c.checkUpdates ? FALSE : TRUE, ::IsWindowEnabled(frequency));
        dialog.DestroyWindow();
    }
}

TEST(SettingsDialog, CommandGivesOkValuesBackAndCancelChangesNothing)
{
    int layouts = 0;
    static int* s_layouts = nullptr;
    s_layouts = &layouts;
    auto layout = [] { ++*s_layouts; };
    {
        CSOpts options(kAppOptSkipMissing);
        qx::prompt::ScriptedResponder script;
        script.Then(IDCANCEL);
        EXPECT_FALSE(RunSettingsCommand(nullptr, options, layout));
        EXPECT_EQ(static_cast<DWORD>(kAppOptSkipMissing), options.GetAll());
        EXPECT_EQ(0, layouts);
    }
    {
        CSOpts options(kAppOptSkipMissing);
        qx::prompt::ScriptedResponder script;
        // splash on, prompt on, resume off, short names on, updates off; frequency 0
        script.Then(IDOK, L"11010,0");
        EXPECT_TRUE(RunSettingsCommand(nullptr, options, layout));
        EXPECT_EQ(static_cast<DWORD>(kAppOptSplash | kAppOptShortNames), options.GetAll());
        EXPECT_EQ(1, layouts);
        ASSERT_EQ(1u, script.Asked().size());
        EXPECT_EQ(L"508", script.Asked()[0].id);
    }
}

} // namespace
