// What the window half of the class library keeps per thread: the handle maps of windows and
// menus, the message being handled, the pending creation hook and the thread's CWinThread.
// Internal to the class library.
#pragma once
#include <windows.h>

#include <unordered_map>
#include <vector>

class CMenu;
class CWinThread;
class CWnd;

namespace qx::classlib {

struct ThreadState
{
    std::unordered_map<HWND, CWnd*> permanentWnds;
    std::unordered_map<HWND, CWnd*> temporaryWnds;
    std::unordered_map<HMENU, CMenu*> permanentMenus;
    std::unordered_map<HMENU, CMenu*> temporaryMenus;

    MSG lastSentMsg{};          // the message the innermost window procedure is handling
    CWnd* pWndInit = nullptr;   // the object the next created window is bound to

    // Style changes that PreSubclassWindow made during the creation hook, applied again when the
    // window's first message arrives (some systems take the creation styles back after the hook).
    struct PendingStyles
    {
        HWND hWnd = nullptr;
        DWORD styleAdd = 0, styleRemove = 0, exStyleAdd = 0, exStyleRemove = 0;
    } pendingStyles;
    HHOOK hHookCbt = nullptr;
    CWinThread* pThread = nullptr;

    POINT lastMousePos{-1, -1}; // to tell a real mouse move from a repeated one
    UINT lastMouseMsg = 0;
    wchar_t classNameBuffer[128] = {};
};

ThreadState& CurrentThreadState();

} // namespace qx::classlib
