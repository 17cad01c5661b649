#include "tools/bench/barewindow/ConsoleWindows.h"

#include "tools/bench/barewindow/BareWindow.h"
#include "tools/bench/barewindow/ConsoleBars.h"
#include "tools/bench/barewindow/ConsoleMenu.h"
#include "tools/bench/barewindow/Derivation.h"
#include "tools/bench/barewindow/DiskListing.h"
#include "tools/bench/barewindow/FiltersList.h"
#include "tools/bench/barewindow/FolderTree.h"
#include "tools/bench/barewindow/LockedPane.h"
#include "tools/bench/barewindow/PasswordQuestion.h"
#include "tools/bench/barewindow/UserBar.h"

#include <windows.h>
#include <commctrl.h>

namespace qxbench {

namespace {

// The console's pane ids: the pane on show carries the first; a hidden one its own.
constexpr UINT kShownPaneId = 0xE900;
constexpr UINT kLockedPaneId = 0xE901;
constexpr UINT kFiltersPaneId = 0xE904;

struct ConsoleFrame {
    HWND window = nullptr;
    FolderTree tree;
    ConsoleBars bars;
    UserBar userBar;
    HWND lockedPane = nullptr;
    HWND filtersList = nullptr;
    HWND focus = nullptr;  // the shown pane's window that takes the frame's focus
};

// The bars take their room from the client area's edges in the console's order (status bar,
// toolbar, view bar, user bar); the pane on show gets the rest. One deferred move for all.
void LayOut(ConsoleFrame& frame) {
    RECT room = {};
    ::GetClientRect(frame.window, &room);
    HDWP moves = ::BeginDeferWindowPos(8);
    const auto place = [&](HWND window, int x, int y, int cx, int cy) {
        if (moves && window)
            moves = ::DeferWindowPos(moves, window, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    if (frame.bars.status) {
        const int height = StatusBarHeight(frame.bars.status);
        place(frame.bars.status, room.left, room.bottom - height, room.right - room.left, height);
        room.bottom -= height;
    }
    if (frame.bars.toolbar) {
        const int height = ToolbarExtent(frame.bars.toolbar, true);
        place(frame.bars.toolbar, room.left, room.top, room.right - room.left, height);
        room.top += height;
    }
    if (frame.bars.viewBar) {
        const int width = ToolbarExtent(frame.bars.viewBar, false);
        place(frame.bars.viewBar, room.left, room.top, width, room.bottom - room.top);
        room.left += width;
    }
    if (frame.userBar.window) {
        place(frame.userBar.window, room.left, room.top, room.right - room.left, frame.userBar.height);
        room.top += frame.userBar.height;
    }
    place(::GetDlgItem(frame.window, kShownPaneId), room.left, room.top, room.right - room.left,
          room.bottom - room.top);
    if (moves)
        ::EndDeferWindowPos(moves);
    SetStatusParts(frame.bars.status);
}

LRESULT CALLBACK ConsoleFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* frame = reinterpret_cast<ConsoleFrame*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_CREATE: {
        // The pane first, laid out alone, then the bars, as the console's frame makes them.
        frame = static_cast<ConsoleFrame*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
        frame->window = window;
        if (!frame->tree.Create(window, kShownPaneId))
            return -1;
        frame->focus = frame->tree.Window();
        LayOut(*frame);
        frame->bars = CreateConsoleBars(window);
        frame->userBar = CreateUserBar(window);
        return 0;
    }
    case WM_SIZE:
        if (frame && wParam != SIZE_MINIMIZED)
            LayOut(*frame);
        return 0;
    case WM_SETFOCUS:
        if (frame && frame->focus)
            ::SetFocus(frame->focus);
        return 0;
    case WM_NOTIFY:
        if (frame && frame->tree.OnNotify(reinterpret_cast<const NMHDR*>(lParam)))
            return 0;
        break;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The console's last step of its start: the locked folders take the tree's place and id.
void ShowLockedPane(ConsoleFrame& frame) {
    HWND tree = frame.tree.Window();
    RECT place = {};
    ::GetWindowRect(tree, &place);
    ::MapWindowPoints(nullptr, frame.window, reinterpret_cast<POINT*>(&place), 2);
    ::ShowWindow(tree, SW_HIDE);
    ::SetWindowLongPtrW(tree, GWLP_ID, kLockedPaneId);
    ::SetWindowPos(frame.lockedPane, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowLongPtrW(frame.lockedPane, GWLP_ID, kShownPaneId);
    ::ShowWindow(frame.lockedPane, SW_SHOW);
    frame.focus = ::GetDlgItem(frame.lockedPane, kLockedListId);
    ::SetFocus(frame.focus);
    LayOut(frame);
}

void FreeConsoleFrame(ConsoleFrame& frame) {
    FreeLockedPane();
    FreeFiltersList();
    if (frame.bars.toolbarImages)
        ::ImageList_Destroy(frame.bars.toolbarImages);
    if (frame.bars.viewBarImages)
        ::ImageList_Destroy(frame.bars.viewBarImages);
    if (frame.userBar.buttonFont)
        ::DeleteObject(frame.userBar.buttonFont);
}

} // namespace

int RunConsoleWindows(int show, bool derive) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // The tree's view of the disk is read while the question waits for its answer.
    DiskListingReader listing;
    if (!AskMasterPassword())
        return 1;
    if (derive)
        DeriveMasterKey();

    WNDCLASSW frameClass = {};
    frameClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    frameClass.lpfnWndProc = ConsoleFrameProc;
    frameClass.hInstance = instance;
    frameClass.lpszClassName = kConsoleWindowsClass;
    if (!::RegisterClassW(&frameClass))
        return 1;
    ConsoleMenu menu;
    ConsoleFrame frame;
    if (!::CreateWindowExW(WS_EX_CLIENTEDGE, kConsoleWindowsClass, L"Quorvex", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu.Bar(), instance, &frame))
        return 1;

    // The other panes the start makes, hidden and as large as the tree's client area.
    RECT treeClient = {};
    ::GetClientRect(frame.tree.Window(), &treeClient);
    const SIZE paneSize = {treeClient.right, treeClient.bottom};
    frame.lockedPane = CreateLockedPane(frame.window, kLockedPaneId, paneSize);
    frame.filtersList = CreateFiltersList(frame.window, kFiltersPaneId, paneSize);
    // The tree is filled in the frame not shown yet and hidden before the frame shows: the
    // console's first pane on show is the locked folders'.
    frame.tree.Fill(listing.Take());
    ::ShowWindow(frame.tree.Window(), SW_HIDE);

    ::ShowWindow(frame.window, show);
    ::UpdateWindow(frame.window);
    menu.TakeOffViewPopups(frame.window);
    if (frame.lockedPane)
        ShowLockedPane(frame);

    MSG msg = {};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // The user bar's keys move between its controls, as a dialog's do.
        const bool input = (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
                           (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST);
        if (!input || !frame.userBar.window || !::IsDialogMessageW(frame.userBar.window, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    FreeConsoleFrame(frame);
    return static_cast<int>(msg.wParam);
}

} // namespace qxbench
