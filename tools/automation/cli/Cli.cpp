// Parses the tool's command line and carries out its verb with the automation library.
#include "tools/automation/cli/Cli.h"

#include "tools/automation/Automation.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cwctype>
#include <cwchar>
#include <map>
#include <ostream>
#include <set>

namespace qx::auto_::cli {

namespace {

constexpr DWORD kDefaultTimeoutMs = 10000;

// "123" or "0x7B"; nothing unless the whole text is a number.
std::optional<unsigned long long> ParseNumber(const std::wstring& text)
{
    if (text.empty() || text.front() == L'-' || text.front() == L'+') {
        return std::nullopt;
    }
    const bool hex = text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
    const wchar_t* digits = text.c_str() + (hex ? 2 : 0);
    if (!std::iswxdigit(*digits)) {
        return std::nullopt;
    }
    wchar_t* end = nullptr;
    errno = 0;
    unsigned long long value = std::wcstoull(digits, &end, hex ? 16 : 10);
    if (errno != 0 || *end != L'\0') {
        return std::nullopt;
    }
    return value;
}

// A wrong command line: the message goes to the error stream with the usage.
struct UsageError {
    std::wstring message;
};

// A verb's command line: its positional arguments and its options.
class Arguments {
public:
    // `valueOptions` take a value, `flags` do not. With `optionsFirst`, options end at the
    // first positional argument, so the rest (a program's own arguments) stays as it is.
    Arguments(const std::vector<std::wstring>& arguments, size_t first,
              const std::set<std::wstring>& valueOptions, const std::set<std::wstring>& flags,
              bool optionsFirst)
    {
        bool optionsEnded = false;
        for (size_t i = first; i < arguments.size(); ++i) {
            const std::wstring& argument = arguments[i];
            if (optionsEnded || argument.rfind(L"--", 0) != 0) {
                positional_.push_back(argument);
                optionsEnded = optionsEnded || optionsFirst;
            } else if (argument == L"--") {
                optionsEnded = true;
            } else if (flags.count(argument)) {
                options_[argument] = L"";
            } else if (valueOptions.count(argument)) {
                if (i + 1 >= arguments.size()) {
                    throw UsageError{argument + L" needs a value"};
                }
                options_[argument] = arguments[++i];
            } else {
                throw UsageError{L"unknown option " + argument};
            }
        }
    }

    void ExpectPositional(size_t least, size_t most) const
    {
        if (positional_.size() < least) {
            throw UsageError{L"missing argument"};
        }
        if (positional_.size() > most) {
            throw UsageError{L"unexpected argument " + positional_[most]};
        }
    }

    const std::vector<std::wstring>& Positional() const { return positional_; }
    bool Has(const std::wstring& option) const { return options_.count(option) != 0; }

    std::wstring Text(const std::wstring& option) const
    {
        auto found = options_.find(option);
        return found == options_.end() ? std::wstring() : found->second;
    }

    // The positional argument `index` as a 32-bit number (an id, a process id).
    DWORD NumberAt(size_t index, const std::wstring& what) const
    {
        return ToDword(ToNumber(positional_.at(index), what), what);
    }

    DWORD NumberOption(const std::wstring& option, DWORD fallback) const
    {
        return Has(option) ? ToDword(ToNumber(Text(option), option), option) : fallback;
    }

    static unsigned long long ToNumber(const std::wstring& text, const std::wstring& what)
    {
        std::optional<unsigned long long> value = ParseNumber(text);
        if (!value) {
            throw UsageError{what + L" is not a number: " + text};
        }
        return *value;
    }

