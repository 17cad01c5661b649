#include "tools/bench/DocumentSteps.h"

#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/core/Options.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tools/bench/Configuration.h"
#include "tools/bench/Memory.h"
#include "views/folders/AdminViewFolders.h"

#include <chrono>
#include <cstdio>
#include <optional>

CAdminApp theApp;

namespace qxbench {

namespace {

size_t g_questions = 0;

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Body> double Timed(Body body) {
    const auto start = std::chrono::steady_clock::now();
    if (!body())
        return -1;
    return Seconds(start);
}

// Runs what the steps posted, except the compile every save posts: that is a step of its own.
void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_COMPILE)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

} // namespace

bool StartConsole() {
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    RunMonitor(nullptr);
    // Every question is answered, so nothing waits for a window that nobody sees.
    qx::prompt::SetResponder([](const qx::prompt::Question& question) {
        if (++g_questions <= 3)
            std::printf("the console asked: %ls\n", question.text.c_str());
        return std::optional<qx::prompt::Answer>(qx::prompt::Answer{IDOK, {}});
    });
    theApp.SetRegistryKey(L"Tavelor Bench");
    qx::core::CreateKeyBlock(&theApp.masterPW.kpwd);
    // The bench's folders are not on the disk: they are kept without asking, as an
    // administrator who configures folders ahead of their creation would have it.
    theApp.uiOptions.SetAll(theApp.uiOptions.GetAll() | kAppOptKeepMissing);
    SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
    // As the console's start-up does before its first document, so what the progress window
    // keeps for the process is there before any step is measured.
    theApp.ShowProgressWindow();
    theApp.HideProgressWindow();
    theApp.AddConsoleDocTemplate();
    theApp.OnFileNew();
    Pump();
    return g_pMainFrame != nullptr && g_pDocument != nullptr && GetFolderViewPart() != nullptr;
}

void StopConsole() {
    if (g_pMainFrame)
        g_pMainFrame->DestroyWindow();
    Pump();
}

size_t QuestionsAsked() {
    return g_questions;
}

bool WriteConsoleConfiguration(int items, const std::wstring& path, Density density) {
    QXTree tree;
    BuildConfiguration(tree, items, density);
    theApp.OnFileNew();
    Pump();
    CMainFrame* frame = g_pMainFrame;
    FolderViewPart* folders = GetFolderViewPart();
    if (frame == nullptr || folders == nullptr)
        return false;
    frame->ReadUserListSection(&tree);
    folders->LoadFromTree(&tree);
    const BOOL saved = g_pDocument->OnSaveDocument(path.c_str());
    Pump();
    return saved != FALSE;
}

double LoadDocument(const Case& c) {
    theApp.OnFileNew();
    Pump();
    const double seconds = Timed([&] { return g_pDocument->ReadFile(c.file.c_str()) != FALSE; });
    Pump();
    return seconds;
}

double ReloadDocument(const Case& c) {
    const double seconds = Timed([&] { return g_pDocument->ReadFile(c.file.c_str()) != FALSE; });
    Pump();
    return seconds;
}

size_t ReloadPeakMemory(const Case& c) {
    theApp.OnFileNew();
    Pump();
    const size_t empty = WorkingSet();
    if (!g_pDocument->ReadFile(c.file.c_str()))
        return 0;
    Pump();
    PeakWorkingSet peak;
    if (!g_pDocument->ReadFile(c.file.c_str()))
        return 0;
    const size_t highest = peak.Stop();
    Pump();
    return highest > empty ? highest - empty : 0;
}

double SaveDocument(const Case& c) {
    const double seconds = Timed([&] { return g_pDocument->OnSaveDocument(c.scratch.c_str()) != FALSE; });
    Pump();
    return seconds;
}

// The image of the form that fits it, read (not timed) after the other document steps.
double CompileImage(const Case& c) {
    theApp.OnFileNew();
    Pump();
    if (!g_pDocument->ReadFile(c.imageFile.c_str()))
        return -1;
    Pump();
    // The compile builds the image of the file in use.
    theApp.SetCurrentPath(c.imageFile.c_str());
    const double seconds = Timed([&] { return g_pMainFrame->CompileProtectionImage() != FALSE; });
    Pump();
    return seconds;
}

} // namespace qxbench
