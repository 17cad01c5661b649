// A start that restores from the legacy archive: the protection file cannot be read, there is no
// "-prev" copy, and the archive beside it names a folder that is gone. Every question of that
// start (the offer to restore, the missing folder, the restore's word) is the console's active
// window, and nothing of the console lies over it: not the splash screen, not the progress window.
#include "tests/common/LegacyArchiveBytes.h"
#include "tests/e2e/ConsoleSession.h"

#include <string>
#include <vector>

namespace qx::e2e {
namespace {

constexpr wchar_t kStartPassword[] = L"e2e legacy";
constexpr int kFindFolderPath = 3003;   // the missing-folder dialog's path field
constexpr int kFindFolderKeepIt = 3006;
// Each question, once up, has this long to become active.
constexpr DWORD kQuestionSettleTimeoutMs = 10000;

std::wstring DescribeWindow(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return auto_::FormatHandle(window) + L" " + name + L" \"" + auto_::GetText(window).value_or(L"") + L"\"";
}

// The window active on the question's thread.
HWND ActiveWindowOfThreadOf(HWND window)
{
    GUITHREADINFO info{sizeof info};
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndActive;
}

// What keeps the question from being the one the administrator works in: empty when it is
// active and no other visible window of the console lies over any part of it.
std::wstring WhatHidesOrDeactivates(HWND question, DWORD processId)
{
    std::wstring wrong;
    if (HWND active = ActiveWindowOfThreadOf(question); active != question)
        wrong += L"the active window is " + (active ? DescribeWindow(active) : std::wstring(L"none")) + L"\n";
    RECT own{};
    ::GetWindowRect(question, &own);
    // Top-level windows come topmost first: those before the question lie over it.
    for (HWND above : auto_::FindWindows({.processId = processId})) {
        if (above == question)
            break;
        RECT other{};
        RECT common{};
        ::GetWindowRect(above, &other);
        if (::IntersectRect(&common, &own, &other))
            wrong += L"over it lies " + DescribeWindow(above) + L"\n";
    }
    return wrong;
}

// Waits until the question is active (it may activate a moment after it shows), then tells what
// hides or deactivates it.
std::wstring WaitUntilActiveThenWhatHides(HWND question, DWORD processId)
{
    const ULONGLONG deadline = ::GetTickCount64() + kQuestionSettleTimeoutMs;
    while (ActiveWindowOfThreadOf(question) != question && ::GetTickCount64() < deadline)
        ::Sleep(20);
    return WhatHidesOrDeactivates(question, processId);
}

// The splash screen: a top-most tool window without a caption, shown or not.
bool StartHasSplash(DWORD processId)
{
    for (HWND window : auto_::FindWindows({.processId = processId, .visibleOnly = false})) {
        const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
        const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE));
        if ((exStyle & WS_EX_TOPMOST) && (exStyle & WS_EX_TOOLWINDOW) && (style & WS_CAPTION) != WS_CAPTION)
            return true;
    }
    return false;
}

// The splash closes itself a few seconds after it came up.
bool WaitUntilSplashGone(DWORD processId)
{
    const ULONGLONG deadline = ::GetTickCount64() + kConsoleStartTimeoutMs;
    while (StartHasSplash(processId)) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(50);
    }
    return true;
}

// The start's last steps show the locked folders: no question comes after them.
bool StartHasEnded(DWORD processId)
{
    const std::vector<HWND> main =
        auto_::FindWindows({.className = kMainWindowClass, .processId = processId, .visibleOnly = false});
    return !main.empty() && auto_::ShowsLockedFolders(main.front());
}

class LegacyRestore : public ConsoleTest {
protected:
    void TearDown() override
    {
        ConsoleTest::TearDown();
        for (const wchar_t* name : {L"Quorvex.QXA", L"Quorvex-damaged.QX"})
            ::DeleteFileW(Config(name).c_str());
        ::DeleteFileW((scratch_ + L"\\note.txt").c_str());
        ::RemoveDirectoryW((scratch_ + L"\\Kept").c_str());
        ::RemoveDirectoryW(scratch_.c_str());
    }

    static std::wstring Config(const wchar_t* name) { return ConfigurationFolder() + L"\\" + name; }

