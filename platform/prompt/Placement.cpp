#include "platform/prompt/Placement.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>

namespace qx::prompt {
namespace {

std::atomic<OwnerFinder> g_ownerFinder{nullptr};

// The scopes of this thread, innermost first, and the hook they share, which sees the windows
// created and activated. A centred window's own later size changes (the file dialogs and the
// task dialog finish their layout after they are first shown) are followed by a subclass of that
// window alone: a hook on every message the thread sends costs each message a round of calls to
// Wine's server.
thread_local CentredOnOwner* t_innermost = nullptr;
thread_local HHOOK t_hook = nullptr;
constexpr UINT_PTR kLayoutSubclassId = 0x51584C59;

bool IsCaptionedTopLevel(DWORD style)
{
    return !(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION;
}

} // namespace

void SetDefaultOwnerFinder(OwnerFinder finder)
{
    g_ownerFinder = finder;
}

namespace {

// A window a question can be put over: one the user sees and can answer through. A hidden one (the
// main window before it shows) would have the question come up with an inactive caption or none
// to find; a disabled one is under a modal window of its own, and the question would go under it.
bool CanOwn(HWND window)
{
    return window && ::IsWindow(window) && ::IsWindowVisible(window) && ::IsWindowEnabled(window);
}

// The window in front of the program on this thread: the last active popup of `around` (the
// modal dialog that disabled it), else the default owner's, else the thread's active window.
HWND WindowInFront(HWND around)
{
    if (around) {
        if (HWND popup = ::GetLastActivePopup(around); CanOwn(popup))
            return popup;
    }
    if (OwnerFinder finder = g_ownerFinder.load()) {
        // Only a window of this thread: another thread's owner would tie the two threads' input.
        HWND owner = finder();
        if (owner && ::IsWindow(owner) && ::GetWindowThreadProcessId(owner, nullptr) == ::GetCurrentThreadId()) {
            if (CanOwn(owner))
                return owner;
            if (HWND popup = ::GetLastActivePopup(owner); CanOwn(popup))
                return popup;
        }
    }
    HWND active = ::GetActiveWindow();
    return CanOwn(active) ? active : nullptr;
}

} // namespace

HWND OwnerFor(HWND requested)
{
    if (requested && ::IsWindow(requested)) {
        if (CanOwn(requested))
            return requested;
        return WindowInFront(requested);
    }
    return WindowInFront(nullptr);
}

void CentreOver(HWND window, HWND over)
{
    if (!window)
        return;
    if (over && (!::IsWindowVisible(over) || ::IsIconic(over)))
        over = nullptr;
    MONITORINFO monitor{sizeof monitor};
    ::GetMonitorInfoW(::MonitorFromWindow(over ? over : window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (over)
        ::GetWindowRect(over, &around);

    RECT self;
    ::GetWindowRect(window, &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    int left = around.left + ((around.right - around.left) - width) / 2;
    int top = around.top + ((around.bottom - around.top) - height) / 2;
    // Inside the work area, the caption first when the window is larger than the area.
    left = std::max(static_cast<int>(work.left), std::min(left, static_cast<int>(work.right) - width));
    top = std::max(static_cast<int>(work.top), std::min(top, static_cast<int>(work.bottom) - height));
    ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CentredOnOwner::CentredOnOwner() : outer_(t_innermost)
{
    t_innermost = this;
    if (!t_hook)
        t_hook = ::SetWindowsHookExW(WH_CBT, HookProc, nullptr, ::GetCurrentThreadId());
}

CentredOnOwner::~CentredOnOwner()
{
    if (window_ && ::IsWindow(window_))
        ::RemoveWindowSubclass(window_, LayoutSubclassProc, kLayoutSubclassId);
    t_innermost = outer_;
    if (t_innermost)
        return;
    if (t_hook)
        ::UnhookWindowsHookEx(t_hook);
    t_hook = nullptr;
}

LRESULT CALLBACK CentredOnOwner::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT next = ::CallNextHookEx(t_hook, code, wParam, lParam);
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        // The window belongs to the innermost scope that has none yet: the dialog itself comes
        // before its controls' popups (tool tips have no caption), an inner dialog before its own.
        CentredOnOwner* scope = t_innermost;
        if (create && IsCaptionedTopLevel(static_cast<DWORD>(create->style)) && scope && !scope->window_ &&
            !scope->placed_)
            scope->window_ = window;
    } else if (code == HCBT_ACTIVATE) {
        for (CentredOnOwner* scope = t_innermost; scope; scope = scope->outer_) {
            if (scope->window_ == window && !scope->placed_) {
                scope->placed_ = true;
                CentreOver(window, ::GetWindow(window, GW_OWNER));
                ::SetWindowSubclass(window, LayoutSubclassProc, kLayoutSubclassId, 0);
                break;
            }
        }
    } else if (code == HCBT_DESTROYWND) {
        for (CentredOnOwner* scope = t_innermost; scope; scope = scope->outer_) {
            if (scope->window_ == window) {
                scope->window_ = nullptr;
                scope->placed_ = true;
            }
        }
    }
    return next;
}

LRESULT CALLBACK CentredOnOwner::LayoutSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                     UINT_PTR id, DWORD_PTR /*data*/)
{
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, LayoutSubclassProc, id);
        return result;
    }
    for (CentredOnOwner* scope = t_innermost; scope; scope = scope->outer_) {
        if (scope->window_ != window || !scope->placed_)
            continue;
        if (message == WM_ENTERSIZEMOVE) {
            scope->movedByUser_ = true;   // from now on the user places it
        } else if (message == WM_WINDOWPOSCHANGED && !scope->movedByUser_) {
            // A new size of its own after it was centred: centred again for that size.
            const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!(position->flags & SWP_NOSIZE))
                CentreOver(window, ::GetWindow(window, GW_OWNER));
        }
        break;
    }
    return result;
}

} // namespace qx::prompt
