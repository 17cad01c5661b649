#include "platform/util/PostCommand.h"
#include "platform/util/WindowUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window that records the commands it receives.
class CommandWindow
{
public:
    struct Command
    {
        WORD id;
        WORD code;
        HWND control;
    };

    CommandWindow()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QXH64CommandTest";
        ::RegisterClassW(&wc);
        wnd_ = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ::SetWindowLongPtrW(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        button_ = ::CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD, 0, 0, 10, 10, wnd_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), wc.hInstance, nullptr);
    }
    ~CommandWindow() { ::DestroyWindow(wnd_); }

    HWND wnd_ = nullptr;
    HWND button_ = nullptr;
    std::vector<Command> commands;

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<CommandWindow*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
        if (message == WM_COMMAND && self)
        {
            self->commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
            return 0;
        }
        return ::DefWindowProcW(wnd, message, wParam, lParam);
    }
};

TEST(PostCommand, RunsLaterInTheMessageLoopNotInsideTheCall)
{
    CommandWindow window;
    ASSERT_NE(nullptr, window.wnd_);
    ProcessAllMessages();   // whatever creating the window queued

    ASSERT_TRUE(PostCommand(window.wnd_, 34102, nullptr, 1));
    EXPECT_TRUE(window.commands.empty());   // queued, not run

    ProcessAllMessages(window.wnd_);
    ASSERT_EQ(1u, window.commands.size());
    EXPECT_EQ(34102, window.commands[0].id);
    EXPECT_EQ(1, window.commands[0].code);
    EXPECT_EQ(nullptr, window.commands[0].control);

    ProcessAllMessages(window.wnd_);
    EXPECT_EQ(1u, window.commands.size());   // delivered once
    EXPECT_FALSE(PostCommand(nullptr, 34102));
}

TEST(PostCommand, SimulatedButtonArrivesAsItsClickAfterTheCall)
{
    CommandWindow window;
    ProcessAllMessages();
    ASSERT_TRUE(SimulateButton(window.wnd_, IDOK));
    ASSERT_TRUE(SimulateButton(window.wnd_, 163));   // a command without a control
    HWND list = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD, 0, 0, 10, 10, window.wnd_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(155)), nullptr, nullptr);
    ASSERT_TRUE(SimulateButton(window.wnd_, 155));   // a list's link: the list is not the sender
    EXPECT_TRUE(window.commands.empty());
    ProcessAllMessages(window.wnd_);
    ASSERT_EQ(3u, window.commands.size());
    EXPECT_EQ(IDOK, window.commands[0].id);
    EXPECT_EQ(BN_CLICKED, window.commands[0].code);
    EXPECT_EQ(window.button_, window.commands[0].control);
    EXPECT_EQ(163, window.commands[1].id);
    EXPECT_EQ(nullptr, window.commands[1].control);
    EXPECT_EQ(155, window.commands[2].id);
    EXPECT_EQ(nullptr, window.commands[2].control);
    ::DestroyWindow(list);
}

TEST(PostCommand, PumpingKeepsAQuitForTheMainLoop)
{
    ::PostQuitMessage(3);
    ProcessAllMessages();
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(3u, msg.wParam);
}

} // namespace
