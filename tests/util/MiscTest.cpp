// The smaller helpers: the progress window, the wait cursor, user names, locale words, the font
// record and the option handed to the monitor.
#include "platform/util/Lang.h"
#include "platform/util/Locale.h"
#include "platform/util/LogFont.h"
#include "platform/util/Monitor.h"
#include "platform/util/RegKey.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/SysProgress.h"
#include "platform/util/UserName.h"
#include "platform/util/WaitCursor.h"

#include "tests/common/HeldAppearTimer.h"
#include "tests/common/ModalProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using qx::test::HeldAppearTimer;

TEST(SysProgress, TwoLinesShownAndHiddenWithoutClosing)
{
    SysProgress progress(nullptr, L"Quorvex", 100);
    ASSERT_TRUE(progress.IsReady());
    EXPECT_FALSE(progress.IsVisible());
    progress.SetLine(1, L"Starting Quorvex...");
    progress.SetLine(2, L"C:\\Users\\Ann\\Documents");
    progress.SetLine(3, L"ignored");
    wchar_t text[64];
    EXPECT_GT(progress.GetLine(1, text, 64), 0);
    EXPECT_STREQ(L"Starting Quorvex...", text);
    progress.GetLine(2, text, 64);
    EXPECT_STREQ(L"C:\\Users\\Ann\\Documents", text);
    EXPECT_EQ(0, progress.GetLine(3, text, 64));

    progress.Show(TRUE);
    EXPECT_TRUE(progress.IsVisible());
    ::SendMessageW(progress.GetHwnd(), WM_CLOSE, 0, 0);   // the user cannot close it
    EXPECT_TRUE(::IsWindow(progress.GetHwnd()));
    progress.HideWindow();
    EXPECT_FALSE(progress.IsVisible());
    wchar_t title[32];
    ::GetWindowTextW(progress.GetHwnd(), title, 32);
    EXPECT_STREQ(L"Quorvex", title);
}

// The window lives on a thread of its own: it shows what was asked before it was made, it is
// painted while the thread that asked for it pumps no message, a hide has taken effect when it
// returns (a message box asked next is never under it), and it is gone with the object.
TEST(SysProgress, PaintsOnItsOwnThreadAndGoesWithTheObject)
{
    HWND wnd = nullptr;
    {
        SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee | SysProgress::styleCentre);
        progress.SetLine(1, L"Starting Quorvex...");
        progress.Show(TRUE);
        wnd = progress.GetHwnd();
        ASSERT_NE(wnd, nullptr);
        EXPECT_NE(::GetWindowThreadProcessId(wnd, nullptr), ::GetCurrentThreadId());
        EXPECT_TRUE(::IsWindowVisible(wnd));
        wchar_t text[64] = {};
        ::GetWindowTextW(::GetWindow(wnd, GW_CHILD), text, 64);
        EXPECT_STREQ(L"Starting Quorvex...", text);

        ::InvalidateRect(wnd, nullptr, TRUE);
        const ULONGLONG deadline = ::GetTickCount64() + 5000;
        while (::GetUpdateRect(wnd, nullptr, FALSE) && ::GetTickCount64() < deadline)
            ::Sleep(5);
        EXPECT_FALSE(::GetUpdateRect(wnd, nullptr, FALSE)) << "painted while this thread pumps nothing";

        progress.HideWindow();
        EXPECT_FALSE(::IsWindowVisible(wnd));
        EXPECT_FALSE(progress.IsVisible());
    }
    EXPECT_FALSE(::IsWindow(wnd));
}

