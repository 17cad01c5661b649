// The splash screen: its window lives in a thread of its own, closes itself after its time or
// on a click, ignores other close requests, and is closed by the thread that started it.
#include "kit/splash/MakerMessage.h"
#include "kit/splash/Splash.h"
#include "kit/splash/SplashWndEx.h"
#include "platform/prompt/QuestionWait.h"
#include "res/splash/SplashIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <tlhelp32.h>

namespace {

constexpr POINT kNoText{-1, -1};

// A window on the test's thread that keeps the notes splash windows send their owner.
class SplashOwner
{
public:
    struct Note
    {
        WPARAM code;
        LPARAM value;
    };

    SplashOwner()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &SplashOwner::Procedure;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QxSplashOwnerTest";
        ::RegisterClassW(&wc);
        window_ = ::CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~SplashOwner() { ::DestroyWindow(window_); }
    SplashOwner(const SplashOwner&) = delete;
    SplashOwner& operator=(const SplashOwner&) = delete;

    HWND window() const { return window_; }
    const std::vector<Note>& notes() const { return notes_; }

    // Pumps the thread's messages until a note with the code arrives; its value, or 0.
    LPARAM WaitFor(WPARAM code, DWORD milliseconds)
    {
        const ULONGLONG end = ::GetTickCount64() + milliseconds;
        for (;;) {
            for (const Note& note : notes_) {
                if (note.code == code)
                    return note.value;
            }
            if (::GetTickCount64() >= end)
                return 0;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<SplashOwner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && message == GetMakerMessageId()) {
            self->notes_.push_back({wParam, lParam});
            return 0;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    std::vector<Note> notes_;
};

// The ids of this process's threads.
std::set<DWORD> ThreadsOfThisProcess()
{
    std::set<DWORD> ids;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{sizeof entry};
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId())
            ids.insert(entry.th32ThreadID);
    }
    ::CloseHandle(snapshot);
    return ids;
}

// Waits for the object while the test thread's messages keep flowing.
DWORD WaitPumping(HANDLE object, DWORD milliseconds)
{
    const ULONGLONG end = ::GetTickCount64() + milliseconds;
    for (;;) {
        const ULONGLONG now = ::GetTickCount64();
        const DWORD left = now >= end ? 0 : static_cast<DWORD>(end - now);
        const DWORD result = ::MsgWaitForMultipleObjects(1, &object, FALSE, left, QS_ALLINPUT);
        if (result != WAIT_OBJECT_0 + 1)
            return result;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
    }
}

// Top-level windows of this process that belong to a thread other than the test's.
int WindowsOfOtherThreads()
{
    int count = 0;
    ::EnumWindows(
        [](HWND window, LPARAM counter) -> BOOL {
            DWORD process = 0;
            const DWORD thread = ::GetWindowThreadProcessId(window, &process);
            if (process == ::GetCurrentProcessId() && thread != ::GetCurrentThreadId())
                ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// A shown window of the test's thread, made the active one, that counts the times it loses the
// activation.
class FrontWindow
{
public:
    FrontWindow()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &FrontWindow::Procedure;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QxSplashFrontTest";
        ::RegisterClassW(&wc);
        window_ = ::CreateWindowExW(0, wc.lpszClassName, L"front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                                    nullptr, nullptr, wc.hInstance, nullptr);
        ::SetForegroundWindow(window_);
        ::SetActiveWindow(window_);
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~FrontWindow() { ::DestroyWindow(window_); }
    FrontWindow(const FrontWindow&) = delete;
    FrontWindow& operator=(const FrontWindow&) = delete;

    HWND window() const { return window_; }
    int deactivations() const { return deactivations_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<FrontWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
            ++self->deactivations_;
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
    int deactivations_ = 0;
};

class SplashScreen : public ::testing::Test {
protected:
    void TearDown() override
    {
        CloseSplash();
        // A splash window still being made notes its end before the next test starts.
        if (owner.WaitFor(kSplashCreated, 0))
            owner.WaitFor(kSplashDestroyed, 2000);
    }

    // Starts the console's splash and waits for its window.
    HWND StartAndWait()
    {
        StartSplash(IDB_SPLASH, kNoText, kNoText, 0);
        return reinterpret_cast<HWND>(owner.WaitFor(kSplashCreated, 5000));
    }

    SplashOwner owner;
    SplashAbout about{owner.window()};
};

} // namespace

TEST(MakerMessage, IsRegisteredOnceUnderTheMakersName)
{
    const UINT id = GetMakerMessageId();
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(GetMakerMessageId(), id);
    EXPECT_EQ(::RegisterWindowMessageW(L"TavelorMessage"), id);
}

TEST_F(SplashScreen, ShowsThePictureInItsOwnThreadUntilClosed)
{
    HWND splash = StartAndWait();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(IsSplashUp());

    // The picture id reached the thread before it ran: the window has the picture's size.
    RECT rect;
    ::GetWindowRect(splash, &rect);
    EXPECT_EQ(rect.right - rect.left, 380);
    EXPECT_EQ(rect.bottom - rect.top, 200);
    EXPECT_NE(::GetWindowThreadProcessId(splash, nullptr), ::GetCurrentThreadId());
    // Shown as soon as its creation ends.
    for (int wait = 0; wait < 100 && !::IsWindowVisible(splash); ++wait)
        ::Sleep(20);
    EXPECT_TRUE(::IsWindowVisible(splash));
    const LONG_PTR style = ::GetWindowLongPtrW(splash, GWL_STYLE);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(splash, GWL_EXSTYLE);
    EXPECT_TRUE((style & WS_POPUP) && !(style & WS_CAPTION));
    EXPECT_TRUE((exStyle & WS_EX_TOPMOST) && (exStyle & WS_EX_TOOLWINDOW));

    // Centred on the primary monitor's work area.
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR(rect.left - work.left, work.right - rect.right, 1);
    EXPECT_NEAR(rect.top - work.top, work.bottom - rect.bottom, 1);

    // The close is sent: the window is gone when CloseSplash returns.
    CloseSplash();
    EXPECT_FALSE(::IsWindow(splash));
    EXPECT_FALSE(IsSplashUp());
    EXPECT_EQ(owner.WaitFor(kSplashDestroyed, 2000), reinterpret_cast<LPARAM>(splash));
}

TEST_F(SplashScreen, IgnoresOtherCloseRequestsAndClosesOnAClick)
{
    HWND splash = StartAndWait();
    ASSERT_NE(splash, nullptr);

    ::SendMessageW(splash, WM_CLOSE, 0, 0);
    ::SendMessageW(splash, WM_SYSCOMMAND, SC_CLOSE, 0);   // Alt+F4
    EXPECT_TRUE(::IsWindow(splash));
    EXPECT_TRUE(IsSplashUp());

    ::PostMessageW(splash, WM_CHAR, 'q', 1);
    EXPECT_EQ(owner.WaitFor(kSplashChar, 2000), 'q');

    ::PostMessageW(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(owner.WaitFor(kSplashDestroyed, 2000), reinterpret_cast<LPARAM>(splash));
    EXPECT_FALSE(IsSplashUp());   // the splash forgot itself
}

TEST_F(SplashScreen, ClosesItselfAfterFiveSecondsAndALaterCloseIsHarmless)
{
    const ULONGLONG started = ::GetTickCount64();
    HWND splash = StartAndWait();
    ASSERT_NE(splash, nullptr);
    HANDLE thread = ::OpenThread(SYNCHRONIZE, FALSE, ::GetWindowThreadProcessId(splash, nullptr));
    ASSERT_NE(thread, nullptr);

    EXPECT_EQ(owner.WaitFor(kSplashDestroyed, 9000), reinterpret_cast<LPARAM>(splash));
    const ULONGLONG elapsed = ::GetTickCount64() - started;
    EXPECT_GE(elapsed, 4900u);
    EXPECT_LT(elapsed, 8000u);
    // The thread ends and its object, which held the window, is deleted.
    EXPECT_EQ(::WaitForSingleObject(thread, 3000), WAIT_OBJECT_0);
    ::CloseHandle(thread);

    EXPECT_FALSE(IsSplashUp());
    CloseSplash();   // must not reach into the deleted thread object
    EXPECT_FALSE(IsSplashUp());
}

TEST_F(SplashScreen, CloseRightAfterStartEndsTheSplashBeingMade)
{
    // Closed before its window exists, or while it is being made, the splash must not stay up
    // with nobody left to close it: no window of it remains and its thread ends, well before
    // its five seconds.
    for (int round = 0; round < 5; ++round) {
        const std::set<DWORD> before = ThreadsOfThisProcess();
        StartSplash(IDB_SPLASH, kNoText, kNoText, 0);
        CloseSplash();
        EXPECT_FALSE(IsSplashUp());

        // The splash thread may be gone already; one that is still there must end.
        for (DWORD id : ThreadsOfThisProcess()) {
            if (before.count(id))
                continue;
            if (HANDLE thread = ::OpenThread(SYNCHRONIZE, FALSE, id)) {
                EXPECT_EQ(WaitPumping(thread, 3000), WAIT_OBJECT_0) << "round " << round;
                ::CloseHandle(thread);
            }
        }
        EXPECT_EQ(WindowsOfOtherThreads(), 0) << "round " << round;
    }
}

TEST_F(SplashScreen, MissingPictureShowsNoWindow)
{
    StartSplash(IDB_SPLASH + 1000, kNoText, kNoText, 0);
    EXPECT_TRUE(IsSplashUp());
    EXPECT_EQ(owner.WaitFor(kSplashCreated, 500), 0);
    CloseSplash();
    EXPECT_FALSE(IsSplashUp());
}

TEST_F(SplashScreen, DrawsWithTextsWhenTheirPositionIsGiven)
{
    StartSplash(IDB_SPLASH, POINT{8, 150}, POINT{8, 170}, RGB(255, 255, 255));
    HWND splash = reinterpret_cast<HWND>(owner.WaitFor(kSplashCreated, 5000));
    ASSERT_NE(splash, nullptr);
    // Painting with the texts runs in the splash thread; the window answers afterwards.
    ::RedrawWindow(splash, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(::SendMessageTimeoutW(splash, WM_NULL, 0, 0, SMTO_BLOCK, 2000, nullptr));
}

TEST_F(SplashScreen, StepsAsideForQuestionsAndNeverTakesTheActivation)
{
    FrontWindow front;
    ASSERT_EQ(::GetForegroundWindow(), front.window());
    HWND splash = StartAndWait();
    ASSERT_NE(splash, nullptr);
    for (int wait = 0; wait < 100 && !::IsWindowVisible(splash); ++wait)
        owner.WaitFor(0xFFFF, 20);
    ASSERT_TRUE(::IsWindowVisible(splash));

    {
        // A question begins waiting: the picture is out of its way before the question shows.
        qx::prompt::QuestionWaiting waiting;
        EXPECT_FALSE(::IsWindowVisible(splash));
    }
    EXPECT_TRUE(::IsWindowVisible(splash)) << "back once the question has its answer";
    EXPECT_TRUE(::GetWindowLongPtrW(splash, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // Its own close (a click, as its time running out) leaves the activation where it was.
    ::PostMessageW(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(owner.WaitFor(kSplashDestroyed, 2000), reinterpret_cast<LPARAM>(splash));
    owner.WaitFor(0xFFFF, 200);   // the activation's messages, if any, have arrived
    EXPECT_EQ(front.deactivations(), 0) << "the splash took the activation from the window in front";
    EXPECT_EQ(::GetForegroundWindow(), front.window());
}

TEST_F(SplashScreen, StartedWhileAQuestionWaitsShowsOnlyOnceItHasItsAnswer)
{
    HWND splash = nullptr;
    {
        qx::prompt::QuestionWaiting waiting;
        splash = StartAndWait();
        ASSERT_NE(splash, nullptr);
        owner.WaitFor(0xFFFF, 100);
        EXPECT_FALSE(::IsWindowVisible(splash));
    }
    EXPECT_TRUE(::IsWindowVisible(splash));
}
