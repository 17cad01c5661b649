#include "platform/util/SysProgress.h"

#include "platform/util/Dpi.h"

#include <commctrl.h>

static const wchar_t kClassName[] = L"QXH64SysProgress";

static ATOM RegisterProgressClass(HINSTANCE instance, WNDPROC proc)
{
    static ATOM atom = 0;
    if (!atom)
    {
        WNDCLASSEXW wc{sizeof wc};
        wc.lpfnWndProc = proc;
        wc.hInstance = instance;
        wc.hCursor = ::LoadCursorW(nullptr, IDC_WAIT);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        atom = ::RegisterClassExW(&wc);
    }
    return atom;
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
    }
    return ::DefWindowProcW(wnd, message, wParam, lParam);
}

SysProgress::SysProgress(HWND owner, const wchar_t* title, DWORD style) : owner_(owner), style_(style)
{
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&icc);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    if (!RegisterProgressClass(instance, WindowProc))
        return;

    DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
    if (style & styleTopMost)
        exStyle |= WS_EX_TOPMOST;
    DWORD wndStyle = WS_POPUP | WS_CAPTION | ((style & styleClassic) ? WS_BORDER : 0);
    wnd_ = ::CreateWindowExW(exStyle, kClassName, title ? title : L"", wndStyle, 0, 0, 0, 0, owner, nullptr,
                             instance, nullptr);
    if (!wnd_)
        return;

    NONCLIENTMETRICSW metrics{sizeof metrics};
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        font_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
    for (int i = 0; i < 2; ++i)
    {
        DWORD lineStyle = WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        lineStyle |= i == 1 ? SS_PATHELLIPSIS : SS_ENDELLIPSIS;
        lines_[i] = ::CreateWindowExW(0, L"STATIC", L"", lineStyle, 0, 0, 0, 0, wnd_, nullptr, instance, nullptr);
        if (font_)
            ::SendMessageW(lines_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    DWORD barStyle = WS_CHILD | WS_VISIBLE | ((style & styleMarquee) ? PBS_MARQUEE : 0);
    bar_ = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", barStyle, 0, 0, 0, 0, wnd_, nullptr, instance, nullptr);
    if (style & styleMarquee)
        ::SendMessageW(bar_, PBM_SETMARQUEE, TRUE, 30);
    Layout();
}

SysProgress::~SysProgress()
{
    if (wnd_)
        ::DestroyWindow(wnd_);
    if (font_)
        ::DeleteObject(font_);
}

// Sizes the window for its two lines and the bar, then places it.
void SysProgress::Layout()
{
    CDPI* dpi = PCDPI();
    int margin = dpi->ScaleX(12);
    int width = dpi->ScaleX(380);
    int lineHeight = dpi->ScaleY(18);
    int barHeight = dpi->ScaleY(16);
    int y = margin;
    for (HWND line : lines_)
    {
        ::MoveWindow(line, margin, y, width - 2 * margin, lineHeight, FALSE);
        y += lineHeight + dpi->ScaleY(4);
    }
    ::MoveWindow(bar_, margin, y + dpi->ScaleY(4), width - 2 * margin, barHeight, FALSE);
    RECT rect{0, 0, width, y + barHeight + dpi->ScaleY(4) + margin};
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

void SysProgress::SetLine(int line, const wchar_t* text)
{
    if (!wnd_ || line < 1 || line > 2)
        return;
    ::SetWindowTextW(lines_[line - 1], text ? text : L"");
    ::UpdateWindow(lines_[line - 1]);
}

int SysProgress::GetLine(int line, wchar_t* out, int size) const
{
    if (!out || size <= 0)
        return 0;
    out[0] = L'\0';
    if (!wnd_ || line < 1 || line > 2)
        return 0;
    return ::GetWindowTextW(lines_[line - 1], out, size);
}

void SysProgress::Show(BOOL show)
{
    if (!wnd_)
        return;
    ::ShowWindow(wnd_, show ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (show)
        ::UpdateWindow(wnd_);
}

BOOL SysProgress::IsVisible() const
{
    return wnd_ && ::IsWindowVisible(wnd_);
}