// The windows' thread is started once and kept: each load shows a progress window, and a thread
// started for each would cost its start and its memory every time. Two windows at once are two
// windows of that one thread, and each goes with its own object.
TEST(SysProgress, WindowsOneAfterAnotherAndSideBySideShareOneKeptThread)
{
    DWORD first = 0;
    {
        SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee);
        ASSERT_TRUE(progress.IsReady());
        first = ::GetWindowThreadProcessId(progress.GetHwnd(), nullptr);
    }
    SysProgress a(nullptr, L"Quorvex", SysProgress::styleMarquee);
    HWND wndA = a.GetHwnd();
    {
        SysProgress b(nullptr, L"Quorvex", 0);
        b.SetLine(1, L"Connecting...");
        b.Show(TRUE);
        HWND wndB = b.GetHwnd();
        ASSERT_NE(wndA, nullptr);
        ASSERT_NE(wndB, nullptr);
        EXPECT_NE(wndA, wndB);
        EXPECT_EQ(first, ::GetWindowThreadProcessId(wndA, nullptr));
        EXPECT_EQ(first, ::GetWindowThreadProcessId(wndB, nullptr));
        EXPECT_TRUE(::IsWindowVisible(wndB));
        EXPECT_FALSE(::IsWindowVisible(wndA));
    }
    EXPECT_TRUE(::IsWindow(wndA));
    a.SetLine(1, L"Still here");
    wchar_t text[64] = {};
    ::GetWindowTextW(::GetWindow(wndA, GW_CHILD), text, 64);
    EXPECT_STREQ(L"Still here", text);
}

