// SysProgress: a small window that tells the user what a long operation is doing, with two lines
// of text and a moving progress bar. The windows live on a thread of their own, made once for the
// process and kept for the next window, so a window repaints and moves its bar while the caller is
// busy; it cannot be closed by the user.
//
// A window asked to show first appears once it has been wanted for kAppearDelay: an operation
// that ends sooner shows none, so no window flickers up and away, and a short operation does not
// wait behind the making of a window it would never have shown for long. Once it has appeared, it
// shows and hides at once.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>

class SysProgress
{
public:
    // Style bits (the console passes 100 on Windows Vista and later, 116 before).
    enum : DWORD
    {
        styleMarquee = 0x04,   // the bar moves on its own (nothing to count)
        styleClassic = 0x10,   // the plain frame of older Windows
        styleTopMost = 0x20,   // stays above other windows
        styleCentre = 0x40,    // centred over the owner (the screen when there is none)
    };

    static constexpr DWORD kAppearDelay = 500;  // ms

    // The clock of the appearance: the window thread starts a timer when a window is first
    // wanted, stops it when the window is no longer wanted, and makes the window when the timer
    // fires. The system's thread timer serves unless another is set (a test's, which says when
    // its delay ends).
    class AppearTimer
    {
    public:
        virtual ~AppearTimer() = default;
        // On the window thread: a timer that fires after `delay` ms; its non-zero id, or 0.
        virtual UINT_PTR Start(DWORD delay) = 0;
        virtual void Stop(UINT_PTR id) = 0;
    };
    // nullptr: the system's timer again. Set while no window is being timed.
    static void SetAppearTimer(AppearTimer* timer);
    // The timer `id` fires: what the system's timer does at its time, posted to the window thread.
    static void FireAppearTimer(UINT_PTR id);

    SysProgress(HWND owner, const wchar_t* title, DWORD style);
    // The window is gone when this returns.
    ~SysProgress();
    SysProgress(const SysProgress&) = delete;
    SysProgress& operator=(const SysProgress&) = delete;

    // The window, made now (hidden unless shown) when it has not been yet; these two wait until
    // the window's thread has made it.
    BOOL IsReady() const { return GetHwnd() != nullptr; }
    HWND GetHwnd() const;

    // Sets line 1 or 2 (a path on line 2 is shortened in the middle to fit) and repaints it.
    void SetLine(int line, const wchar_t* text);
    // The text of line 1 or 2 as shown.
    int GetLine(int line, wchar_t* out, int size) const;

    // Shows (non-zero) or hides the window; showing it does not take the focus. Once the
    // window is made, it has changed when this returns: a message box asked next is never
    // under a progress window that is still on its way out. Before that, the window is made
    // and shown once it has been wanted for kAppearDelay without a break.
    void Show(BOOL show);
    void ShowWindow() { Show(TRUE); }
    void HideWindow() { Show(FALSE); }
    BOOL IsVisible() const;

private:
    // What the caller asked for, applied by the window's thread.
    struct Wanted
    {
        std::wstring lines[2];
        bool visible = false;
    };
    struct Placement
    {
        int margin, width, lineHeight, lineGap, barHeight, barGap;
    };

    static void QuestionWaitChanged();
    static LRESULT CALLBACK WindowProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
    static DWORD WINAPI RunWindowThread(void* started);
    static DWORD WindowThread();
    // On the window thread: what the caller's thread posted, and the appearance delays ending.
    static bool HandleThreadMessage(const MSG& msg);
    void Arm();
    void Disarm();
    void AppearDelayEnded();
    void MakeWhenAsked();
    // On the window thread: makes the window and shows what was asked for meanwhile.
    void MakeOnWindowThread();
    void Make();
    void Layout();
    // On the window's thread: the window shows what is wanted.
    void Apply();
    void AskApply() const;
    void WaitForWindow() const;

    HWND owner_ = nullptr;
    DWORD style_ = 0;
    bool rightToLeft_ = false;  // the language being served, asked on the caller's thread
    std::wstring title_;
    Placement placement_;

    mutable std::mutex mutex_;
    Wanted wanted_;
    mutable bool armed_ = false;  // the window thread times the appearance, or is asked to make it
    bool making_ = false;         // the window thread has begun to make the window
    mutable bool made_ = false;   // the thread has made its window (or failed to)
    mutable HANDLE madeEvent_ = nullptr;
    DWORD thread_ = 0;            // the window thread

    // Only the window's thread uses this: the timer of the appearance, while it runs.
    UINT_PTR appearTimer_ = 0;

    // Only the window's thread writes these, before made_ is set.
    HWND wnd_ = nullptr;
    HWND lines_[2] = {nullptr, nullptr};
    HWND bar_ = nullptr;
    HFONT font_ = nullptr;
};
