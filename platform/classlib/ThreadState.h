// What the class library keeps per thread: the handle maps of windows, menus and of the
// temporary GDI, device-context and image-list wrappers, the message being handled, the pending
// creation hook and the thread's CWinThread. Internal to the class library.
//
// The state is one heap object per thread, reached through a plain thread-local pointer: a
// thread-local object with a destructor would be destroyed after this runtime has already
// released the thread's storage, and its destructor would then run on freed memory.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <unordered_map>
#include <vector>

class CDC;
class CGdiObject;
class CImageList;
class CMenu;
class CWinThread;
class CWnd;

namespace qx::classlib {

struct ThreadState
{
    ThreadState();
    ~ThreadState();
    ThreadState(const ThreadState&) = delete;
    ThreadState& operator=(const ThreadState&) = delete;

    std::unordered_map<HWND, CWnd*> permanentWnds;
    std::unordered_map<HWND, CWnd*> temporaryWnds;
    std::unordered_map<HMENU, CMenu*> permanentMenus;
    std::unordered_map<HMENU, CMenu*> temporaryMenus;

    // Temporary wrappers, by handle; they never own their handles. A GDI handle asked for as
    // another type gets a second wrapper: the first may still be in use until the map is freed.
    std::unordered_map<HGDIOBJ, std::vector<std::unique_ptr<CGdiObject>>> temporaryGdiObjects;
    std::unordered_map<HDC, std::unique_ptr<CDC>> temporaryDCs;
    std::unordered_map<HIMAGELIST, std::unique_ptr<CImageList>> temporaryImageLists;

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

// This thread's state, made on first use.
ThreadState& CurrentThreadState();

// Frees this thread's temporary wrappers and then its state; the last call a thread of the class
// library makes on its way out. A later CurrentThreadState on the same thread makes a new one.
void EndThreadState();

} // namespace qx::classlib
