// The per-thread map from window handles to CWnd objects, and the creation hook that binds a
// window to its object before the window's first message.
#include "platform/classlib/Wnd.h"

#include "platform/classlib/ThreadState.h"

using qx::classlib::CurrentThreadState;

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    auto& map = CurrentThreadState().permanentWnds;
    auto it = map.find(hWnd);
    return it == map.end() ? nullptr : it->second;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hWnd))
        return permanent;
    auto& temps = CurrentThreadState().temporaryWnds;
    auto it = temps.find(hWnd);
    if (it != temps.end())
        return it->second;
    CWnd* wrapper = new CWnd(hWnd);
    temps.emplace(hWnd, wrapper);
    return wrapper;
}

void PASCAL CWnd::DeleteTempMap()
{
    auto& temps = CurrentThreadState().temporaryWnds;
    auto doomed = std::move(temps);
    temps.clear();
    for (auto& [hWnd, wrapper] : doomed) {
        wrapper->m_hWnd = nullptr;   // a wrapper never destroys the window it stood for
        delete wrapper;
    }
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (!hWndNew || m_hWnd)
        return FALSE;
    auto& state = CurrentThreadState();
    // A temporary wrapper of the same window gives way to the permanent object.
    if (auto it = state.temporaryWnds.find(hWndNew); it != state.temporaryWnds.end()) {
        it->second->m_hWnd = nullptr;
        delete it->second;
        state.temporaryWnds.erase(it);
    }
    state.permanentWnds[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd) {
        auto& map = CurrentThreadState().permanentWnds;
        auto it = map.find(hWnd);
        if (it != map.end() && it->second == this)
            map.erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

namespace {

bool IsImeWindow(HWND hWnd)
{
    // The input-method windows that the system creates on its own must not take the place of the
    // window being created.
    wchar_t name[32] = {};
    if (!::GetClassNameW(hWnd, name, 32))
        return false;
    return ::lstrcmpiW(name, L"IME") == 0 || ::lstrcmpiW(name, L"MSCTFIME UI") == 0;
}

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto& state = CurrentThreadState();
    if (code == HCBT_CREATEWND && state.pWndInit) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!IsImeWindow(hWnd)) {
            CWnd* pWnd = state.pWndInit;
            state.pWndInit = nullptr;
            pWnd->Attach(hWnd);
            const DWORD styleBefore = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
            const DWORD exStyleBefore = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE));
            pWnd->PreSubclassWindow();
            const DWORD styleAfter = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
            const DWORD exStyleAfter = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE));
            if (styleAfter != styleBefore || exStyleAfter != exStyleBefore) {
                state.pendingStyles = {hWnd, styleAfter & ~styleBefore, styleBefore & ~styleAfter,
                                       exStyleAfter & ~exStyleBefore, exStyleBefore & ~exStyleAfter};
            }
            // Styles that PreSubclassWindow changed also stand in the creation parameters, so the
            // rest of the creation (and every child created from it) sees them.
            auto* cbt = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
            if (cbt && cbt->lpcs) {
                cbt->lpcs->style = static_cast<LONG>(::GetWindowLongW(hWnd, GWL_STYLE)) | (cbt->lpcs->style & WS_VISIBLE);
                cbt->lpcs->dwExStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE));
            }
            WNDPROC old = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxGetAfxWndProc())));
            if (old != AfxGetAfxWndProc())
                *pWnd->GetSuperWndProcAddr() = old;
        }
    }
    return ::CallNextHookEx(state.hHookCbt, code, wParam, lParam);
}

} // namespace

void AfxHookWindowCreate(CWnd* pWnd)
{
    auto& state = CurrentThreadState();
    if (!state.hHookCbt)
        state.hHookCbt = ::SetWindowsHookExW(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
    state.pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate()
{
    auto& state = CurrentThreadState();
    if (state.hHookCbt) {
        ::UnhookWindowsHookEx(state.hHookCbt);
        state.hHookCbt = nullptr;
    }
    if (state.pWndInit) {
        state.pWndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

WNDPROC AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || pWnd->m_hWnd != hWnd)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    auto& pending = CurrentThreadState().pendingStyles;
    if (pending.hWnd == hWnd) {
        // The first message of a window whose PreSubclassWindow changed its styles: they are made
        // to hold before anything else happens (before its children exist above all).
        auto apply = [hWnd](int offset, DWORD add, DWORD remove) {
            DWORD style = static_cast<DWORD>(::GetWindowLongW(hWnd, offset));
            DWORD wanted = (style & ~remove) | add;
            if (wanted != style)
                ::SetWindowLongW(hWnd, offset, static_cast<LONG>(wanted));
        };
        const auto styles = pending;
        pending = {};
        apply(GWL_STYLE, styles.styleAdd, styles.styleRemove);
        apply(GWL_EXSTYLE, styles.exStyleAdd, styles.exStyleRemove);
    }
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}
