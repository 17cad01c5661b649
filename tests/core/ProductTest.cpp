#include "platform/core/CoreMessages.h"
#include "platform/core/LegacyPassword.h"
#include "platform/core/Product.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(RestartFlag, IsReadOnceByTheNextStart) {
    sar(1);
    EXPECT_TRUE(iar());
    EXPECT_FALSE(iar());
    sar(0);
    EXPECT_FALSE(iar());
}

TEST(ManagingAccount, AnotherAccountIsReportedWithItsName) {
    wchar_t current[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    ASSERT_TRUE(::GetUserNameW(current, &size));
    wchar_t last[MAX_PATH];
    SetSetupUser(current);
    EXPECT_FALSE(IsSetupUser(last));
    SetSetupUser(L"SomebodyElse");
    EXPECT_TRUE(IsSetupUser(last));
    EXPECT_STREQ(last, L"SomebodyElse");
    SetSetupUser(current);
}

TEST(ExitProtectionChoice, YesKeepsItOnNoSwitchesItOffCancelStays) {
    struct Case {
        int answer;
        BOOL result;
        int chosen;
    };
    for (const Case& c : {Case{IDYES, TRUE, 1}, Case{IDNO, TRUE, 0}, Case{IDCANCEL, FALSE, -1}}) {
        qx::prompt::ScriptedResponder script;
        script.Then(c.answer);
        int chosen = -1;
        EXPECT_EQ(ShowDlgEnableProtection(nullptr, 1, &chosen), c.result) << c.answer;
        EXPECT_EQ(chosen, c.chosen) << c.answer;
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, std::to_wstring(qx::core::kMsgKeepProtectionOn));
    }
}

TEST(SingleInstance, WindowsOfThisProcessAreNotAnotherInstance) {
    WNDCLASSW wc = {};
    wc.lpszClassName = L"QvexMainWnd32";
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpfnWndProc = ::DefWindowProcW;
    ::RegisterClassW(&wc);
    HWND window = ::CreateWindowW(wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    MarkProductDialog(window, 110);
    EXPECT_FALSE(ActivatePrevWnd(L"QvexMainWnd32"));
    EXPECT_FALSE(ActivatePrevDlg(110));
    ::DestroyWindow(window);
}

TEST(LegacyLockValue, IsStableNonZeroAndPasswordDependent) {
    const UINT a = DlgPW::Encode_New(L"secret", 0x1234, 0x1234);
    EXPECT_NE(a, 0u);
    EXPECT_EQ(DlgPW::Encode_New(L"secret", 0x1234, 0x1234), a);
    EXPECT_NE(DlgPW::Encode_New(L"Secret", 0x1234, 0x1234), a);
    EXPECT_NE(DlgPW::Encode_New(L"", 0x1234, 0x1234), 0u);
}

TEST(UpdateFrequencyList, KeepsTheSelectedIndex) {
    HWND combo = ::CreateWindowW(L"COMBOBOX", L"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    for (const wchar_t* s : {L"a", L"b", L"c", L"d"})
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    ::SendMessageW(combo, CB_SETCURSEL, 2, 0);
    PopulateFreqList(combo);
    EXPECT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    ::DestroyWindow(combo);
}

} // namespace
