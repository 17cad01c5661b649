#include "platform/core/CSDlg.h"
#include "platform/core/CSPropSheet.h"
#include "platform/core/CSTimer.h"
#include "platform/core/CSWnd.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using qx::prompt::ScriptedResponder;

void Pump(DWORD milliseconds) {
    const DWORD end = ::GetTickCount() + milliseconds;
    MSG msg;
    while (static_cast<LONG>(end - ::GetTickCount()) > 0) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(5);
    }
}

class PressingDialog : public CSDlg {
public:
    std::vector<std::wstring> events;
    RECT slotRect = {}, movedRect = {};
    BOOL slotVisible = TRUE;

protected:
    BOOL OnInitDialog() override {
        events.push_back(L"init");
        ::GetWindowRect(GetItem(1001), &slotRect);
        MoveCtrlToSlot(1002, 1001);
        ::GetWindowRect(GetItem(1002), &movedRect);
        slotVisible = ::IsWindowVisible(GetItem(1001));
        ::PostMessageW(GetHwnd(), WM_APP, 0, 0);
        return TRUE;
    }
    BOOL OnDlgMessage(UINT message, WPARAM, LPARAM, INT_PTR* result) override {
        if (message != WM_APP)
            return FALSE;
        events.push_back(L"app");
        SimulateButton(1003);
        *result = TRUE;
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == 1003) {
            events.push_back(L"press");
            End(42);
            return TRUE;
        }
        return CSDlg::OnCommand(wParam, lParam);
    }
};

TEST(CoreDialog, RunsFromItsTemplateAndRoutesMessagesAndCommands) {
    PressingDialog dialog;
    EXPECT_EQ(dialog.Modal(900, nullptr, nullptr), 42);
    EXPECT_EQ(dialog.events, (std::vector<std::wstring>{L"init", L"app", L"press"}));
    EXPECT_EQ(dialog.movedRect.left, dialog.slotRect.left);
    EXPECT_EQ(dialog.movedRect.top, dialog.slotRect.top);
    EXPECT_EQ(dialog.movedRect.right, dialog.slotRect.right);
    EXPECT_FALSE(dialog.slotVisible);
    EXPECT_EQ(dialog.GetHwnd(), nullptr);
}

TEST(CoreDialog, IsAnsweredByTheScriptWithoutAWindow) {
    ScriptedResponder script;
    script.Then(IDCANCEL);
    PressingDialog dialog;
    EXPECT_EQ(dialog.Modal(900, nullptr, nullptr), IDCANCEL);
    EXPECT_TRUE(dialog.events.empty());
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::Dialog);
    EXPECT_EQ(script.Asked()[0].id, L"900");
}

// Answers only the message boxes, so a dialog still shows its real window; logs their texts.
class MessageBoxesOnly {
public:
    MessageBoxesOnly() {
        qx::prompt::SetResponder([this](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
            if (q.kind != qx::prompt::Kind::MessageBox)
                return std::nullopt;
            texts.push_back(q.text);
            return qx::prompt::Answer{IDOK, {}};
        });
    }
    ~MessageBoxesOnly() { qx::prompt::SetResponder({}); }
    std::vector<std::wstring> texts;
};

class FailingDialog : public CSDlg {
protected:
    BOOL OnInitDialog() override { throw std::bad_alloc(); }
};

class FailingWnd : public CSWndEx {
protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_SETTEXT)
            throw std::out_of_range("text");
        return CSWndEx::OnWndMessage(message, wParam, lParam, result);
    }
};

