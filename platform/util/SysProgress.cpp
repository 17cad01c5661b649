#include "platform/util/SysProgress.h"

#include "platform/prompt/QuestionWait.h"
#include "platform/util/Dpi.h"
#include "platform/util/Lang.h"

#include <commctrl.h>

#include <algorithm>
#include <set>
#include <atomic>
#include <unordered_map>

namespace {

const wchar_t kClassName[] = L"QXH64SysProgress";

// Sent by the caller's thread to the window's: show what is wanted now; end the window.
constexpr UINT kApplyWanted = WM_APP + 1;
constexpr UINT kEndWindow = WM_APP + 2;
// Posted to the window thread, for the SysProgress in lParam: make its window now; time its
// appearance; stop timing it and set the event in wParam.
constexpr UINT kMakeWindow = WM_APP + 3;
constexpr UINT kArmWindow = WM_APP + 4;
constexpr UINT kForgetWindow = WM_APP + 5;

// Waits for the event; messages sent to this thread meanwhile (the owner's, when it is one of
// this thread's windows) are answered.
void WaitAnsweringSentMessages(HANDLE event)
{
    while (::MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1)
    {
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

ATOM RegisterProgressClass(HINSTANCE instance, WNDPROC proc)
{
    static ATOM atom = 0;
    static std::once_flag once;
    std::call_once(once, [&] {
        WNDCLASSEXW wc{sizeof wc};
        wc.lpfnWndProc = proc;
        wc.hInstance = instance;
        wc.hCursor = ::LoadCursorW(nullptr, IDC_WAIT);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        atom = ::RegisterClassExW(&wc);
    });
    return atom;
}

// Every progress window object alive, so that each steps aside while a question waits.
std::mutex g_liveMutex;
std::set<SysProgress*>& LiveWindows()
{
    static std::set<SysProgress*> live;
    return live;
}

} // namespace

// A progress window never stands over a question or beside it: it hides while one waits and
// shows again, if it is still wanted, once the last has its answer.
void SysProgress::QuestionWaitChanged()
{
    std::lock_guard lock(g_liveMutex);
    for (SysProgress* progress : LiveWindows())
        progress->AskApply();
}

LRESULT CALLBACK SysProgress::WindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        return 0;   // the operation ends the window, not the user
    case WM_CTLCOLORSTATIC:
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case kApplyWanted:
        if (auto* progress = reinterpret_cast<SysProgress*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA)))
            progress->Apply();
        return 0;
    case kEndWindow:
        ::DestroyWindow(wnd);
        return 0;
    }
    return ::DefWindowProcW(wnd, message, wParam, lParam);
}

// The thread of every progress window, started with the first one and kept until the process
// ends: a thread made for each window costs its start and its memory at every load.
DWORD SysProgress::WindowThread()
{
    static DWORD id = 0;
    static std::once_flag once;
    std::call_once(once, [] {
        HANDLE started = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        DWORD threadId = 0;
        if (HANDLE thread = ::CreateThread(nullptr, 0, RunWindowThread, started, 0, &threadId))
        {
            // Its queue is there once it has started, so nothing posted to it is lost.
            ::WaitForSingleObject(started, INFINITE);
            ::CloseHandle(thread);
            id = threadId;
        }
        ::CloseHandle(started);
    });
    return id;
}