// This process's progress window, hidden or shown; nullptr when it has none.
HWND FindOwnProgressWindow()
{
    struct Search {
        HWND found = nullptr;
    } search;
    ::EnumWindows(
        [](HWND wnd, LPARAM param) -> BOOL {
            wchar_t name[64] = {};
            DWORD process = 0;
            ::GetWindowThreadProcessId(wnd, &process);
            if (process != ::GetCurrentProcessId() || !::GetClassNameW(wnd, name, 64) ||
                std::wcscmp(name, L"QXH64SysProgress") != 0)
                return TRUE;
            reinterpret_cast<Search*>(param)->found = wnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Returns once the window thread has handled what was posted to it before: it makes (and this
// ends) a window of another progress object, asked for by a message behind those.
void SyncWithWindowThread()
{
    SysProgress other(nullptr, L"", 0);
    other.GetHwnd();
}

// Waits for this process's progress window to be made; nullptr when it is not within half a
// minute.
HWND WaitForOwnProgressWindow()
{
    HWND wnd = nullptr;
    for (int i = 0; i < 3000 && !(wnd = FindOwnProgressWindow()); ++i)
        ::Sleep(10);
    return wnd;
}

// A window asked to show appears only once it has been wanted for a moment: a short operation
// shows none, and one hidden again, or gone, before its time leaves nothing to appear later. One
// that has been wanted long enough appears while the thread that asked pumps nothing, with what
// was asked meanwhile, and from then on hides and shows at once.
TEST(SysProgress, AppearsOnlyOnceWantedForAMoment)
{
    ASSERT_EQ(FindOwnProgressWindow(), nullptr);
    HeldAppearTimer clock;
    {
        SysProgress brief(nullptr, L"Quorvex", SysProgress::styleMarquee);
        brief.SetLine(1, L"Connecting...");
        brief.Show(TRUE);
        EXPECT_TRUE(brief.IsVisible()) << "as asked";
        wchar_t text[64] = {};
        brief.GetLine(1, text, 64);
        EXPECT_STREQ(L"Connecting...", text);
        EXPECT_EQ(clock.WaitForStart(1), SysProgress::kAppearDelay);
        ::Sleep(2 * SysProgress::kAppearDelay);
        EXPECT_EQ(FindOwnProgressWindow(), nullptr) << "not made before its time, however long the wait";
    }
    EXPECT_TRUE(clock.Running().empty()) << "the timer of an object gone is stopped";

    SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee);
    progress.Show(TRUE);
    EXPECT_EQ(clock.WaitForStart(2), SysProgress::kAppearDelay);
    progress.HideWindow();
    for (UINT_PTR id = 1; id <= 2; ++id)
        SysProgress::FireAppearTimer(id);   // late, as a timer's message may be
    SyncWithWindowThread();
    EXPECT_EQ(FindOwnProgressWindow(), nullptr) << "neither for an object gone nor for one hidden again";

    progress.SetLine(1, L"Reading the protection file");
    progress.Show(TRUE);
    EXPECT_EQ(clock.WaitForStart(3), SysProgress::kAppearDelay) << "timed anew";
    EXPECT_EQ(FindOwnProgressWindow(), nullptr);
    clock.EndDelays();
    const HWND wnd = WaitForOwnProgressWindow();
    ASSERT_NE(wnd, nullptr) << "appears at its time while this thread pumps nothing";
    EXPECT_EQ(progress.GetHwnd(), wnd);
    EXPECT_TRUE(::IsWindowVisible(wnd));
    wchar_t text[64] = {};
    ::GetWindowTextW(::GetWindow(wnd, GW_CHILD), text, 64);
    EXPECT_STREQ(L"Reading the protection file", text);

    progress.HideWindow();
    EXPECT_FALSE(::IsWindowVisible(wnd));
    progress.ShowWindow();
    EXPECT_TRUE(::IsWindowVisible(wnd)) << "shown again at once";
}

// A progress window never stands over a question or beside it: it hides while one waits, put to
// a test's responder or shown as a real message box, one that was still to appear stays away, and
// it comes back once the question has its answer, unless its operation hid it meanwhile.
TEST(SysProgress, StepsAsideWhileAQuestionWaits)
{
    SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee | SysProgress::styleCentre);
    progress.SetLine(1, L"Starting Quorvex...");
    HWND wnd = progress.GetHwnd();
    progress.Show(TRUE);
    ASSERT_TRUE(::IsWindowVisible(wnd));

    bool shownWhileAsked = true;
    qx::prompt::SetResponder([&](const qx::prompt::Question&) -> std::optional<qx::prompt::Answer> {
        shownWhileAsked = ::IsWindowVisible(wnd) != FALSE;
        return qx::prompt::Answer{IDOK, {}};
    });
    EXPECT_EQ(qx::prompt::Message(nullptr, L"Go on?", L"Quorvex", MB_OKCANCEL), IDOK);
    qx::prompt::SetResponder({});
    EXPECT_FALSE(shownWhileAsked) << "answered by a responder";
    EXPECT_TRUE(::IsWindowVisible(wnd));

    struct Seen {
        HWND progress;
        bool shown = true;
    } seen{wnd};
    {
        qx::test::ModalProbe probe;
        probe.context = &seen;
        probe.inspect = [](HWND, void* context) {
            auto* seen = static_cast<Seen*>(context);
            seen->shown = seen->shown && ::IsWindowVisible(seen->progress);
        };
        qx::prompt::Message(nullptr, L"The protection file was restored.", L"Quorvex", MB_OK | MB_ICONINFORMATION);
        EXPECT_NE(probe.Seen().window, nullptr);
    }
    EXPECT_FALSE(seen.shown) << "under a real message box";
    EXPECT_TRUE(::IsWindowVisible(wnd));

    // Hidden by its operation while the question waited: it stays hidden.
    qx::prompt::SetResponder([&](const qx::prompt::Question&) -> std::optional<qx::prompt::Answer> {
        progress.HideWindow();
        return qx::prompt::Answer{IDOK, {}};
    });
    qx::prompt::Message(nullptr, L"Go on?", L"Quorvex", MB_OK);
    qx::prompt::SetResponder({});
    EXPECT_FALSE(::IsWindowVisible(wnd));
}

TEST(SysProgress, OneStillToAppearStaysAwayWhileAQuestionWaits)
{
    ASSERT_EQ(FindOwnProgressWindow(), nullptr);
    SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee);
    progress.Show(TRUE);
    bool appeared = false;
    qx::prompt::SetResponder([&](const qx::prompt::Question&) -> std::optional<qx::prompt::Answer> {
        // The user takes longer to answer than the window's appearance delay.
        const ULONGLONG until = ::GetTickCount64() + 3 * SysProgress::kAppearDelay;
        while (::GetTickCount64() < until) {
            HWND wnd = FindOwnProgressWindow();
            appeared = appeared || (wnd && ::IsWindowVisible(wnd));
            ::Sleep(20);
        }
        return qx::prompt::Answer{IDOK, {}};
    });
    qx::prompt::Message(nullptr, L"Restore the previous copy?", L"Quorvex", MB_YESNO);
    qx::prompt::SetResponder({});
    EXPECT_FALSE(appeared);
    EXPECT_TRUE(::IsWindowVisible(progress.GetHwnd())) << "appears once answered";
}

// With the system's clock, a window wanted long enough appears by itself.
TEST(SysProgress, AppearsByTheSystemTimer)
{
    ASSERT_EQ(FindOwnProgressWindow(), nullptr);
    SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee);
    progress.Show(TRUE);
    HWND wnd = nullptr;
    const ULONGLONG deadline = ::GetTickCount64() + 20 * SysProgress::kAppearDelay;
    while (!(wnd = FindOwnProgressWindow()) && ::GetTickCount64() < deadline)
        ::Sleep(10);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(progress.GetHwnd(), wnd);   // made, and showing what was asked
    EXPECT_TRUE(::IsWindowVisible(wnd));
}

