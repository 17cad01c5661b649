// ./qx bench-compile: builds configurations of 2,000 and 20,000 folders and files (nested, some with
// passwords, many with levels for one of 50 users), and times, in one run each, saving the
// protection file, loading it into the views, and compiling the protection image, next to a
// bare MSXML 6 parse of the same file.
#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/FileEnum.h"
#include "platform/util/Lang.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"

#include <msxml2.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const CLSID kClsidDomDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};

using Clock = std::chrono::steady_clock;

template <class Body> double Seconds(Body body)
{
    const auto start = Clock::now();
    body();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // The compile the save posts is timed on its own below.
        if (msg.message == WM_COMMAND && LOWORD(msg.wParam) == 34102)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The bare parse: what reading the file costs before the console does anything with it.
double ParseSeconds(const std::wstring& path)
{
    IXMLDOMDocument* doc = nullptr;
    if (FAILED(::CoCreateInstance(kClsidDomDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                  reinterpret_cast<void**>(&doc))))
        return -1;
    doc->put_async(VARIANT_FALSE);
    VARIANT source;
    ::VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = ::SysAllocString(path.c_str());
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const double seconds = Seconds([&] { doc->load(source, &loaded); });
    ::VariantClear(&source);
    doc->Release();
    return loaded == VARIANT_TRUE ? seconds : -1;
}

// folders x files in each, under 20 top folders; every 97th folder has a password, every
// 7th item a level for one of the users.
void BuildConfiguration(CTreeCtrl& tree, int items, int users)
{
    const int top = 20;
    const int perTop = items / top;
    int serial = 0;
    for (int t = 0; t < top; ++t)
    {
        const std::wstring topPath = L"C:\\Bench\\Area" + std::to_wstring(t);
        for (int i = 0; i < perTop; ++i, ++serial)
        {
            const bool folder = i % 5 == 0;
            const std::wstring path = topPath + L"\\Group" + std::to_wstring(i / 50) +
                                      (folder ? L"\\Folder" : L"\\File") + std::to_wstring(i) + (folder ? L"" : L".txt");
            const HTREEITEM item = InsertPathIntoTree(tree, path.c_str(), nullptr, folder ? TRUE : FALSE);
            if (item == nullptr)
                continue;
            FolderItemData& record = *GetTreeItemRecord(tree, item);
            if (serial % 7 == 0)
                record.SetLevels(static_cast<WORD>(1 + serial % users), 2, serial % 2 ? 3 : 0);
            if (serial % 11 == 0)
                record.SetLevels(0, 0, 1);
            if (folder && serial % 97 == 0)
            {
                record.passwords = std::make_unique<FolderPasswordList>();
                record.passwords->SetEntry(0, L"bench", serial % 2 ? 1 : 3);
            }
        }
    }
}

struct Figures
{
    double save = 0, parse = 0, load = 0, compile = 0;
    LONGLONG bytes = 0;
};

Figures Measure(int items, int users, const std::wstring& folder)
{
    Figures figures;
    CAdminApp* app = GetAdminApp();
    app->OnFileNew();
    CMainFrame* frame = g_pMainFrame;
    CComboBox* combo = frame->GetUserCombo();
    for (int u = 1; u <= users; ++u)
    {
        const std::wstring name = L"OFFICE\\user" + std::to_wstring(u);
        const int row = combo->AddString(name.c_str());
        combo->SetItemDataPtr(row, new UserListEntry(static_cast<WORD>(row), name.c_str()));
    }
    const double build = Seconds([&] { BuildConfiguration(g_pViewFolders->GetTreeCtrl(), items, users); });
    std::printf("%8d items placed in the tree in %.3f s\n", items, build);

    const std::wstring path = folder + L"\\Quorvex" + std::to_wstring(items) + L".QX";
    CAdminDoc* doc = g_pDocument;
    figures.save = Seconds([&] { doc->OnSaveDocument(path.c_str()); });
    Pump();
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        figures.bytes = (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    figures.parse = ParseSeconds(path);
    figures.load = Seconds([&] { doc->ReadFile(path.c_str()); });
    Pump();
    figures.compile = Seconds([&] { frame->CompileProtectionImage(); });
    Pump();
    return figures;
}

} // namespace

CAdminApp theApp;

int wmain(int argc, wchar_t** argv)
{
    // Each line as soon as it is measured: a large run takes a while.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    RunMonitor(nullptr);
    // Any question the console would ask is answered, so nothing waits for a window.
    size_t questions = 0;
    qx::prompt::SetResponder([&](const qx::prompt::Question&) {
        ++questions;
        return std::optional<qx::prompt::Answer>(qx::prompt::Answer{IDOK, {}});
    });
    theApp.SetRegistryKey(L"Tavelor Bench");
    qx::core::CreateKeyBlock(&theApp.masterPW.kpwd);
    SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
    theApp.AddConsoleDocTemplate();

    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"qxbench" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(folder.c_str(), nullptr);

    const int users = 50;
    std::printf("%8s %10s %9s %9s %9s %9s %12s %15s\n", "items", "file KB", "parse s", "save s", "load s",
                "compile s", "load/parse", "compile/load");
    // The sizes to measure: the arguments, else 2,000 and 20,000 items.
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(_wtoi(argv[i]));
    if (sizes.empty())
        sizes = {2000, 20000};
    std::vector<double> perItem;
    for (int items : sizes)
    {
        const Figures f = Measure(items, users, folder);
        std::printf("%8d %10lld %9.3f %9.3f %9.3f %9.3f %12.2f %15.2f\n", items, f.bytes / 1024, f.parse, f.save,
                    f.load, f.compile, f.load / f.parse, f.compile / f.load);
        perItem.push_back(f.compile / items);
    }
    if (perItem.size() > 1)
        std::printf("compile time per item, last size against first: %.2f (1.00 is linear)\n",
                    perItem.back() / perItem.front());
    if (questions)
        std::printf("note: the console asked %zu question(s) during the run\n", questions);

    if (g_pMainFrame)
        g_pMainFrame->DestroyWindow();
    Pump();
    DeleteAllInFolder(folder.c_str());
    ::RemoveDirectoryW(folder.c_str());
    return 0;
}
