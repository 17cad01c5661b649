// The hot-key and number dialogs as real windows: their texts, and what OK takes or refuses.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "views/options/DlgEditHotKey.h"
#include "views/options/DlgEditNum.h"
#include "views/options/HotKeyRule.h"

namespace {

using qx::prompt::ScriptedResponder;

class OptionsDialogs : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish)); }
    void TearDown() override { UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }

    static std::wstring Text(HWND window)
    {
        wchar_t text[300] = {};
        ::GetWindowTextW(window, text, 300);
        return text;
    }
};

}  // namespace

TEST_F(OptionsDialogs, AHotKeyNeedsCtrlAltOrShift)
{
    struct Case
    {
        WORD key;
        WORD modifiers;
        bool valid;
    };
    const Case cases[] = {
        {'L', HOTKEYF_CONTROL, true},
        {'L', HOTKEYF_ALT | HOTKEYF_SHIFT, true},
        {VK_F5, HOTKEYF_SHIFT | HOTKEYF_EXT, true},
        {'L', 0, false},
        {VK_RIGHT, HOTKEYF_EXT, false},   // an arrow key alone, however the control flags it
        {0, HOTKEYF_CONTROL, false},
        {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidHotKey(c.key, c.modifiers) != FALSE, c.valid) << c.key << "," << c.modifiers;
}

TEST_F(OptionsDialogs, TheHotKeyDialogShowsTheKeyAndStaysOpenOnAKeyWithoutModifier)
{
    DlgEditHotKey dialog(nullptr);
    dialog.key = 'Q';
    dialog.modifiers = HOTKEYF_ALT;
    ASSERT_TRUE(dialog.Create(IDD_EDIT_HOTKEY));
    HWND window = dialog.GetSafeHwnd();
    EXPECT_EQ(Text(window), L"Hot key");
    EXPECT_EQ(Text(::GetDlgItem(window, IDC_EDIT_LABEL)), L"&Use the following key combination as the hot key:");
    HWND control = ::GetDlgItem(window, IDC_EDIT_HOTKEY);
    EXPECT_EQ(LOWORD(::SendMessageW(control, HKM_GETHOTKEY, 0, 0)), MAKEWORD('Q', HOTKEYF_ALT));

    ::SendMessageW(control, HKM_SETHOTKEY, MAKEWORD('K', 0), 0);
    {
        ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_FALSE(dialog.UpdateData(TRUE));
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, L"42314");
        EXPECT_EQ(script.Asked()[0].style & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(dialog.key, 'Q');

    ::SendMessageW(control, HKM_SETHOTKEY, MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_SHIFT), 0);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.key, 'K');
    EXPECT_EQ(dialog.modifiers, HOTKEYF_CONTROL | HOTKEYF_SHIFT);
    dialog.DestroyWindow();
}

TEST_F(OptionsDialogs, TheNumberDialogTakesOnlyWholeNumbersInItsRange)
{
    DlgEditNum dialog(L"Options", L"Temporary passwords key (1 ... 2147483647)", nullptr);
    dialog.value = 5;
    dialog.minValue = 1;
    dialog.maxValue = 2147483647;
    ASSERT_TRUE(dialog.Create(IDD_EDIT_NUM));
    HWND window = dialog.GetSafeHwnd();
    EXPECT_EQ(Text(window), L"Options");
    EXPECT_EQ(Text(::GetDlgItem(window, IDC_EDIT_LABEL)), L"Temporary passwords key (1 ... 2147483647)");
    EXPECT_EQ(Text(::GetDlgItem(window, IDC_EDIT_NUMBER)), L"5");

    struct Case
    {
        const wchar_t* text;
        bool taken;
        const wchar_t* refusal;   // the class library's prompt, by id
    };
    const Case cases[] = {
        {L"0", false, L"61714"},
        {L"abc", false, L"61712"},
        {L"12a", false, L"61712"},
        // Numbers beyond the value's type are numbers outside the range, and said so.
        {L"99999999999", false, L"61714"},
        {L"2147483648", false, L"61714"},
        {L"-99999999999999999999999", false, L"61714"},
        {L"2147483647", true, nullptr},
        {L"1", true, nullptr},
    };
    for (const Case& c : cases)
    {
        ::SetDlgItemTextW(window, IDC_EDIT_NUMBER, c.text);
        ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_EQ(dialog.UpdateData(TRUE) != FALSE, c.taken) << testing::PrintToString(c.text);
        if (c.refusal != nullptr)
        {
            ASSERT_EQ(script.Asked().size(), 1u) << testing::PrintToString(c.text);
            EXPECT_EQ(script.Asked()[0].id, c.refusal);
        }
        else
        {
            EXPECT_TRUE(script.Asked().empty());
        }
    }
    EXPECT_EQ(dialog.value, 1);
    dialog.DestroyWindow();
}
