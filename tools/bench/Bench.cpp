// The speed bench: first the console's start-up against a bare window's, then configurations
// of 2,000, 20,000 and 100,000 items made in a temporary folder, each step timed on them, and
// each step given as a ratio to the step it is measured against, in the same run (absolute
// times depend on how busy the machine is). The last lines say how the time per item grew from
// the smallest configuration to the largest.
//   qxbench.exe [startup] [items...]   ("startup" alone: the start-up step only)
#include "platform/core/TreeFile.h"
#include "platform/core/XmlTree.h"
#include "tools/bench/Configuration.h"
#include "tools/bench/DocumentSteps.h"
#include "tools/bench/SettingsSteps.h"
#include "tools/bench/StartupSteps.h"
#include "tools/bench/Steps.h"

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

using namespace qxbench;

namespace {

using StepFn = double (*)(const Case&);

// One row of the table per step; `against` names an earlier step of the table, or is null.
// The document steps run in this order: the save and the compile work on what the load read;
// the settings import reads the file that the export wrote.
struct Step {
    const char* name;
    StepFn run;
    const char* against;
};

const Step kSteps[] = {
    {"bare MSXML 6 parse", BareParse, nullptr},
    {"bare MSXML 6 save", BareSave, nullptr},
    {"tree file load", LoadTreeFile, "bare MSXML 6 parse"},
    {"tree file save", SaveTreeFile, "bare MSXML 6 save"},
    {"document load", LoadDocument, "bare MSXML 6 parse"},
    {"document save", SaveDocument, "bare MSXML 6 save"},
    {"image compile", CompileImage, "document load"},
    {"settings export", ExportSettings, nullptr},
    {"settings import", ImportSettings, nullptr},
};

// A step that takes longer than this is run once: the machine's other work matters less there.
constexpr double kRepeatBelow = 1.0;  // s
constexpr int kRuns = 3;

// The best of a few runs: what the machine's other work added is least there.
double Best(StepFn fn, const Case& c) {
    double best = fn(c);
    for (int i = 1; i < kRuns && best >= 0 && best < kRepeatBelow; ++i) {
        const double s = fn(c);
        if (s < 0)
            return -1;
        best = std::min(best, s);
    }
    return best;
}

// The start-up rows: the bare window, then the console with its ratio to it.
bool PrintStartup() {
    const StartupFigures figures = MeasureStartup();
    if (!figures.failure.empty()) {
        std::printf("%-20s %9s %12s  %s\n", "start-up", "-", "failed", figures.failure.c_str());
        return false;
    }
    std::printf("%-20s %9s %12.1f\n", "bare window", "-", figures.bareWindow * 1000);
    std::printf("%-20s %9s %12.1f %12s %10.2f x bare window\n", "start-up", "-", figures.console * 1000, "",
                figures.console / figures.bareWindow);
    std::printf("  start-up: QXA64.exe until its main window is shown and idle, best of %d starts taking turns\n"
                "  with the bare window's, after an untimed start of each%s. The master-password question\n"
                "  of every start (%d asked) was answered by the bench: the %.1f ms it waited are not counted.\n",
                figures.starts,
                figures.firstStart ? " (the console's first: it set the master password and made its files)" : "",
                figures.questions, figures.answerWait * 1000);
    return true;
}

std::wstring TempFolder() {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"qxbench-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Each line as soon as it is measured: a large run takes a while.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::vector<int> sizes;
    bool startupOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"startup") == 0)
            startupOnly = true;
        else
            sizes.push_back(_wtoi(argv[i]));
    }
    if (!sizes.empty())
        startupOnly = false;
    else if (!startupOnly)
        sizes = {2000, 20000, 100000};

    std::printf("%-20s %9s %12s %12s %10s\n", "step", "items", "ms", "ms/1000", "ratio");
    // Before the console of the other steps is up in this process: a real console that found
    // its window would bring it forward and end.
    int status = PrintStartup() ? 0 : 1;
    if (startupOnly) {
        ::CoUninitialize();
        return status;
    }
    if (!StartConsole()) {
        std::printf("the console did not start\n");
        return 1;
    }

    const std::wstring folder = TempFolder();
    // Seconds per item of every step, by size.
    std::map<std::string, std::vector<double>> perItem;
    for (int items : sizes) {
        Case c;
        c.items = items;
        c.file = folder + L"\\Quorvex.QX";
        c.scratch = folder + L"\\scratch.QX";
        if (!WriteConsoleConfiguration(items, c.file)) {
            std::printf("cannot write the configuration of %d items\n", items);
            status = 1;
            break;
        }
        std::map<std::string, double> measured;
        for (const Step& step : kSteps) {
            const double seconds = Best(step.run, c);
            if (seconds < 0) {
                std::printf("%-20s %9d %12s\n", step.name, items, "failed");
                status = 1;
                continue;
            }
            measured[step.name] = seconds;
            perItem[step.name].push_back(seconds / items);
            std::printf("%-20s %9d %12.1f %12.2f", step.name, items, seconds * 1000, seconds * 1e6 / items);
            if (step.against && measured.count(step.against) && measured[step.against] > 0)
                std::printf(" %10.2f x %s", seconds / measured[step.against], step.against);
            std::printf("\n");
        }
        CleanUpSettings(c);
        ::DeleteFileW(c.file.c_str());
        ::DeleteFileW(c.scratch.c_str());
    }
    if (sizes.size() > 1) {
        std::printf("time per item, %d items against %d (1.00 is linear):\n", sizes.back(), sizes.front());
        for (const Step& step : kSteps) {
            const std::vector<double>& figures = perItem[step.name];
            if (figures.size() == sizes.size() && figures.front() > 0)
                std::printf("  %-20s %6.2f\n", step.name, figures.back() / figures.front());
        }
    }
    if (QuestionsAsked())
        std::printf("note: the console asked %zu question(s) during the run\n", QuestionsAsked());
    StopConsole();
    // What the console's saves left beside the files: their -prev copies and images.
    WIN32_FIND_DATAW found;
    const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(folder.c_str());
    ::CoUninitialize();
    return status;
}