    // The archive's folder "Kept" and its file are on the disk; its folder "Gone" is not.
    void PlaceArchive()
    {
        ASSERT_TRUE(::CreateDirectoryW(scratch_.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
        ASSERT_TRUE(::CreateDirectoryW((scratch_ + L"\\Kept").c_str(), nullptr) ||
                    ::GetLastError() == ERROR_ALREADY_EXISTS);
        ASSERT_TRUE(WriteFileBytes(scratch_ + L"\\note.txt", "note"));
        const std::vector<BYTE> archive = legacytest::ArchiveFor(scratch_);
        const std::string_view bytes(reinterpret_cast<const char*>(archive.data()), archive.size());
        ASSERT_TRUE(WriteFileBytes(Config(L"Quorvex.QXA"), bytes));
        ::DeleteFileW(Config(L"Quorvex-prev.QX").c_str());
        ASSERT_TRUE(WriteFileBytes(Config(L"Quorvex.QX"), "<Quorvex")) << "a protection file cut short";
    }

    std::wstring scratch_ = L"C:\\QX Legacy Restore";
};

TEST_F(LegacyRestore, EachQuestionIsTheActiveWindowWithNothingOverIt)
{
    // The splash screen on, as an administrator's console shows it.
    ASSERT_NE(console_.StartFirstTime(kStartPassword, kTestConsoleOptions | kConsoleOptionSplash), nullptr);
    ASSERT_EQ(console_.CloseAnswering(L"No"), 0u);
    PlaceArchive();
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(console_.Start());
    ASSERT_TRUE(console_.AnswerPassword(kStartPassword)) << console_.Windows();
    const DWORD processId = console_.Process().Id();
    std::vector<std::wstring> asked;
    bool missingFolderAsked = false;
    HWND previous = nullptr;
    // The offer to restore, the missing folder, the restore's word, and whatever the start asks
    // after them, until the start ends with no question left.
    for (int question = 0; question < 6; ++question) {
        HWND box = nullptr;
        const ULONGLONG deadline = ::GetTickCount64() + kConsoleStartTimeoutMs;
        while (!box && ::GetTickCount64() < deadline && console_.Running()) {
            for (HWND dialog : auto_::FindWindows({.className = auto_::kDialogClass, .processId = processId}))
                if (dialog != previous && ::IsWindow(dialog))
                    box = dialog;
            if (!box && StartHasEnded(processId))
                break;
            if (!box)
                ::Sleep(50);
        }
        if (!box)
            break;
        const std::optional<std::wstring> message = auto_::GetMessageBoxText(box);
        const bool missingFolder = auto_::FindChild(box, kFindFolderPath) != nullptr;
        const std::wstring what = message ? *message : DescribeWindow(box);
        SCOPED_TRACE(auto_::ToUtf8(what));
        asked.push_back(what);

        // Activation can follow the window's showing by a moment; from then on nothing may take
        // its place. The splash screen closes itself a few seconds after it came: the first
        // question, asked while it is up, is looked at again once it has gone.
        EXPECT_EQ(auto_::ToUtf8(WaitUntilActiveThenWhatHides(box, processId)), "") << auto_::ToUtf8(console_.Windows());
        if (question == 0) {
            EXPECT_TRUE(WaitUntilSplashGone(processId)) << auto_::ToUtf8(console_.Windows());
            EXPECT_EQ(auto_::ToUtf8(WhatHidesOrDeactivates(box, processId)), "")
                << "after the splash screen closed\n" << auto_::ToUtf8(console_.Windows());
        }

        if (missingFolder) {
            missingFolderAsked = true;
            ASSERT_TRUE(auto_::ClickButton(box, kFindFolderKeepIt));
        } else if (!auto_::ClickButton(box, L"Yes")) {
            ASSERT_TRUE(auto_::ClickButton(box, L"OK")) << auto_::ToUtf8(what);
        }
        ASSERT_TRUE(WaitUntilGone(box, 10000)) << auto_::ToUtf8(what);
        previous = box;
    }
    EXPECT_TRUE(missingFolderAsked) << "the archive's missing folder was asked about";
    EXPECT_GE(asked.size(), 3u) << "the offer, the missing folder and the restore's word";
    ASSERT_TRUE(console_.WaitForStartupEnd()) << console_.Windows();
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
