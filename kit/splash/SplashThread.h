// CSplashThread: the user-interface thread of the splash screen. Its splash window is its main
// window, so the thread ends when the window goes, and the object then deletes itself (with the
// window object, its picture and palette). Other threads reach the splash only through its link.
#pragma once
#include <windows.h>

#include "kit/splash/SplashWndEx.h"
#include "platform/classlib/WinThread.h"

#include <memory>

class SplashLink;

class CSplashThread : public CWinThread
{
    DECLARE_DYNCREATE(CSplashThread)
public:
    CSplashThread();
    ~CSplashThread() override;

    BOOL InitInstance() override;

    int pictureId = 0;
    POINT productTextPos{-1, -1};
    POINT makerTextPos{-1, -1};
    COLORREF textColor = 0;
    HWND ownerWnd = nullptr;
    CSplashWndEx splashWnd;
    std::shared_ptr<SplashLink> link;

    DECLARE_MESSAGE_MAP()
};
