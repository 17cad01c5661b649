#include "tools/bench/FolderViewSteps.h"

#include "app/AdminApp.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CommandIds.h"
#include "res/resource.h"
#include "views/folders/AdminViewFolders.h"

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cwchar>

namespace qxbench {

namespace {

bool g_nothingPending = true;

// Everything the steps posted, the compile included, then the idle update of the title and bars.
void PumpWithCompile() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!AfxGetApp()->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    GetAdminApp()->PumpIdle();
}

template <class Body> double TimedStep(Body body) {
    const auto start = std::chrono::steady_clock::now();
    if (!body())
        return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seconds;
}

bool FrameCommand(UINT id) {
    if (g_pMainFrame == nullptr)
        return false;
    ::SendMessageW(g_pMainFrame->GetSafeHwnd(), WM_COMMAND, id, 0);
    PumpWithCompile();
    return true;
}

// The drive item that holds the configuration: the first child of the root named C:.
HTREEITEM ConfigurationDrive(CAdminViewFolders& view) {
    const FolderTreeMirror& mirror = view.GetTreeMirror();
    for (HTREEITEM child = mirror.FirstChild(view.GetRootItem()); child != nullptr; child = mirror.NextSibling(child))
        if (const FolderItemData* record = mirror.Record(child))
            if (::_wcsnicmp(record->GetName(), L"C:", 2) == 0)
                return child;
    return nullptr;
}

} // namespace

double ExpandWholeTree(const Case& c) {
    GetAdminApp()->OnFileNew();
    PumpWithCompile();
    if (!g_pDocument->ReadFile(c.imageFile.c_str()))
        return -1;
    GetAdminApp()->SetCurrentPath(c.imageFile.c_str());
    g_pDocument->SetPathName(c.imageFile.c_str(), FALSE);
    // A change pending, as after the administrator's work: the apply is to clear it.
    g_pDocument->SetModifiedFlag(TRUE);
    g_pMainFrame->ShowWindow(SW_SHOW);
    FrameCommand(ID_VIEW_FOLDERS);
    CAdminViewFolders* view = g_pViewFolders;
    if (view == nullptr)
        return -1;
    const HTREEITEM drive = ConfigurationDrive(*view);
    if (drive == nullptr)
        return -1;
    view->GetTreeCtrl().SelectItem(drive);
    PumpWithCompile();
    return TimedStep([&] {
        // The key as the control gets it from the message loop: through the pane's translation.
        MSG key = {view->GetSafeHwnd(), WM_KEYDOWN, VK_MULTIPLY, 1};
        if (!AfxGetApp()->PreTranslateMessage(&key))
            ::DispatchMessageW(&key);
        PumpWithCompile();
        return view->GetTreeCtrl().GetCount() > static_cast<UINT>(c.items);
    });
}

double ApplyExpanded(const Case&) {
    const double seconds = TimedStep([] { return FrameCommand(ID_FILE_SAVE); });
    g_nothingPending = g_pDocument != nullptr && !g_pDocument->IsModified();
    return seconds;
}

double SwitchToLocked(const Case&) {
    const double seconds = TimedStep([] { return FrameCommand(ID_VIEW_LOCKED); });
    FrameCommand(ID_VIEW_FOLDERS);
    return seconds;
}

double CompactTree(const Case&) {
    return TimedStep([] { return FrameCommand(ID_EXPAND_COMPACT); });
}

double RefreshAll(const Case&) {
    const double seconds = TimedStep([] { return FrameCommand(ID_REFRESH_ALL); });
    g_pMainFrame->ShowWindow(SW_HIDE);
    PumpWithCompile();
    return seconds;
}

bool ApplyLeftNothingPending() {
    return g_nothingPending;
}

} // namespace qxbench
