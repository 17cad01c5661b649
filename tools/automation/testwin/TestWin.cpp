// A small window for the automation helper's own tests: an edit box, a button that opens a
// message box, a status label, and a menu whose commands set a text or ask a question.
#include "tools/automation/testwin/TestWindow.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {

using namespace qx::auto_::testwin;

HWND g_edit = nullptr;
HWND g_status = nullptr;
int g_exitCode = 0;

HMENU CreateMainMenu()
{
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(popup, MF_STRING, kSetTextCommand, L"&Set text");
    ::AppendMenuW(popup, MF_STRING, kAskCommand, L"&Ask");
    HMENU bar = ::CreateMenu();
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"&Test");
    return bar;
}

void CreateControls(HWND window)
{
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    g_edit = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, 10, 260,
                               24, window, reinterpret_cast<HMENU>(INT_PTR{kEditId}), instance,
                               nullptr);
    ::CreateWindowExW(0, L"Button", kShowMessageCaption,
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 10, 44, 120, 26, window,
                      reinterpret_cast<HMENU>(INT_PTR{kShowMessageButtonId}), instance, nullptr);
    g_status = ::CreateWindowExW(0, L"Static", kStatusInitial, WS_CHILD | WS_VISIBLE, 10, 80, 260,
                                 20, window, reinterpret_cast<HMENU>(INT_PTR{kStatusLabelId}),
                                 instance, nullptr);
}

std::wstring EditText()
{
    std::wstring text(::GetWindowTextLengthW(g_edit) + 1, L'\0');
    text.resize(::GetWindowTextW(g_edit, text.data(), static_cast<int>(text.size())));
    return text;
}

void ShowAnswer(int answer)
{
    ::SetWindowTextW(g_status, (kStatusAnswered + std::to_wstring(answer)).c_str());
}

void OnCommand(HWND window, int id)
{
    switch (id) {
    case kSetTextCommand:
        ::SetWindowTextW(g_status, kStatusCommand);
        break;
    case kAskCommand:
        ShowAnswer(::MessageBoxW(window, kAskText, kMessageCaption, MB_YESNO | MB_ICONQUESTION));
        break;
    case kShowMessageButtonId:
        ShowAnswer(::MessageBoxW(window, (kMessagePrefix + EditText()).c_str(), kMessageCaption,
                                 MB_OK));
        break;
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateControls(window);
        return 0;
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(g_exitCode);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

int ExitCodeFromCommandLine()
{
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    int exitCode = 0;
    const size_t switchLength = std::wcslen(kExitCodeSwitch);
    for (int i = 1; arguments && i < count; ++i) {
        if (::_wcsnicmp(arguments[i], kExitCodeSwitch, switchLength) == 0) {
            exitCode = static_cast<int>(std::wcstol(arguments[i] + switchLength, nullptr, 10));
        }
    }
    ::LocalFree(arguments);
    return exitCode;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    g_exitCode = ExitCodeFromCommandLine();

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    // Exit codes far from the ones a test asks for tell a failed start apart.
    if (!::RegisterClassExW(&windowClass)) {
        return 100;
    }
    HWND window = ::CreateWindowExW(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 300, 160, nullptr, CreateMainMenu(), instance,
                                    nullptr);
    if (!window) {
        return 101;
    }
    ::ShowWindow(window, showCommand);

    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!::IsDialogMessageW(window, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
