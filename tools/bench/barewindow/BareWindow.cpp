// The bench's bare window: the least a Win32 program does to show a window, loaded as the
// console is loaded. It imports every library the console imports and carries the console's
// manifest, so the loader's work is the same; it registers a class, creates and shows one
// top-level window and runs its message loop until the window is closed. With "/derive" it
// first makes the derivation the console's master-password check makes, so the bench can tell
// that one cost from the rest of the console's start. With "/console-windows" it makes the
// windows of the console's start instead of its one window (ConsoleWindows.h).
#include "tools/bench/barewindow/BareWindow.h"

#include "tools/bench/barewindow/ConsoleWindows.h"
#include "tools/bench/barewindow/Derivation.h"

#include <winsock2.h>
#include <windows.h>
#include <bcrypt.h>
#include <commctrl.h>
#include <commdlg.h>
#include <htmlhelp.h>
#include <objbase.h>
#include <oleauto.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <winnetwk.h>

#include <cwchar>

namespace {

// One function of each library the console imports: the import, not the call, is what counts.
[[gnu::used]] const void* const kImports[] = {
    reinterpret_cast<const void*>(&::RegCloseKey),          reinterpret_cast<const void*>(&::BCryptOpenAlgorithmProvider),
    reinterpret_cast<const void*>(&::InitCommonControlsEx), reinterpret_cast<const void*>(&::CommDlgExtendedError),
    reinterpret_cast<const void*>(&::GetStockObject),       reinterpret_cast<const void*>(&::HtmlHelpW),
    reinterpret_cast<const void*>(&::WNetCloseEnum),        reinterpret_cast<const void*>(&::CoInitializeEx),
    reinterpret_cast<const void*>(&::SysFreeString),        reinterpret_cast<const void*>(&::SHGetFolderPathW),
    reinterpret_cast<const void*>(&::PathFileExistsW),      reinterpret_cast<const void*>(&::WSAGetLastError),
};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int show)
{
    const auto given = [commandLine](const wchar_t* argument) {
        return commandLine != nullptr && std::wcsstr(commandLine, argument) != nullptr;
    };
    if (given(qxbench::kBareWindowConsoleWindows))
        return qxbench::RunConsoleWindows(show, given(qxbench::kBareWindowDerive));
    if (given(qxbench::kBareWindowDerive))
        qxbench::DeriveMasterKey();

    WNDCLASSEXW windowClass = {sizeof windowClass};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = qxbench::kBareWindowClass;
    if (!::RegisterClassExW(&windowClass))
        return 1;
    HWND window = ::CreateWindowExW(0, qxbench::kBareWindowClass, L"Bare window", WS_OVERLAPPEDWINDOW,
                                    CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ::ShowWindow(window, show);
    ::UpdateWindow(window);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