DWORD WINAPI SysProgress::RunWindowThread(void* started)
{
    MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    ::SetEvent(static_cast<HANDLE>(started));
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        if (msg.hwnd == nullptr && HandleThreadMessage(msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

namespace {

// The appearance timers running on the window thread, by timer id; only that thread uses it.
std::unordered_map<UINT_PTR, SysProgress*>& AppearTimers()
{
    static std::unordered_map<UINT_PTR, SysProgress*> timers;
    return timers;
}

// A thread timer of the window thread: it fires as a WM_TIMER without a window.
class SystemAppearTimer : public SysProgress::AppearTimer
{
public:
    UINT_PTR Start(DWORD delay) override { return ::SetTimer(nullptr, 0, delay, nullptr); }
    void Stop(UINT_PTR id) override { ::KillTimer(nullptr, id); }
};

SystemAppearTimer g_systemAppearTimer;
std::atomic<SysProgress::AppearTimer*> g_appearTimer{&g_systemAppearTimer};

} // namespace

void SysProgress::SetAppearTimer(AppearTimer* timer)
{
    g_appearTimer = timer ? timer : &g_systemAppearTimer;
}

void SysProgress::FireAppearTimer(UINT_PTR id)
{
    ::PostThreadMessageW(WindowThread(), WM_TIMER, id, 0);
}

bool SysProgress::HandleThreadMessage(const MSG& msg)
{
    auto* progress = reinterpret_cast<SysProgress*>(msg.lParam);
    switch (msg.message)
    {
    case kMakeWindow:
        progress->MakeWhenAsked();
        return true;
    case kArmWindow:
        progress->Arm();
        return true;
    case kForgetWindow:
        progress->Disarm();
        {
            std::lock_guard lock(progress->mutex_);
            progress->armed_ = false;
        }
        ::SetEvent(reinterpret_cast<HANDLE>(msg.wParam));
        return true;
    case WM_TIMER:
    {
        // A thread timer: its id is the one SetTimer gave.
        const auto found = AppearTimers().find(msg.wParam);
        if (found == AppearTimers().end())
            return false;
        progress = found->second;
        progress->Disarm();
        progress->AppearDelayEnded();
        return true;
    }
    }
    return false;
}

void SysProgress::Arm()
{
    if (appearTimer_ != 0)
        return;
    appearTimer_ = g_appearTimer.load()->Start(kAppearDelay);
    if (appearTimer_ != 0)
        AppearTimers()[appearTimer_] = this;
    else
        AppearDelayEnded();   // no timer: shown at once, as asked
}

void SysProgress::Disarm()
{
    if (appearTimer_ == 0)
        return;
    g_appearTimer.load()->Stop(appearTimer_);
    AppearTimers().erase(appearTimer_);
    appearTimer_ = 0;
}

// The window is made only when it is still wanted: one hidden again meanwhile waits for the
// next show, which times its appearance anew.
void SysProgress::AppearDelayEnded()
{
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
        if (made_ || making_ || !wanted_.visible)
            return;
        making_ = true;
    }
    MakeOnWindowThread();
}

void SysProgress::MakeWhenAsked()
{
    Disarm();
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
        if (made_ || making_)
            return;
        making_ = true;
    }
    MakeOnWindowThread();
}

SysProgress::SysProgress(HWND owner, const wchar_t* title, DWORD style)
    : owner_(owner), style_(style), rightToLeft_(IsLangRTL() != FALSE), title_(title ? title : L"")
{
    // The sizes come from the caller's scaling object; the window's thread only uses them.
    CDPI* dpi = PCDPI();
    placement_ = Placement{dpi->ScaleX(12), dpi->ScaleX(380), dpi->ScaleY(18),
                           dpi->ScaleY(4),  dpi->ScaleY(16),  dpi->ScaleY(4)};
    madeEvent_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = WindowThread();
    static std::once_flag listening;
    std::call_once(listening, [] { qx::prompt::AddQuestionWaitListener(&SysProgress::QuestionWaitChanged); });
    {
        std::lock_guard lock(g_liveMutex);
        LiveWindows().insert(this);
    }
    if (!thread_)
    {
        std::lock_guard lock(mutex_);
        made_ = true;
        ::SetEvent(madeEvent_);
    }
}

SysProgress::~SysProgress()
{
    {
        std::lock_guard lock(g_liveMutex);
        LiveWindows().erase(this);
    }
    bool armed = false;
    {
        std::lock_guard lock(mutex_);
        armed = armed_;
    }
    // The window thread is told to forget this object before it goes: a timer left running
    // would make a window for an object that is no more.
    if (armed)
    {
        HANDLE forgotten = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (forgotten && ::PostThreadMessageW(thread_, kForgetWindow, reinterpret_cast<WPARAM>(forgotten),
                                              reinterpret_cast<LPARAM>(this)))
            WaitAnsweringSentMessages(forgotten);
        if (forgotten)
            ::CloseHandle(forgotten);
    }
    bool making = false;
    {
        std::lock_guard lock(mutex_);
        making = making_ || made_;
    }
    if (making)
        WaitForWindow();
    // The window is gone when the message returns.
    if (wnd_)
        ::SendMessageW(wnd_, kEndWindow, 0, 0);
    if (font_)
        ::DeleteObject(font_);
    if (madeEvent_)
        ::CloseHandle(madeEvent_);
}

void SysProgress::MakeOnWindowThread()
{
    Make();
    {
        std::lock_guard lock(mutex_);
        made_ = true;
    }
    // What was asked for while the window was being made.
    if (wnd_)
        Apply();
    // From here on the object may go at any time.
    ::SetEvent(madeEvent_);
}

void SysProgress::Make()
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&icc);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (!RegisterProgressClass(instance, WindowProc))
        return;

    DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
    if (style_ & styleTopMost)
        exStyle |= WS_EX_TOPMOST;
    // Windows mirrors a top-level window by the process's default layout; Wine does not, so the
    // window is mirrored in its own right when the language reads right to left. Its lines and
    // bar take the layout from it.
    if (rightToLeft_)
        exStyle |= WS_EX_LAYOUTRTL;
    DWORD wndStyle = WS_POPUP | WS_CAPTION | ((style_ & styleClassic) ? WS_BORDER : 0);
    HWND wnd = ::CreateWindowExW(exStyle, kClassName, title_.c_str(), wndStyle, 0, 0, 0, 0, owner_, nullptr,
                                 instance, nullptr);
    if (!wnd)
        return;

    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        font_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
    for (int i = 0; i < 2; ++i)
    {
        DWORD lineStyle = WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        lineStyle |= i == 1 ? SS_PATHELLIPSIS : SS_ENDELLIPSIS;
        // A line of a mirrored window reads right to left as well, so "Quorvex..." ends it.
        lines_[i] = ::CreateWindowExW(rightToLeft_ ? WS_EX_RTLREADING : 0, L"STATIC", L"", lineStyle, 0, 0, 0, 0, wnd, nullptr, instance, nullptr);
        if (font_)
            ::SendMessageW(lines_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    DWORD barStyle = WS_CHILD | WS_VISIBLE | ((style_ & styleMarquee) ? PBS_MARQUEE : 0);
    bar_ = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", barStyle, 0, 0, 0, 0, wnd, nullptr, instance, nullptr);
    if (style_ & styleMarquee)
        ::SendMessageW(bar_, PBM_SETMARQUEE, TRUE, 30);
    wnd_ = wnd;
    Layout();
    ::SetWindowLongPtrW(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Sizes the window for its two lines and the bar, then places it.
void SysProgress::Layout()
{
    const Placement& placement = placement_;
    const int margin = placement.margin;
    const int width = placement.width;
    int y = margin;
    for (HWND line : lines_)
    {
        ::MoveWindow(line, margin, y, width - 2 * margin, placement.lineHeight, FALSE);
        y += placement.lineHeight + placement.lineGap;
    }
    ::MoveWindow(bar_, margin, y + placement.barGap, width - 2 * margin, placement.barHeight, FALSE);
    RECT rect{0, 0, width, y + placement.barHeight + placement.barGap + margin};
    ::AdjustWindowRectEx(&rect, static_cast<DWORD>(::GetWindowLongPtrW(wnd_, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(wnd_, GWL_EXSTYLE)));
    int cx = rect.right - rect.left;
    int cy = rect.bottom - rect.top;

    RECT area;
    if (!(owner_ && ::GetWindowRect(owner_, &area) && !::IsIconic(owner_)))
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    int x = area.left + (area.right - area.left - cx) / 2;
    int top = area.top + (area.bottom - area.top - cy) / 2;
    if (!(style_ & styleCentre))
    {
        x = area.left + margin;
        top = area.top + margin;
    }
    ::SetWindowPos(wnd_, nullptr, x, top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SysProgress::Apply()
{
    Wanted wanted;
    {
        std::lock_guard lock(mutex_);
        wanted = wanted_;
    }
    for (int i = 0; i < 2; ++i)
    {
        wchar_t shown[512] = {};
        ::GetWindowTextW(lines_[i], shown, 512);
        if (wanted.lines[i] != shown)
        {
            ::SetWindowTextW(lines_[i], wanted.lines[i].c_str());
            ::UpdateWindow(lines_[i]);
        }
    }
    const bool visible = wanted.visible && !qx::prompt::IsQuestionWaiting();
    if (visible != (::IsWindowVisible(wnd_) != FALSE))
    {
        ::ShowWindow(wnd_, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
        if (visible)
            ::UpdateWindow(wnd_);
    }
}

// Once the window is made, the change is made on its thread before this returns.
void SysProgress::AskApply() const
{
    bool made = false;
    {
        std::lock_guard lock(mutex_);
        made = made_;
    }
    if (made && wnd_)
        ::SendMessageW(wnd_, kApplyWanted, 0, 0);
}

// Only once the window thread makes the window, or has been asked to.
void SysProgress::WaitForWindow() const
{
    if (madeEvent_)
        WaitAnsweringSentMessages(madeEvent_);
}

HWND SysProgress::GetHwnd() const
{
    bool ask = false;
    {
        std::lock_guard lock(mutex_);
        if (!made_ && !making_)
        {
            ask = true;
            armed_ = true;
        }
    }
    if (ask && !::PostThreadMessageW(thread_, kMakeWindow, 0, reinterpret_cast<LPARAM>(const_cast<SysProgress*>(this))))
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
        made_ = true;
        ::SetEvent(madeEvent_);
    }
    WaitForWindow();
    return wnd_;
}

void SysProgress::SetLine(int line, const wchar_t* text)
{
    if (line < 1 || line > 2)
        return;
    {
        std::lock_guard lock(mutex_);
        wanted_.lines[line - 1] = text ? text : L"";
    }
    AskApply();
}

int SysProgress::GetLine(int line, wchar_t* out, int size) const
{
    if (!out || size <= 0)
        return 0;
    out[0] = L'\0';
    if (line < 1 || line > 2)
        return 0;
    std::lock_guard lock(mutex_);
    const std::wstring& text = wanted_.lines[line - 1];
    const size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
    text.copy(out, copied);
    out[copied] = L'\0';
    return static_cast<int>(copied);
}

void SysProgress::Show(BOOL show)
{
    bool arm = false;
    {
        std::lock_guard lock(mutex_);
        wanted_.visible = show != FALSE;
        if (wanted_.visible && !made_ && !making_ && !armed_)
            arm = armed_ = true;
    }
    if (arm && !::PostThreadMessageW(thread_, kArmWindow, 0, reinterpret_cast<LPARAM>(this)))
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }
    AskApply();
}

BOOL SysProgress::IsVisible() const
{
    std::lock_guard lock(mutex_);
    if (made_)
        return wnd_ && ::IsWindowVisible(wnd_);
    return wanted_.visible;
}
