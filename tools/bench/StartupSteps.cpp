#include "tools/bench/StartupSteps.h"

#include "tools/automation/Automation.h"
#include "tools/automation/ConsoleWindows.h"
#include "tools/bench/barewindow/BareWindow.h"

#include <windows.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qxbench {

namespace {

namespace auto_ = qx::auto_;
using Clock = std::chrono::steady_clock;

constexpr wchar_t kConsoleProgram[] = L"QXA64.exe";
// The console's password question: a dialog with this edit box.
constexpr int kPasswordEdit = 100;
// The master password of the bench's prefix: set by the console's first start there, asked
// for at every start after it.
constexpr wchar_t kMasterPassword[] = L"qxbench";
// The console's question at the end, on the protection after the exit.
constexpr wchar_t kExitAnswer[] = L"No";

constexpr DWORD kStartTimeoutMs = 60000;
constexpr DWORD kEndTimeoutMs = 30000;
constexpr int kRounds = 7;

struct Program {
    std::wstring path;
    std::vector<std::wstring> arguments;
    const wchar_t* mainClass;
    const wchar_t* busyClass;  // while a window of this class is there, start-up goes on; or null
    bool (*shownReady)(HWND main);  // the main window shows the end of the start; or null
};

struct StartResult {
    double seconds = -1;    // from the start to shown and idle, the waits for answers left out
    double answerWait = 0;  // s
    int questions = 0;
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::wstring BenchFolder() {
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring folder = module;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// A program started by the bench; one that is still running when this goes is ended, so a
// failed or timed-out start leaves nothing behind.
class Started {
public:
    Started(const Program& program, std::string& failure) {
        const std::wstring folder = program.path.substr(0, program.path.find_last_of(L'\\'));
        std::vector<std::wstring> command{program.path};
        command.insert(command.end(), program.arguments.begin(), program.arguments.end());
        process_ = auto_::Process::Start(auto_::BuildCommandLine(command), folder);
        if (!process_) {
            const DWORD error = ::GetLastError();
            failure = "cannot start " + auto_::ToUtf8(program.path) + " (error " + std::to_string(error) + ")";
            return;
        }
        // For WaitForInputIdle, which the automation helper's process object does not offer.
        handle_ = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process_->Id());
    }
    ~Started() {
        if (process_ && process_->IsRunning())
            process_->Terminate();
        if (handle_)
            ::CloseHandle(handle_);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    explicit operator bool() const { return process_.has_value(); }
    auto_::Process& Process() { return *process_; }
    DWORD Id() const { return process_->Id(); }
    HANDLE Handle() const { return handle_; }

private:
    std::optional<auto_::Process> process_;
    HANDLE handle_ = nullptr;
};

DWORD Remaining(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<DWORD>(left) : 0;
}

// Answers a visible dialog of the process when it is the password question; returns false for
// any other dialog, whose text then goes into failure.
bool AnswerDialog(HWND dialog, std::string& failure) {
    if (auto_::FindChild(dialog, kPasswordEdit)) {
        if (auto_::SetEditText(dialog, kPasswordEdit, kMasterPassword) && auto_::ClickButton(dialog, IDOK))
            return true;
        failure = "the password question could not be answered";
        return false;
    }
    const std::optional<std::wstring> text = auto_::GetMessageBoxText(dialog);
    failure = "the start asked what the bench does not answer: \"" +
              auto_::ToUtf8(text ? *text : auto_::GetText(dialog).value_or(L"")) + "\"";
    return false;
}

// The program's main window once it is shown, its start-up over and the program idle; nullptr
// while it is not there yet.
HWND ReadyMainWindow(const Program& program, const Started& started, Clock::time_point deadline) {
    const std::vector<HWND> windows = auto_::FindWindows({.className = program.mainClass, .processId = started.Id()});
    if (windows.empty())
        return nullptr;
    if (program.shownReady && !program.shownReady(windows.front()))
        return nullptr;
    if (program.busyClass &&
        !auto_::FindWindows({.className = program.busyClass, .processId = started.Id(), .visibleOnly = false}).empty())
        return nullptr;
    // Idle: waiting for input (WaitForInputIdle) with its queue worked through. Under Wine the
    // wait can end while the program still has messages posted to itself, but a window is
    // painted only when no posted message waits for its thread: the area made invalid here is
    // valid again once the program has handled them.
    HWND main = windows.front();
    if (started.Handle())
        ::WaitForInputIdle(started.Handle(), Remaining(deadline));
    ::InvalidateRect(main, nullptr, FALSE);
    while (::GetUpdateRect(main, nullptr, FALSE)) {
        if (Clock::now() >= deadline || !::IsWindow(main))
            return nullptr;
        ::Sleep(1);
    }
    return main;
}

// Asks the main window to close, answers the question on the way out, and waits for the end.
bool Close(Started& started, HWND main, std::string& failure) {
    auto_::RequestClose(main);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kEndTimeoutMs);
    std::set<HWND> answered;
    while (Clock::now() < deadline) {
        if (started.Process().WaitForEnd(10))
            return true;
        for (HWND box : auto_::FindWindows({.className = auto_::kDialogClass, .processId = started.Id()})) {
            if (answered.count(box) || !auto_::GetMessageBoxText(box))
                continue;
            if (auto_::ClickButton(box, kExitAnswer) || auto_::ClickButton(box, IDOK))
                answered.insert(box);
        }
    }
    failure = "the program did not end after its window was closed";
    return false;
}

// One start of the program, timed from before CreateProcess until it is shown and idle.
std::optional<StartResult> TimeStart(const Program& program, std::string& failure) {
    const Clock::time_point start = Clock::now();
    Started started(program, failure);
    if (!started)
        return std::nullopt;
    const Clock::time_point deadline = start + std::chrono::milliseconds(kStartTimeoutMs);
    StartResult result;
    std::set<HWND> answered;
    HWND main = nullptr;
    while (!main) {
        if (Clock::now() >= deadline) {
            failure = "the main window of " + auto_::ToUtf8(program.path) + " did not come within " +
                      std::to_string(kStartTimeoutMs / 1000) + " s";
            return std::nullopt;
        }
        if (!started.Process().IsRunning()) {
            failure = auto_::ToUtf8(program.path) + " ended before its main window came (exit code " +
                      std::to_string(started.Process().WaitForEnd(0).value_or(0)) + ")";
            return std::nullopt;
        }
        for (HWND dialog : auto_::FindWindows({.className = auto_::kDialogClass, .processId = started.Id()})) {
            if (answered.count(dialog))
                continue;
            const Clock::time_point seen = Clock::now();
            if (!AnswerDialog(dialog, failure))
                return std::nullopt;
            // A person's time: it belongs to the answer, not to the start.
            result.answerWait += Since(seen);
            ++result.questions;
            answered.insert(dialog);
        }
        main = ReadyMainWindow(program, started, deadline);
        if (!main)
            ::Sleep(1);
    }
    result.seconds = Since(start) - result.answerWait;
    if (!Close(started, main, failure))
        return std::nullopt;
    return result;
}

// True when a console's main window is up already in this prefix: a new console would bring it
// forward and end at once.
bool ConsoleRuns() {
    return !auto_::FindWindows({.className = auto_::kConsoleMainClass, .visibleOnly = false}).empty();
}

} // namespace

StartupFigures MeasureStartup() {
    StartupFigures figures;
    if (ConsoleRuns()) {
        figures.failure = "a console runs already in the bench's prefix";
        return figures;
    }
    const std::wstring folder = BenchFolder();
    const Program bare{folder + L"\\" + kBareWindowProgram, {}, kBareWindowClass, nullptr, nullptr};
    const Program bareDerive{folder + L"\\" + kBareWindowProgram, {kBareWindowDerive}, kBareWindowClass, nullptr, nullptr};
    // The bare console windows end where the console's start ends, on the locked folders shown: the
    // main window shown and painted on the way is not the end yet.
    const Program windows{folder + L"\\" + kBareWindowProgram, {kBareWindowConsoleWindows}, kConsoleWindowsClass,
                          nullptr, auto_::ShowsLockedFolders};
    const Program windowsDerive{folder + L"\\" + kBareWindowProgram, {kBareWindowConsoleWindows, kBareWindowDerive},
                                kConsoleWindowsClass, nullptr, auto_::ShowsLockedFolders};
    const Program console{folder + L"\\" + kConsoleProgram, {}, auto_::kConsoleMainClass, auto_::kConsoleProgressClass,
                          auto_::ShowsLockedFolders};

    // The untimed starts: the disk cache and Wine's loaded libraries are the same for every
    // timed start after them, and the console's first start in a fresh prefix sets its master
    // password and makes its protection file there (it asks for the password twice then).
    std::optional<StartResult> first = TimeStart(bare, figures.failure);
    for (const Program* program : {&bareDerive, &windows, &windowsDerive, &console})
        if (first)
            first = TimeStart(*program, figures.failure);
    if (!first)
        return figures;
    figures.firstStart = first->questions > 1;

    std::vector<double> bareTimes, deriveTimes, derivations, windowsTimes, windowsDeriveTimes, consoleTimes, ratios,
        ratiosLess, windowsRatios, windowsRatiosDerive, consoleWindowsRatios, consoleWindowsRatiosLess;
    for (int run = 0; run < kRounds; ++run) {
        const std::optional<StartResult> bareStart = TimeStart(bare, figures.failure);
        const std::optional<StartResult> deriveStart = bareStart ? TimeStart(bareDerive, figures.failure) : std::nullopt;
        const std::optional<StartResult> windowsStart = deriveStart ? TimeStart(windows, figures.failure) : std::nullopt;
        const std::optional<StartResult> windowsDeriveStart =
            windowsStart ? TimeStart(windowsDerive, figures.failure) : std::nullopt;
        const std::optional<StartResult> consoleStart =
            windowsDeriveStart ? TimeStart(console, figures.failure) : std::nullopt;
        if (!consoleStart)
            return figures;
        const double derivation = deriveStart->seconds - bareStart->seconds;
        const double consoleLess = consoleStart->seconds - derivation;
        bareTimes.push_back(bareStart->seconds);
        deriveTimes.push_back(deriveStart->seconds);
        derivations.push_back(derivation);
        windowsTimes.push_back(windowsStart->seconds);
        windowsDeriveTimes.push_back(windowsDeriveStart->seconds);
        consoleTimes.push_back(consoleStart->seconds);
        ratios.push_back(consoleStart->seconds / bareStart->seconds);
        ratiosLess.push_back(consoleLess / bareStart->seconds);
        windowsRatios.push_back(windowsStart->seconds / bareStart->seconds);
        windowsRatiosDerive.push_back(windowsDeriveStart->seconds / deriveStart->seconds);
        consoleWindowsRatios.push_back(consoleStart->seconds / windowsDeriveStart->seconds);
        consoleWindowsRatiosLess.push_back(consoleLess / windowsStart->seconds);
        figures.questions = consoleStart->questions;
        ++figures.rounds;
    }
    figures.bareWindow = SpreadOf(bareTimes);
    figures.bareDerive = SpreadOf(deriveTimes);
    figures.derivation = SpreadOf(derivations);
    figures.consoleWindows = SpreadOf(windowsTimes);
    figures.consoleWindowsDerive = SpreadOf(windowsDeriveTimes);
    figures.console = SpreadOf(consoleTimes);
    figures.ratio = SpreadOf(ratios);
    figures.ratioLessDerivation = SpreadOf(ratiosLess);
    figures.windowsRatio = SpreadOf(windowsRatios);
    figures.windowsRatioDerive = SpreadOf(windowsRatiosDerive);
    figures.consoleWindowsRatio = SpreadOf(consoleWindowsRatios);
    figures.consoleWindowsRatioLessDerivation = SpreadOf(consoleWindowsRatiosLess);
    return figures;
}

} // namespace qxbench
