// Finding, waiting for and listing top-level windows.
#include "tools/automation/Automation.h"

#include <algorithm>
#include <functional>

namespace qx::auto_ {

namespace {

constexpr DWORD kPollIntervalMs = 50;

std::wstring ClassNameOf(HWND window)
{
    wchar_t name[256] = {};
    int length = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring(name, length > 0 ? length : 0);
}

// The title as the window manager keeps it: no message is sent, so a hung window cannot
// stall a search over every window of the desktop.
std::wstring TitleOf(HWND window)
{
    wchar_t title[512] = {};
    int length = ::InternalGetWindowText(window, title, static_cast<int>(std::size(title)));
    return std::wstring(title, length > 0 ? length : 0);
}

DWORD ProcessIdOf(HWND window)
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    return processId;
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

void ForEachTopLevelWindow(const std::function<void(HWND)>& visit)
{
    ::EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            (*reinterpret_cast<const std::function<void(HWND)>*>(context))(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&visit));
}

// Calls `done` every poll interval until it is true or `timeoutMs` has passed; one last
// call at the deadline so a short timeout still gets a fair look.
bool PollUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        if (done()) {
            return true;
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        ::Sleep(static_cast<DWORD>(std::min<ULONGLONG>(kPollIntervalMs, deadline - now)));
    }
}

// A text on one line: line breaks, tabs and quotes are written as escapes; backslashes
// stay as they are, so paths read as usual.
std::wstring OnOneLine(const std::wstring& text)
{
    std::wstring line;
    for (wchar_t c : text) {
        switch (c) {
        case L'\n': line += L"\\n"; break;
        case L'\r': line += L"\\r"; break;
        case L'\t': line += L"\\t"; break;
        case L'"': line += L"\\\""; break;
        default: line += c; break;
        }
    }
    return line;
}

}  // namespace

bool Matches(HWND window, const WindowQuery& query)
{
    if (query.visibleOnly && !::IsWindowVisible(window)) {
        return false;
    }
    if (query.processId != 0 && ProcessIdOf(window) != query.processId) {
        return false;
    }
    if (query.owner != nullptr && ::GetWindow(window, GW_OWNER) != query.owner) {
        return false;
    }
    if (!query.className.empty() && !EqualIgnoringCase(ClassNameOf(window), query.className)) {
        return false;
    }
    return query.title.empty() || TitleOf(window) == query.title;
}

std::vector<HWND> FindWindows(const WindowQuery& query)
{
    std::vector<HWND> found;
    ForEachTopLevelWindow([&](HWND window) {
        if (Matches(window, query)) {
            found.push_back(window);
        }
    });
    return found;
}

HWND WaitForWindow(const WindowQuery& query, DWORD timeoutMs)
{
    HWND found = nullptr;
    PollUntil(
        [&] {
            std::vector<HWND> windows = FindWindows(query);
            found = windows.empty() ? nullptr : windows.front();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

bool WaitForNoWindow(const WindowQuery& query, DWORD timeoutMs)
{
    return PollUntil([&] { return FindWindows(query).empty(); }, timeoutMs);
}

bool WaitForWindowGone(HWND window, DWORD timeoutMs, bool visibleOnly)
{
    return PollUntil([&] { return !::IsWindow(window) || (visibleOnly && !::IsWindowVisible(window)); },
                     timeoutMs);
}

std::vector<WindowInfo> ListWindows(DWORD processId)
{
    std::vector<WindowInfo> windows;
    ForEachTopLevelWindow([&](HWND window) {
        WindowInfo info;
        info.window = window;
        info.processId = ProcessIdOf(window);
        if (processId != 0 && info.processId != processId) {
            return;
        }
        info.className = ClassNameOf(window);
        info.title = TitleOf(window);
        info.visible = ::IsWindowVisible(window) != FALSE;
        if (info.className == kDialogClass) {
            info.message = GetMessageBoxText(window).value_or(L"");
        }
        windows.push_back(std::move(info));
    });
    return windows;
}

std::wstring FormatHandle(HWND window)
{
    wchar_t text[32] = {};
    ::swprintf(text, std::size(text), L"0x%llX",
               static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

std::wstring FormatWindowList(const std::vector<WindowInfo>& windows)
{
    std::wstring text;
    for (const WindowInfo& info : windows) {
        text += FormatHandle(info.window) + L" pid " + std::to_wstring(info.processId) + L" ";
        text += info.className + L" \"" + OnOneLine(info.title) + L"\"";
        if (!info.visible) {
            text += L" (hidden)";
        }
        if (!info.message.empty()) {
            text += L" message \"" + OnOneLine(info.message) + L"\"";
        }
        text += L"\n";
    }
    return text;
}

}  // namespace qx::auto_