    static DWORD ToDword(unsigned long long value, const std::wstring& what)
    {
        if (value > MAXDWORD) {
            throw UsageError{what + L" is too large"};
        }
        return static_cast<DWORD>(value);
    }

private:
    std::vector<std::wstring> positional_;
    std::map<std::wstring, std::wstring> options_;
};

struct Streams {
    std::wostream& out;
    std::wostream& err;
};

// The window a verb acts on: a handle of an existing window, or a failure.
HWND TargetWindow(const std::wstring& text, Streams& io)
{
    HWND window = reinterpret_cast<HWND>(
        static_cast<UINT_PTR>(Arguments::ToNumber(text, L"window handle")));
    if (!::IsWindow(window)) {
        io.err << L"no window " << text << L"\n";
        return nullptr;
    }
    return window;
}

int Fail(Streams& io, const std::wstring& message, int code = kFailed)
{
    io.err << message << L"\n";
    return code;
}

int Start(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--dir"}, {}, true);
    args.ExpectPositional(1, SIZE_MAX);
    // We exit at once, so nothing could relay the program's errors, and a handle of ours
    // that it kept would hold our caller's pipe open until the program ends.
    std::optional<Process> process = Process::Start(BuildCommandLine(args.Positional()),
                                                    args.Text(L"--dir"),
                                                    Process::ErrorOutput::Discarded);
    if (!process) {
        return Fail(io, L"cannot start " + args.Positional().front() + L" (error " +
                            std::to_wstring(::GetLastError()) + L")");
    }
    io.out << process->Id() << L"\n";
    return kDone;
}

int WaitExit(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--timeout"}, {}, false);
    args.ExpectPositional(1, 1);
    const DWORD processId = args.NumberAt(0, L"process id");
    const DWORD timeoutMs = args.NumberOption(L"--timeout", kDefaultTimeoutMs);
    std::optional<Process> process = Process::Open(processId);
    if (!process) {
        return Fail(io, L"no process " + args.Positional()[0]);
    }
    std::optional<DWORD> exitCode = process->WaitForEnd(timeoutMs);
    if (!exitCode) {
        return Fail(io, L"process " + args.Positional()[0] + L" still runs", kTimedOut);
    }
    io.out << *exitCode << L"\n";
    return kDone;
}

int WaitWindow(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--class", L"--title", L"--pid", L"--owner", L"--timeout"},
                   {L"--hidden"}, false);
    args.ExpectPositional(0, 0);
    if (!args.Has(L"--class") && !args.Has(L"--title") && !args.Has(L"--pid") && !args.Has(L"--owner")) {
        throw UsageError{L"wait-window needs --class, --title, --pid or --owner"};
    }
    WindowQuery query;
    query.className = args.Text(L"--class");
    query.title = args.Text(L"--title");
    query.processId = args.NumberOption(L"--pid", 0);
    if (args.Has(L"--owner")) {
        query.owner = TargetWindow(args.Text(L"--owner"), io);
        if (!query.owner) {
            return kFailed;
        }
    }
    query.visibleOnly = !args.Has(L"--hidden");
    const DWORD timeoutMs = args.NumberOption(L"--timeout", kDefaultTimeoutMs);
    HWND window = WaitForWindow(query, timeoutMs);
    if (!window) {
        return Fail(io, L"no such window appeared", kTimedOut);
    }
    io.out << FormatHandle(window) << L"\n";
    return kDone;
}

// Waits until the window is gone: the next step never begins while the window of the last one
// is still being taken down (or, with --hidden, has only been hidden).
int WaitGone(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--timeout"}, {L"--hidden"}, false);
    args.ExpectPositional(1, 1);
    HWND window = reinterpret_cast<HWND>(
        static_cast<UINT_PTR>(Arguments::ToNumber(args.Positional()[0], L"window handle")));
    const DWORD timeoutMs = args.NumberOption(L"--timeout", kDefaultTimeoutMs);
    return WaitForWindowGone(window, timeoutMs, args.Has(L"--hidden"))
               ? kDone
               : Fail(io, L"the window " + args.Positional()[0] + L" is still there", kTimedOut);
}

int List(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--pid"}, {}, false);
    args.ExpectPositional(0, 0);
    io.out << FormatWindowList(ListWindows(args.NumberOption(L"--pid", 0)));
    return kDone;
}

int Command(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {}, {L"--post"}, false);
    args.ExpectPositional(2, 2);
    const UINT id = args.NumberAt(1, L"command id");
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    if (args.Has(L"--post")) {
        return PostCommand(window, id) ? kDone : Fail(io, L"cannot post the command");
    }
    return SendCommand(window, id) ? kDone
                                   : Fail(io, L"the window did not finish the command in time",
                                          kTimedOut);
}

int Text(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--id"}, {}, false);
    args.ExpectPositional(1, 1);
    const std::optional<int> id =
        args.Has(L"--id") ? std::optional<int>(static_cast<int>(args.NumberOption(L"--id", 0)))
                          : std::nullopt;
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    if (id) {
        window = FindChild(window, *id);
        if (!window) {
            return Fail(io, L"no control " + args.Text(L"--id"));
        }
    }
    std::optional<std::wstring> text = GetText(window);
    if (!text) {
        return Fail(io, L"the window did not answer", kTimedOut);
    }
    io.out << *text << L"\n";
    return kDone;
}

int SetText(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {}, {}, false);
    args.ExpectPositional(3, 3);
    const int id = static_cast<int>(args.NumberAt(1, L"control id"));
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    return SetEditText(window, id, args.Positional()[2])
               ? kDone
               : Fail(io, L"cannot set the text of control " + args.Positional()[1]);
}

int Click(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {}, {}, false);
    args.ExpectPositional(2, 2);
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    const std::wstring& button = args.Positional()[1];
    std::optional<unsigned long long> id = ParseNumber(button);
    const bool pressed =
        id ? ClickButton(window, static_cast<int>(Arguments::ToDword(*id, L"button id")))
           : ClickButton(window, std::wstring_view(button));
    return pressed ? kDone : Fail(io, L"no enabled button " + button);
}