// In a language read right to left the window is mirrored, its lines and bar with it: the title
// and the lines begin at the right. Arabic, Hebrew, German, English.
TEST(SysProgress, IsMirroredInARightToLeftLanguageOnly)
{
    const struct {
        UINT resId;
        bool rightToLeft;
    } kLanguages[] = {{23513, true}, {23515, true}, {23501, false}, {kLangResEnglish, false}};
    for (const auto& c : kLanguages) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), c.resId));
        SysProgress progress(nullptr, L"Quorvex", SysProgress::styleMarquee);
        HWND wnd = progress.GetHwnd();
        ASSERT_NE(wnd, nullptr);
        EXPECT_EQ((::GetWindowLongPtrW(wnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, c.rightToLeft) << c.resId;
        HWND line = ::GetWindow(wnd, GW_CHILD);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ((::GetWindowLongPtrW(line, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, c.rightToLeft) << c.resId;
    }
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
}

TEST(WaitCursor, NestedCursorsUnwind)
{
    EXPECT_EQ(0, CSWaitCursor::Depth());
    {
        CSWaitCursor outer;
        {
            CSWaitCursor inner;
            EXPECT_EQ(2, CSWaitCursor::Depth());
        }
        EXPECT_EQ(1, CSWaitCursor::Depth());
    }
    EXPECT_EQ(0, CSWaitCursor::Depth());
}

TEST(UserName, DriverFormOfUserNames)
{
    const struct
    {
        int option;
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {1, L"PC1\\Ann", L"PC1.Ann"},
        {1, L"  WORKGROUP/Bob ", L"WORKGROUP.Bob"},
        {1, L"Carol", L"Carol"},
        {0, L"PC1\\Ann", L"PC1\\Ann"},
        {1, L"", L""},
    };
    for (const auto& c : cases)
    {
        wchar_t out[256];
        EXPECT_EQ(static_cast<int>(wcslen(c.out)), ConvertUserName(out, 256, c.option, c.in)) << c.in;
        EXPECT_STREQ(c.out, out);
    }
    wchar_t small[4];
    EXPECT_EQ(3, ConvertUserName(small, 4, 1, L"DOMAIN\\Name"));   // cut to fit
    EXPECT_STREQ(L"DOM", small);
}

TEST(UserName, CurrentAccount)
{
    wchar_t name[65];
    ASSERT_TRUE(GetCurrentUser(name, 65, 0));
    EXPECT_NE(L'\0', name[0]);
    EXPECT_EQ(nullptr, wcschr(name, L'\\'));
    wchar_t full[260];
    if (GetCurrentUser(full, 260, 1) && wcschr(full, L'\\'))
    {
        EXPECT_STREQ(name, wcschr(full, L'\\') + 1);
    }
    wchar_t tiny[1];
    EXPECT_FALSE(GetCurrentUser(tiny, 1, 0));
    EXPECT_STREQ(L"", tiny);
}

TEST(Locale, MonthNamesAndDayHalves)
{
    wchar_t name[40];
    ASSERT_TRUE(GetMonthStr(1, name, 40));
    EXPECT_NE(L'\0', name[0]);
    ASSERT_TRUE(GetMonthStr(12, name, 40));
    EXPECT_FALSE(GetMonthStr(13, name, 40));
    EXPECT_STREQ(L"", name);
    EXPECT_FALSE(GetMonthStr(0, name, 40));
    wchar_t am[15], pm[15];
    ASSERT_TRUE(GetAMPMStr(am, pm, 15));
    EXPECT_NE(L'\0', am[0]);
    EXPECT_STRNE(am, pm);
}

// The words of the expiration lists follow the console's language, whatever the user's locale
// speaks (a user's locale that speaks the language keeps its own words and choices).
TEST(Locale, MonthNamesFollowTheLoadedLanguage)
{
    const struct {
        UINT resId;
        const wchar_t* march;
    } cases[] = {
        {23501, L"M\u00E4rz"}, {23502, L"mars"}, {23509, L"3\u6708"}, {23513, L"\u0645\u0627\u0631\u0633"},
        {kLangResEnglish, L"March"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), c.resId));
        wchar_t name[40];
        ASSERT_TRUE(GetMonthStr(3, name, 40)) << c.resId;
        EXPECT_STREQ(name, c.march) << c.resId;
    }
    wchar_t user[LOCALE_NAME_MAX_LENGTH] = {};
    ASSERT_GT(::GetUserDefaultLocaleName(user, LOCALE_NAME_MAX_LENGTH), 0);
    const LangInfo* own = FindLangByCode(std::wstring(user, 2).c_str());
    if (own != nullptr) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), own->resId));
        EXPECT_EQ(GetLangLocaleName(), nullptr) << "the user's own locale speaks " << own->resId;
        LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    }
}