// A handler's exception never unwinds into the system's frames: it is reported, the dialog that
// could not be set up ends with -1, the subclassed control handles the message itself.
TEST(CoreWindowProcedures, ReportAHandlersExceptionInsteadOfUnwinding) {
    MessageBoxesOnly boxes;
    FailingDialog dialog;
    EXPECT_EQ(dialog.Modal(900, nullptr, nullptr), -1);

    HWND edit = ::CreateWindowW(L"EDIT", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    FailingWnd wrapper;
    ASSERT_TRUE(wrapper.Subclass(edit));
    ::SetWindowTextW(edit, L"abc");
    wchar_t text[8] = {};
    ::GetWindowTextW(edit, text, 8);
    EXPECT_STREQ(text, L"abc");
    ::DestroyWindow(edit);

    EXPECT_EQ(boxes.texts, (std::vector<std::wstring>{L"Out of memory.", L"An unknown error has occurred."}));
}

// A wizard of two pages that drive themselves: the first presses Next, the second Finish, or
// the first cancels.
class DrivingPage : public CSPropPage {
public:
    DrivingPage(PROPSHEETPAGEW* buffer, UINT id, std::vector<std::wstring>& log, int action)
        : CSPropPage(buffer, nullptr, id, 0), log_(log), action_(action) {}

protected:
    int OnSetActive() override {
        log_.push_back(L"active " + std::to_wstring(GetDialogId()) + L"#" + std::to_wstring(GetPageCounter()));
        SetWizButtons(action_ == PSBTN_FINISH ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_NEXT);
        if (action_ == PSBTN_NEXT)
            SimulateNext();
        else if (action_ == PSBTN_CANCEL)
            SimulateCancel();
        else
            ::PostMessageW(GetSheet(), PSM_PRESSBUTTON, PSBTN_FINISH, 0);
        return 0;
    }
    LRESULT OnWizNext() override {
        log_.push_back(L"next " + std::to_wstring(GetDialogId()));
        return 0;
    }
    BOOL OnWizFinish() override {
        log_.push_back(L"finish " + std::to_wstring(GetDialogId()));
        return TRUE;
    }
    BOOL OnQueryCancel() override {
        log_.push_back(L"cancel " + std::to_wstring(GetDialogId()));
        return TRUE;
    }

private:
    std::vector<std::wstring>& log_;
    int action_;
};

TEST(CoreWizard, PagesSeeTheSheetsNotificationsInOrder) {
    std::vector<std::wstring> log;
    CSPropSheet sheet(nullptr, nullptr, 2, L"Quorvex", 168, 128, 6);
    EXPECT_EQ(sheet.GetPageBuf(2), nullptr);
    DrivingPage first(sheet.GetPageBuf(0), 901, log, PSBTN_NEXT);
    DrivingPage second(sheet.GetPageBuf(1), 902, log, PSBTN_FINISH);
    ASSERT_TRUE(sheet.AddPage(&first));
    ASSERT_TRUE(sheet.AddPage(&second));
    EXPECT_FALSE(sheet.AddPage(&second)) << "no buffer left";

    EXPECT_GT(sheet.Run(0), 0);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"active 901#1", L"next 901", L"active 902#1", L"finish 902"}));
}

TEST(CoreWizard, CancelEndsWithZero) {
    std::vector<std::wstring> log;
    CSPropSheet sheet(nullptr, nullptr, 1, L"Quorvex");
    DrivingPage only(sheet.GetPageBuf(0), 901, log, PSBTN_CANCEL);
    sheet.AddPage(&only);
    EXPECT_EQ(sheet.Run(0), 0);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"active 901#1", L"cancel 901"}));
}

class CountingWnd : public CSWndEx {
public:
    int texts = 0;

protected:
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == WM_SETTEXT)
            ++texts;
        if (message == WM_GETTEXTLENGTH) {
            *result = 99;
            return TRUE;
        }
        return CSWndEx::OnWndMessage(message, wParam, lParam, result);
    }
};

TEST(CoreWindow, SubclassSeesTheMessagesUntilTheWindowGoes) {
    HWND edit = ::CreateWindowW(L"EDIT", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    CountingWnd wrapper;
    ASSERT_TRUE(wrapper.Subclass(edit));
    EXPECT_FALSE(wrapper.Subclass(edit));
    ::SetWindowTextW(edit, L"abc");
    EXPECT_EQ(wrapper.texts, 1);
    wchar_t text[8] = {};
    ::GetWindowTextW(edit, text, 8);
    EXPECT_STREQ(text, L"abc") << "unhandled messages reach the control";
    EXPECT_EQ(::SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0), 99);
    ::DestroyWindow(edit);
    EXPECT_EQ(wrapper.GetHwnd(), nullptr);
}

TEST(CoreTimer, DeliversWmTimerWithItsOwnId) {
    static std::vector<UINT_PTR> ticks;
    ticks.clear();
    WNDCLASSW wc = {};
    wc.lpszClassName = L"QxCoreTimerTest";
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_TIMER)
            ticks.push_back(wp);
        return ::DefWindowProcW(w, m, wp, lp);
    };
    ::RegisterClassW(&wc);
    HWND window = ::CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  wc.hInstance, nullptr);
    CSTimer a(0), b(0);
    EXPECT_NE(a.GetID(), b.GetID());
    ASSERT_TRUE(a.Start(window, 10, nullptr, 1));
    Pump(100);
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    ASSERT_FALSE(ticks.empty());
    for (UINT_PTR id : ticks)
        EXPECT_EQ(id, a.GetID());
    ticks.clear();
    Pump(50);
    EXPECT_TRUE(ticks.empty()) << "stopped";
    EXPECT_FALSE(b.Start(nullptr, 10));
    ::DestroyWindow(window);
}

} // namespace
