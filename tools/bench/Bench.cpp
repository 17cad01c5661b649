// The speed bench: first the console's start-up against a bare window's, then configurations
// of 2,000, 20,000 and 100,000 items made in a temporary folder, each step run on them in
// rounds, and each step given as a ratio to the step it is measured against in the same round
// (absolute times depend on how busy the machine is). Every figure is the median of the rounds
// with the lowest and highest beside it. The last lines say how the time per item grew from
// one size to the next.
//   qxbench.exe [startup] [items...]   ("startup" alone: the start-up step only)
//   qxbench.exe ... rounds N            (N rounds of each step instead of 5)
//   qxbench.exe folders [items...]        (the folder view's steps on the whole tree open, with the
//                                       bytes parse and the bare control's rows beside them)
#include "platform/core/TreeFile.h"
#include "platform/core/XmlTree.h"
#include "tools/bench/Configuration.h"
#include "tools/bench/DocumentSteps.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FolderViewSteps.h"
#include "tools/bench/SettingsSteps.h"
#include "tools/bench/StartupSteps.h"
#include "tools/bench/Steps.h"
#include "tools/bench/TreeControlSteps.h"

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

// One row of the table per step; `against` names an earlier step of the table, or is null, and
// `alsoAgainst` a second one the row is measured against as well.
// The document steps run in this order: the reload and the save work on what the load read, the
// compile on the image's form of the configuration, which it reads first; the settings import
// reads the file that the export wrote, and each settings step comes right after the bare
// registry step it is measured against.
struct Step {
    const char* name;
    StepFn run;
    const char* against;
    const char* alsoAgainst = nullptr;
};

const Step kSteps[] = {
    {"bytes parse", BytesParse, nullptr},
    {"tree file load", LoadTreeFile, "bytes parse"},
    {"document load", LoadDocument, "bytes parse"},
    {"document reload", ReloadDocument, "bytes parse"},
    {"bare save", BareSave, nullptr},
    // What the console's save does beyond the bare one that is not its own work: the file
    // written beside the old one and put in its place, the old one kept.
    {"bare kept save", BareKeptSave, "bare save"},
    {"tree file save", SaveTreeFile, "bare save"},
    {"document save", SaveDocument, "bare save", "bare kept save"},
    {"image compile", CompileImage, nullptr},
    {"bare reg read", BareRegistryRead, nullptr},
    {"settings export", ExportSettings, "bare reg read"},
    {"bare reg write", BareRegistryWrite, nullptr},
    {"settings import", ImportSettings, "bare reg write"},
    // The folder view with its whole tree open, in the order an administrator takes them.
    {"folders expand", ExpandWholeTree, "bytes parse"},
    {"folders apply", ApplyExpanded, "bytes parse"},
    {"folders locked", SwitchToLocked, "bytes parse"},
    {"folders compact", CompactTree, "bytes parse"},
    {"folders F5", RefreshAll, "bytes parse"},
    {"bare tree fill", FillBareTree, "bytes parse"},
    {"bare tree clear", ClearBareTree, "bytes parse"},
};
constexpr size_t kStepCount = sizeof kSteps / sizeof kSteps[0];

// The rows of "qxbench folders": the folder view's own, what they are measured against, and the bare
// control's, which show what the control itself costs.
bool IsFolderViewRow(const Step& step) {
    return std::strncmp(step.name, "folders ", 8) == 0 || std::strncmp(step.name, "bare tree ", 10) == 0 ||
           step.run == BytesParse;
}

// Every step once per round, the rounds one after the other: a step and the step it is measured
// against always meet the same state of the machine.
// "rounds N" on the command line takes fewer or more, for a quick look at large sizes.
int g_rounds = 5;

