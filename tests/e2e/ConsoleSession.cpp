#include "tests/e2e/ConsoleSession.h"

#include <shlobj.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace qx::e2e {

std::wstring ConsoleProgram()
{
    return auto_::HostPathToWindows(QXA64_PATH);
}

ConsoleSession::~ConsoleSession()
{
    if (Running()) {
        process_->Terminate();
    }
}

bool ConsoleSession::Start(const std::vector<std::wstring>& arguments)
{
    const std::wstring program = ConsoleProgram();
    std::vector<std::wstring> commandLine{program};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
    process_ = auto_::Process::Start(auto_::BuildCommandLine(commandLine), folder);
    return process_.has_value();
}

HWND ConsoleSession::WaitForMainWindow(DWORD timeoutMs)
{
    constexpr DWORD kSliceMs = 250;
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    mainWindow_ = nullptr;
    // In slices, so a console that ends early is seen at once instead of at the deadline.
    while (Running()) {
        const ULONGLONG now = ::GetTickCount64();
        const DWORD slice = static_cast<DWORD>(std::min<ULONGLONG>(
            kSliceMs, deadline > now ? deadline - now : 0));
        mainWindow_ = auto_::WaitForWindow(
            {.className = kMainWindowClass, .processId = process_->Id()}, slice);
        if (mainWindow_ || now >= deadline) {
            break;
        }
    }
    return mainWindow_;
}

std::optional<DWORD> ConsoleSession::Close(DWORD timeoutMs)
{
    if (!process_ || !mainWindow_ || !auto_::RequestClose(mainWindow_)) {
        return std::nullopt;
    }
    return process_->WaitForEnd(timeoutMs);
}

std::wstring ConsoleSession::Windows() const
{
    if (!process_) {
        return L"(the console was not started)\n";
    }
    std::wstring windows = auto_::FormatWindowList(auto_::ListWindows(process_->Id()));
    return windows.empty() ? L"(the console has no windows)\n" : windows;
}

namespace {

// A visible dialog of the console's process that the predicate accepts, or nullptr.
template <class Accept>
HWND WaitForDialog(DWORD processId, DWORD timeoutMs, Accept accept)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    do {
        for (HWND box : auto_::FindWindows({.className = L"#32770", .processId = processId}))
            if (accept(box))
                return box;
        ::Sleep(100);
    } while (::GetTickCount64() < deadline);
    return nullptr;
}

// A box's buttons as they are, for the log of a failure: "&Yes, &No (disabled), Cancel (hidden)".
std::wstring ButtonsOf(HWND box)
{
    std::wstring buttons;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        if (!::GetClassNameW(child, name, 32) || ::lstrcmpiW(name, L"Button") != 0)
            continue;
        if (!buttons.empty())
            buttons += L", ";
        buttons += auto_::GetText(child).value_or(L"(no text)");
        if (!::IsWindowEnabled(child))
            buttons += L" (disabled)";
        if (!::IsWindowVisible(child))
            buttons += L" (hidden)";
    }
    return buttons.empty() ? L"none" : buttons;
}

}  // namespace

bool WaitUntilGone(HWND window, DWORD timeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (::IsWindow(window) && ::GetTickCount64() < deadline)
        ::Sleep(50);
    return !::IsWindow(window);
}

HWND ConsoleSession::StartFirstTime(const std::wstring& password, DWORD consoleOptions)
{
    ResetToFirstStart(consoleOptions);
    if (!Start() || !AnswerPassword(password) || !AnswerPassword(password) || !WaitForStartupEnd())
        return nullptr;
    return mainWindow_;
}

bool ConsoleSession::RunFirstTime(const std::wstring& password, DWORD consoleOptions)
{
    return StartFirstTime(password, consoleOptions) != nullptr && CloseAnswering(L"No") == 0u;
}

HWND ConsoleSession::StartWithPassword(const std::wstring& password, DWORD timeoutMs)
{
    if (!Start() || !AnswerPassword(password, timeoutMs) || !WaitForStartupEnd(timeoutMs))
        return nullptr;
    return mainWindow_;
}