TEST(LogFont, RecordRoundTripsAndDamagedValuesAreRefused)
{
    RegKey key(L"HKCU\\Software\\Tavelor", L"QXH64FontTest", RegKey::modeWrite);
    ASSERT_TRUE(key.IsReady());
    LOGFONTW* font = RegNewLogFont();
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(0, font->lfHeight);
    font->lfHeight = -13;
    wcscpy(font->lfFaceName, L"Tahoma");
    ASSERT_TRUE(RegWriteLogFont(key, L"Font", font));
    LOGFONTW back{};
    ASSERT_TRUE(RegReadLogFont(key, L"Font", &back));
    EXPECT_EQ(-13, back.lfHeight);
    EXPECT_STREQ(L"Tahoma", back.lfFaceName);

    LOGFONTW unterminated{};
    wmemset(unterminated.lfFaceName, L'x', LF_FACESIZE);
    key.PutBin(L"Font", &unterminated, sizeof unterminated);
    ASSERT_TRUE(RegReadLogFont(key, L"Font", &back));
    EXPECT_EQ(static_cast<size_t>(LF_FACESIZE - 1), wcslen(back.lfFaceName));
    key.PutBin(L"Font", &unterminated, sizeof unterminated - 2);   // not a font record
    back.lfHeight = 5;
    EXPECT_FALSE(RegReadLogFont(key, L"Font", &back));
    EXPECT_EQ(5, back.lfHeight);

    RegDelLogFont(font);
    EXPECT_EQ(nullptr, font);
    RegDelLogFont(font);   // a cleared pointer stays cleared
    RegKey(L"HKCU\\Software\\Tavelor", RegKey::modeWrite).DelSubKey(L"QXH64FontTest");
}

TEST(Monitor, UnlockButtonChoiceIsKeptForTheMonitor)
{
    ASSERT_TRUE(TarnwickMon_UpdateOptions(1));
    EXPECT_EQ(1u, RegKey(kMonitorOptionsKey).GetDWORD(kMonitorNoUnlockValue, 7));
    ASSERT_TRUE(TarnwickMon_UpdateOptions(0));
    EXPECT_EQ(0u, RegKey(kMonitorOptionsKey).GetDWORD(kMonitorNoUnlockValue, 7));
}

} // namespace
