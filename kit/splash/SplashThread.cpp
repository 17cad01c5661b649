#include "kit/splash/SplashThread.h"

#include "kit/splash/SplashLink.h"
#include "platform/classlib/MessageMap.h"

IMPLEMENT_DYNCREATE(CSplashThread, CWinThread)

BEGIN_MESSAGE_MAP(CSplashThread, CWinThread)
END_MESSAGE_MAP()

CSplashThread::CSplashThread() = default;

CSplashThread::~CSplashThread() = default;

BOOL CSplashThread::InitInstance()
{
    // The window appears sooner while the main thread is busy with the start-up.
    SetThreadPriority(THREAD_PRIORITY_ABOVE_NORMAL);
    splashWnd.ownerWnd = ownerWnd;
    splashWnd.link = link.get();
    splashWnd.CreateSplash(pictureId, productTextPos, makerTextPos, textColor);
    m_pMainWnd = &splashWnd;
    SetThreadPriority(THREAD_PRIORITY_NORMAL);
    // Closed before its window could be made: the thread has nothing left to do and ends.
    // Otherwise it runs, also without a window (a picture that would not load) until the end.
    return splashWnd.m_hWnd || !link || !link->IsCloseRequested();
}