bool PrintStartup() {
    const StartupFigures figures = MeasureStartup();
    if (!figures.failure.empty()) {
        std::printf("%-20s %s\n", "start-up", ("failed: " + figures.failure).c_str());
        return false;
    }
    std::printf("start-up, ms (median of %d rounds, lowest-highest):\n", figures.rounds);
    std::printf("  %-44s %s\n", "bare window, the console's imports", Format(figures.bareWindow, 1000, 1).c_str());
    std::printf("  %-44s %s\n", "the same, with the master-password derivation", Format(figures.bareDerive, 1000, 1).c_str());
    std::printf("  %-44s %s\n", "the derivation (the two above, per round)", Format(figures.derivation, 1000, 1).c_str());
    std::printf("  %-44s %s\n", "bare console windows, plain system calls", Format(figures.consoleWindows, 1000, 1).c_str());
    std::printf("  %-44s %s\n", "the same, with the derivation", Format(figures.consoleWindowsDerive, 1000, 1).c_str());
    std::printf("  %-44s %s\n", "console", Format(figures.console, 1000, 1).c_str());
    std::printf("  %-44s %s x\n", "console / bare window", Format(figures.ratio, 1, 2).c_str());
    std::printf("  %-44s %s x\n", "console less the derivation / bare window", Format(figures.ratioLessDerivation, 1, 2).c_str());
    std::printf("  %-44s %s x\n", "bare console windows / bare window", Format(figures.windowsRatio, 1, 2).c_str());
    std::printf("  %-44s %s x\n", "the same, both with the derivation", Format(figures.windowsRatioDerive, 1, 2).c_str());
    std::printf("  %-44s %s x\n", "console / bare console windows (both derive)", Format(figures.consoleWindowsRatio, 1, 2).c_str());
    std::printf("  %-44s %s x\n", "the same, both without the derivation",
                Format(figures.consoleWindowsRatioLessDerivation, 1, 2).c_str());
    std::printf("  from CreateProcess until the main window is shown and idle, after an untimed start of each%s.\n"
                "  The console's master-password question (%d per start) was answered by the bench; the time it\n"
                "  waited is not counted. The bare console windows: the bare window program making, with plain\n"
                "  system calls and in the console's order, what the console's start shows (its password question,\n"
                "  answered alike, then the main window with its menu bar, bars and panes, up to the locked folders\n"
                "  shown). The console without the derivation is the console less the round's derivation.\n",
                figures.firstStart ? " (the console's first set the master password and made its files)" : "",
                figures.questions);
    return true;
}

// The bench started again to measure one memory figure of a file; it ends with the figure in
// kilobytes as its exit code.
constexpr wchar_t kMemoryDom[] = L"memory-dom";
constexpr wchar_t kMemoryReload[] = L"memory-reload";
constexpr int kMemoryRounds = 3;

double MeasureInChild(const wchar_t* what, const std::wstring& file) {
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" " + what + L" \"" + file + L"\"";
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD kilobytes = 0;
    ::GetExitCodeProcess(process.hProcess, &kilobytes);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return kilobytes * 1024.0;
}

