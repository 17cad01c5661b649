// The speed bench: configurations of 2,000, 20,000 and 100,000 items made in a temporary
// folder, each step timed on them, and the steps that have a bare counterpart given as a ratio
// to it, measured in the same run (absolute times depend on how busy the machine is).
//   qxbench.exe [items...]
#include "platform/core/TreeFile.h"
#include "platform/core/XmlTree.h"
#include "tools/bench/Configuration.h"
#include "tools/bench/Steps.h"

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

using namespace qxbench;

namespace {

using StepFn = double (*)(const Case&);

// One row of the table per step; `bare` names the step it is measured against, or is null.
struct Step {
    const char* name;
    StepFn run;
    StepFn bare;
};

const Step kSteps[] = {
    {"tree file save", SaveTreeFile, BareSave},
    {"tree file load", LoadTreeFile, BareParse},
    {"bare MSXML 6 parse", BareParse, nullptr},
    {"bare MSXML 6 save", BareSave, nullptr},
};

constexpr int kRuns = 3;

// The best of a few runs: what the machine's other work added is least there.
double Best(StepFn fn, const Case& c) {
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const double s = fn(c);
        if (s < 0)
            return -1;
        best = std::min(best, s);
    }
    return best;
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
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(_wtoi(argv[i]));
    if (sizes.empty())
        sizes = {2000, 20000, 100000};

    const std::wstring folder = TempFolder();
    std::printf("%-22s %9s %12s %12s %10s\n", "step", "items", "ms", "ms/1000", "x bare");
    int status = 0;
    for (int items : sizes) {
        Case c;
        c.items = items;
        c.file = folder + L"\\Quorvex.QX";
        c.scratch = folder + L"\\scratch.QX";
        XmlTree tree;
        BuildConfiguration(tree, items);
        if (!WriteTreeToFile(&tree, c.file.c_str(), 2)) {
            std::printf("cannot write the configuration of %d items\n", items);
            return 1;
        }
        for (const Step& step : kSteps) {
            const double seconds = Best(step.run, c);
            if (seconds < 0) {
                std::printf("%-22s %9d %12s\n", step.name, items, "failed");
                status = 1;
                continue;
            }
            std::printf("%-22s %9d %12.1f %12.2f", step.name, items, seconds * 1000, seconds * 1e6 / items);
            if (step.bare) {
                const double bare = Best(step.bare, c);
                if (bare > 0)
                    std::printf(" %10.2f", seconds / bare);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
        ::DeleteFileW(c.file.c_str());
        ::DeleteFileW(c.scratch.c_str());
    }
    ::RemoveDirectoryW(folder.c_str());
    ::CoUninitialize();
    return status;
}
