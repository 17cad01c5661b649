// The legacy-archive bench: archives of 2,000 and 20,000 rows of one kind (folders side by side,
// filters, trusted programs) read and placed into the console in this process, each time next
// to the reading alone of the same archive (the archive's own size). The last lines say how the
// time per row grew from the smallest archive to the largest.
//   qxbench_legacy.exe [rows...]
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/legacy/LegacyArchive.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/MemFile.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tools/legacybench/LegacyArchives.h"
#include "views/filters/AdminViewFilters.h"
#include "views/folders/AdminViewFolders.h"
#include "views/options/AdminViewOptions.h"
#include "views/trusted/AdminViewTrusted.h"

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>

CAdminApp theApp;

namespace {

size_t g_questions = 0;

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool StartConsole()
{
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    RunMonitor(nullptr);
    // The missing-folder dialog is answered "Keep All": the archive's folders are not on the disk.
    qx::prompt::SetResponder([](const qx::prompt::Question& question) {
        const bool missingFolder = question.kind == qx::prompt::Kind::Dialog && question.id == L"503";
        if (!missingFolder && ++g_questions <= 3)
            std::printf("the console asked: %ls\n", question.text.c_str());
        return std::optional<qx::prompt::Answer>(qx::prompt::Answer{missingFolder ? IDC_FIND_KEEP_ALL : IDOK, {}});
    });
    theApp.SetRegistryKey(L"Tavelor Bench");
    qx::core::CreateKeyBlock(&theApp.masterPW.kpwd);
    SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
    SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
    SetPaneViewClass(kPaneTrusted, RUNTIME_CLASS(CAdminViewTrusted));
    SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
    theApp.AddConsoleDocTemplate();
    theApp.OnFileNew();
    Pump();
    return g_pMainFrame != nullptr && g_pDocument != nullptr && GetFolderViewPart() != nullptr &&
           GetFilterViewPart() != nullptr && GetTrustedViewPart() != nullptr;
}

// Seconds the body took; negative when the archive was refused.
template <class Body> double Timed(const std::vector<BYTE>& bytes, Body body)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    const auto start = std::chrono::steady_clock::now();
    try {
        body(ar);
    } catch (CException* e) {
        e->Delete();
        return -1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Pump();
    return seconds;
}

double ReadOnly(const std::vector<BYTE>& bytes)
{
    return Timed(bytes, [](CArchive& ar) {
        LegacyArchive archive;
        ReadLegacyArchive(ar, archive);
    });
}

double ReadAndPlace(const std::vector<BYTE>& bytes)
{
    const double seconds = Timed(bytes, [](CArchive& ar) { g_pDocument->Serialize(ar); });
    // The next archive starts from a new configuration, as a restore does.
    theApp.OnFileNew();
    Pump();
    return seconds;
}

std::wstring TempFolder()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"qxbench-legacy-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

struct Kind {
    const char* name;
    std::vector<BYTE> (*archive)(int rows, const std::wstring& folder);
};

const Kind kKinds[] = {
    {"legacy folders", [](int rows, const std::wstring& folder) { return qxbench::LegacyFolderArchive(rows, folder); }},
    {"legacy filters", [](int rows, const std::wstring&) { return qxbench::LegacyFilterArchive(rows); }},
    {"legacy trusted", [](int rows, const std::wstring&) { return qxbench::LegacyTrustedArchive(rows); }},
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(_wtoi(argv[i]));
    if (sizes.empty())
        sizes = {2000, 20000};
    if (!StartConsole()) {
        std::printf("the console did not start\n");
        return 1;
    }
    const std::wstring folder = TempFolder();
    int status = 0;
    std::printf("%-16s %9s %12s %12s %12s %10s\n", "step", "rows", "read ms", "placed ms", "us/row", "ratio");
    std::map<std::string, std::vector<double>> perRow;
    for (int rows : sizes) {
        for (const Kind& kind : kKinds) {
            const std::vector<BYTE> bytes = kind.archive(rows, folder);
            const double read = ReadOnly(bytes);
            const double placed = ReadAndPlace(bytes);
            if (read < 0 || placed < 0) {
                std::printf("%-16s %9d %12s\n", kind.name, rows, "refused");
                status = 1;
                continue;
            }
            perRow[kind.name].push_back(placed / rows);
            std::printf("%-16s %9d %12.1f %12.1f %12.2f %10.1f x read\n", kind.name, rows, read * 1000, placed * 1000,
                        placed * 1e6 / rows, read > 0 ? placed / read : 0.0);
        }
    }
    if (sizes.size() > 1) {
        std::printf("time per row, %d rows against %d (1.00 is linear):\n", sizes.back(), sizes.front());
        for (const Kind& kind : kKinds) {
            const std::vector<double>& figures = perRow[kind.name];
            if (figures.size() == sizes.size() && figures.front() > 0)
                std::printf("  %-16s %6.2f\n", kind.name, figures.back() / figures.front());
        }
    }
    if (g_questions)
        std::printf("note: the console asked %zu question(s) besides the missing folders\n", g_questions);
    if (g_pMainFrame)
        g_pMainFrame->DestroyWindow();
    Pump();
    ::RemoveDirectoryW(folder.c_str());
    ::CoUninitialize();
    return status;
}