bool ConsoleSession::WaitForStartupEnd(DWORD timeoutMs)
{
    if (!WaitForMainWindow(timeoutMs))
        return false;
    // The main window is up while start-up still opens the protection file. Its last steps show
    // the locked folders and remove the progress window, which a short start never shows.
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!auto_::ShowsLockedFolders(mainWindow_)) {
        if (::GetTickCount64() >= deadline || !Running())
            return false;
        ::Sleep(20);
    }
    return auto_::WaitForNoWindow(
        {.className = auto_::kConsoleProgressClass, .processId = process_->Id(), .visibleOnly = false}, timeoutMs);
}

HWND ConsoleSession::WaitForPasswordQuestion(DWORD timeoutMs)
{
    if (!process_)
        return nullptr;
    return WaitForDialog(process_->Id(), timeoutMs,
                         [](HWND dialog) { return auto_::FindChild(dialog, 100) != nullptr; });
}

bool ConsoleSession::AnswerPassword(const std::wstring& password, DWORD timeoutMs)
{
    HWND box = WaitForPasswordQuestion(timeoutMs);
    if (!box || !auto_::SetEditText(box, 100, password) || !auto_::ClickButton(box, IDOK))
        return false;
    return WaitUntilGone(box);
}

std::optional<std::wstring> ConsoleSession::AnswerMessageBox(std::wstring_view button, DWORD timeoutMs)
{
    if (!process_)
        return std::nullopt;
    HWND box = WaitForDialog(process_->Id(), timeoutMs,
                             [](HWND dialog) { return auto_::GetMessageBoxText(dialog).has_value(); });
    if (!box)
        return std::nullopt;
    std::optional<std::wstring> text = auto_::GetMessageBoxText(box);
    if (!auto_::ClickButton(box, button)) {
        std::cout << "the button \"" << auto_::ToUtf8(std::wstring(button)) << "\" could not be pressed; the box's "
                  << "buttons: " << auto_::ToUtf8(ButtonsOf(box)) << std::endl;
        return std::nullopt;
    }
    if (!WaitUntilGone(box))
        return std::nullopt;
    return text;
}

std::optional<DWORD> ConsoleSession::CloseAnswering(std::wstring_view button, DWORD timeoutMs)
{
    if (!process_ || !mainWindow_ || !auto_::RequestClose(mainWindow_)) {
        return std::nullopt;
    }
    if (!AnswerMessageBox(button)) {
        return std::nullopt;
    }
    return process_->WaitForEnd(timeoutMs);
}

std::wstring ConfigurationFolder()
{
    wchar_t base[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, base);
    return std::wstring(base) + L"\\Tavelor\\Quorvex";
}

std::wstring ImageFolder()
{
    return ConfigurationFolder() + L"\\Protection";
}

void ResetToFirstStart(DWORD consoleOptions)
{
    HKEY machine = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Tavelor\\Quorvex", 0, KEY_ALL_ACCESS, &machine) ==
        ERROR_SUCCESS) {
        ::RegDeleteValueW(machine, L"MasterKey");
        ::RegCloseKey(machine);
    }
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tavelor\\Quorvex");
    HKEY user = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Tavelor\\Quorvex\\Options", 0, nullptr, 0, KEY_ALL_ACCESS,
                          nullptr, &user, nullptr) == ERROR_SUCCESS) {
        ::RegSetValueExW(user, L"AppOpts", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&consoleOptions),
                         sizeof consoleOptions);
        ::RegCloseKey(user);
    }
    const std::wstring folder = ConfigurationFolder();
    for (const wchar_t* name : {L"Quorvex.QX", L"Quorvex-prev.QX", L"Qvex.CFG"})
        ::DeleteFileW((folder + L"\\" + name).c_str());
    ::DeleteFileW((ImageFolder() + L"\\QX").c_str());
}

void ConsoleTest::SetUp()
{
    const std::vector<HWND> others =
        auto_::FindWindows({.className = kMainWindowClass, .visibleOnly = false});
    ASSERT_TRUE(others.empty()) << "another console runs already:\n"
                                << auto_::FormatWindowList(auto_::ListWindows(0));
}

void ConsoleTest::TearDown()
{
    if (!HasFailure()) {
        return;
    }
    std::wstring report;
    if (console_.Running()) {
        report = L"The console's windows after the failure:\n" + console_.Windows();
    } else if (std::optional<DWORD> exitCode = console_.ExitCode()) {
        report = L"The console had ended, with exit code " + std::to_wstring(*exitCode) + L".\n";
    }
    std::cout << auto_::ToUtf8(report) << std::flush;
}

}  // namespace qx::e2e