int Close(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {}, {}, false);
    args.ExpectPositional(1, 1);
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    return RequestClose(window) ? kDone : Fail(io, L"cannot post WM_CLOSE");
}

// A window message posted to the window or, with --child, to its control of that id (a toolbar,
// say): what a click or a key would make the window do without a mouse or a keyboard.
int Post(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {L"--child"}, {}, false);
    args.ExpectPositional(2, 4);
    const UINT message = args.NumberAt(1, L"message");
    const WPARAM wParam = args.Positional().size() > 2 ? args.NumberAt(2, L"wParam") : 0;
    const LPARAM lParam = args.Positional().size() > 3 ? args.NumberAt(3, L"lParam") : 0;
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    if (args.Has(L"--child")) {
        window = FindShownChild(window, static_cast<int>(args.NumberOption(L"--child", 0)));
        if (!window) {
            return Fail(io, L"no control " + args.Text(L"--child"));
        }
    }
    return ::PostMessageW(window, message, wParam, lParam) ? kDone : Fail(io, L"cannot post the message");
}

int Keys(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {}, {}, false);
    args.ExpectPositional(2, 64);
    std::vector<UINT> keys;
    for (size_t i = 1; i < args.Positional().size(); ++i) {
        keys.push_back(args.NumberAt(i, L"virtual key"));
    }
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    return PostKeys(window, keys) ? kDone : Fail(io, L"cannot post the keys");
}

int Menu(const std::vector<std::wstring>& arguments, Streams& io)
{
    Arguments args(arguments, 1, {}, {}, false);
    args.ExpectPositional(2, 2);
    const UINT position = args.NumberAt(1, L"menu position");
    HWND window = TargetWindow(args.Positional()[0], io);
    if (!window) {
        return kFailed;
    }
    return OpenMenuBarPopup(window, static_cast<int>(position)) ? kDone : Fail(io, L"cannot open the menu");
}

using VerbFn = int (*)(const std::vector<std::wstring>&, Streams&);

struct Verb {
    const wchar_t* name;
    VerbFn run;
    const wchar_t* usage;
};

constexpr Verb kVerbs[] = {
    {L"start", Start, L"start [--dir FOLDER] PROGRAM [ARGUMENTS...]  (prints the process id)"},
    {L"wait-exit", WaitExit, L"wait-exit PID [--timeout MS]  (prints the exit code)"},
    {L"wait-window", WaitWindow,
     L"wait-window [--class C] [--title T] [--pid P] [--owner HWND] [--timeout MS] [--hidden]"
     L"  (prints the handle)"},
    {L"wait-gone", WaitGone, L"wait-gone HWND [--timeout MS] [--hidden]  (waits until the window is gone)"},
    {L"list", List, L"list [--pid P]  (prints the top-level windows)"},
    {L"command", Command, L"command HWND ID [--post]  (sends or posts WM_COMMAND)"},
    {L"text", Text, L"text HWND [--id ID]  (prints the window's or its control's text)"},
    {L"set-text", SetText, L"set-text HWND ID TEXT"},
    {L"click", Click, L"click HWND ID|CAPTION"},
    {L"close", Close, L"close HWND"},
    {L"post", Post, L"post HWND MESSAGE [WPARAM [LPARAM]] [--child ID]  (posts a window message)"},
    {L"keys", Keys, L"keys HWND VK [VK...]  (posts key presses, e.g. 27 for Escape)"},
    {L"menu", Menu, L"menu HWND POSITION  (opens the menu bar's popup at POSITION, 0 the first)"},
};

void PrintUsage(std::wostream& stream)
{
    stream << L"usage: qxauto VERB [ARGUMENTS]\n";
    for (const Verb& verb : kVerbs) {
        stream << L"  qxauto " << verb.usage << L"\n";
    }
    stream << L"Numbers are decimal or 0x-hexadecimal; timeouts are in milliseconds ("
           << kDefaultTimeoutMs << L" if not given).\n"
           << L"Exit codes: 0 done, 1 failed, 2 timed out, 3 wrong command line.\n";
}

}  // namespace

int Run(const std::vector<std::wstring>& arguments, std::wostream& out, std::wostream& err)
{
    if (arguments.empty()) {
        PrintUsage(err);
        return kUsage;
    }
    if (arguments[0] == L"help" || arguments[0] == L"--help") {
        PrintUsage(out);
        return kDone;
    }
    const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                   [&](const Verb& v) { return arguments[0] == v.name; });
    if (verb == std::end(kVerbs)) {
        err << L"unknown verb " << arguments[0] << L"\n";
        PrintUsage(err);
        return kUsage;
    }
    Streams io{out, err};
    try {
        return verb->run(arguments, io);
    } catch (const UsageError& error) {
        err << L"qxauto " << verb->name << L": " << error.message << L"\n"
            << L"usage: qxauto " << verb->usage << L"\n";
        return kUsage;
    }
}

}  // namespace qx::auto_::cli