// The child's side: the figure of the file, in kilobytes.
int MeasureMemory(const wchar_t* what, const wchar_t* file) {
    Case c;
    c.file = file;
    size_t bytes = 0;
    if (std::wcscmp(what, kMemoryDom) == 0)
        bytes = BareDomMemory(c);
    else if (StartConsole())
        bytes = ReloadPeakMemory(c);
    return static_cast<int>(bytes / 1024);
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
    if (argc == 3 && (std::wcscmp(argv[1], kMemoryDom) == 0 || std::wcscmp(argv[1], kMemoryReload) == 0)) {
        const int kilobytes = MeasureMemory(argv[1], argv[2]);
        StopConsole();
        ::CoUninitialize();
        return kilobytes;
    }
    std::vector<int> sizes;
    bool startupOnly = false;
    bool foldersOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"startup") == 0)
            startupOnly = true;
        else if (std::wcscmp(argv[i], L"folders") == 0)
            foldersOnly = true;
        else if (std::wcscmp(argv[i], L"rounds") == 0 && i + 1 < argc)
            g_rounds = std::max(1, _wtoi(argv[++i]));
        else
            sizes.push_back(_wtoi(argv[i]));
    }
    if (!sizes.empty())
        startupOnly = false;
    else if (!startupOnly)
        sizes = {2000, 20000, 100000};

    // Before the console of the other steps is up in this process: a real console that found
    // its window would bring it forward and end.
    int status = foldersOnly || PrintStartup() ? 0 : 1;
    if (startupOnly) {
        ::CoUninitialize();
        return status;
    }
    if (!StartConsole()) {
        std::printf("the console did not start\n");
        return 1;
    }

    std::printf("\n%-16s %7s %24s %10s %24s\n", "step", "items", "ms", "us/item", "ratio");
    const std::wstring folder = TempFolder();
    // The median seconds per item of every step, by size.
    std::map<std::string, std::vector<double>> perItem;
    for (int items : sizes) {
        Case c;
        c.items = items;
        c.file = folder + L"\\Quorvex.QX";
        c.scratch = folder + L"\\scratch.QX";
        c.imageFile = folder + L"\\image.QX";
        if (!WriteConsoleConfiguration(items, c.file) ||
            !WriteConsoleConfiguration(items, c.imageFile, Density::FitsTheImage)) {
            std::printf("cannot write the configuration of %d items\n", items);
            status = 1;
            break;
        }
        std::vector<std::vector<double>> seconds(kStepCount);
        // The bytes parse of the bare control's rounds: the control's steps are measured against it.
        std::vector<double> bareAnchor;
        bool failed[kStepCount] = {};
        // Only the rows asked for run; the others count as not run, not as failed.
        bool skipped[kStepCount] = {};
        for (size_t i = 0; i < kStepCount; ++i)
            skipped[i] = foldersOnly && !IsFolderViewRow(kSteps[i]);
        // The console's steps in their rounds, then the bare control's in theirs: a hundred
        // thousand items of the control freed between two of the console's steps would leave the
        // heap otherwise than the console's own work does.
        for (const bool bare : {false, true}) {
            for (int round = 0; round < g_rounds; ++round) {
                for (size_t i = 0; i < kStepCount; ++i) {
                    const bool bareStep = kSteps[i].run == FillBareTree || kSteps[i].run == ClearBareTree;
                    if ((bareStep != bare && kSteps[i].run != BytesParse) || skipped[i])
                        continue;
                    const double s = failed[i] ? -1 : kSteps[i].run(c);
                    if (s < 0) {
                        failed[i] = true;
                        continue;
                    }
                    if (bareStep == bare)
                        seconds[i].push_back(s);
                    else
                        bareAnchor.push_back(s);
                }
            }
        }
        // The memory figures, each from a process of its own: in this one, what earlier steps
        // freed is reused and would hide what a step takes.
        std::vector<double> bareDom, reloadPeak;
        for (int round = 0; round < (foldersOnly ? 0 : kMemoryRounds); ++round) {
            bareDom.push_back(MeasureInChild(kMemoryDom, c.file));
            reloadPeak.push_back(MeasureInChild(kMemoryReload, c.file));
        }
        for (size_t i = 0; i < kStepCount; ++i) {
            const Step& step = kSteps[i];
            if (skipped[i])
                continue;
            if (failed[i] || seconds[i].empty()) {
                std::printf("%-16s %7d %24s\n", step.name, items, "failed");
                status = 1;
                continue;
            }
            const Spread time = SpreadOf(seconds[i]);
            perItem[step.name].push_back(time.median / items);
            std::printf("%-16s %7d %24s %10.2f", step.name, items, Format(time, 1000, 1).c_str(), time.median * 1e6 / items);
            const bool bareStep = step.run == FillBareTree || step.run == ClearBareTree;
            for (const char* name : {step.against, step.alsoAgainst}) {
                size_t anchor = kStepCount;
                for (size_t a = 0; name && a < kStepCount; ++a)
                    if (std::strcmp(kSteps[a].name, name) == 0)
                        anchor = a;
                const std::vector<double>& against = bareStep ? bareAnchor : seconds[anchor < kStepCount ? anchor : 0];
                if (anchor < kStepCount && !failed[anchor] && against.size() == seconds[i].size()) {
                    std::vector<double> ratios;
                    for (size_t r = 0; r < seconds[i].size(); ++r)
                        ratios.push_back(seconds[i][r] / against[r]);
                    std::printf(" %24s x %s", Format(SpreadOf(ratios), 1, 2).c_str(), name);
                }
            }
            std::printf("\n");
        }
        CleanUpSettings(c);
        if (!foldersOnly) {
            std::vector<double> ratios;
            for (size_t r = 0; r < bareDom.size(); ++r)
                ratios.push_back(bareDom[r] > 0 ? reloadPeak[r] / bareDom[r] : 0);
            std::printf("%-16s %7d %24s MB (the parsed document held)\n", "bare DOM", items,
                        Format(SpreadOf(bareDom), 1.0 / (1024 * 1024), 1).c_str());
            std::printf("%-16s %7d %24s MB %24s x bare DOM (peak over the console with an empty document)\n",
                        "reload peak", items, Format(SpreadOf(reloadPeak), 1.0 / (1024 * 1024), 1).c_str(),
                        Format(SpreadOf(ratios), 1, 2).c_str());
        }
        ::DeleteFileW(c.file.c_str());
        ::DeleteFileW(c.scratch.c_str());
        ::DeleteFileW(c.imageFile.c_str());
    }
    // Per-item growth from each size to the next: 1.00 is linear.
    for (size_t k = 1; k < sizes.size(); ++k) {
        std::printf("time per item, %d items against %d (1.00 is linear):\n", sizes[k], sizes[k - 1]);
        for (const Step& step : kSteps) {
            const std::vector<double>& figures = perItem[step.name];
            if (figures.size() == sizes.size() && figures[k - 1] > 0)
                std::printf("  %-20s %6.2f\n", step.name, figures[k] / figures[k - 1]);
        }
    }
    if (!ApplyLeftNothingPending())
        std::printf("note: after the last apply the title and the Apply button still showed a change pending\n");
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
