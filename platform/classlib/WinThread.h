// CWinThread: a thread with a message loop. Run pumps messages, gives each one to
// PreTranslateMessage (which walks from the target window up to the thread's main window) and
// calls OnIdle with a rising count while the queue is empty: pass 0 updates the main window's
// commands (WM_IDLEUPDATECMDUI to it and its descendants), pass 1 frees the thread's temporary
// wrappers. A thread whose main window is destroyed ends its loop.
#pragma once
#include <windows.h>

#include "platform/classlib/CmdTarget.h"

class CWnd;

using AFX_THREADPROC = UINT(__cdecl*)(LPVOID);

class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    // Starts the thread; it runs InitInstance and Run (or the thread function).
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

    CWnd* m_pMainWnd = nullptr;     // the thread's main window: its loop ends when it goes away
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;      // the object deletes itself when the thread ends
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    MSG m_msgCur{};                 // the message being pumped

    operator HANDLE() const { return m_hThread; }
    int GetThreadPriority() const { return ::GetThreadPriority(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
    }

    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();
    virtual void Delete();          // deletes the object when m_bAutoDelete is set

    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;

protected:
    // Binds the calling thread to this object (the application does it for the main thread).
    void BindToCurrentThread();

private:
    static unsigned __stdcall ThreadEntry(void* param);
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
};

// Starts a worker thread running pfnThreadProc, or a user-interface thread of the given class
// (made from its run-time class; it must be creatable).
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// The CWinThread of the calling thread (the application on the main thread), or null.
CWinThread* AfxGetThread();

// One message of the calling thread's loop; FALSE on WM_QUIT. The message goes to *pMsg too.
BOOL AfxPumpMessage();
BOOL AfxPumpMessage(MSG* pMsg);
// Whether a message counts as activity that restarts idle processing.
BOOL AfxIsIdleMessage(MSG* pMsg);
void AfxPostQuitMessage(int nExitCode);
