// Binding windows to objects: the creation hook, PreSubclassWindow, subclassing, the handle
// map (permanent, temporary, per thread) and destruction.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>
#include <new>
#include <stdexcept>

#include "tests/classlib/windows/WindowsTestSupport.h"

using qx::test::MessageSequence;
using qx::test::MsgRow;
using qx::test::RecordingWnd;

namespace {

TEST(WindowBinding, ObjectSeesTheWindowsFirstMessages)
{
    qx::test::TestApp app;
    MessageSequence seq;
    RecordingWnd wnd(seq);

    ASSERT_TRUE(wnd.CreateEx(0, AfxDefaultWndClass(), L"first", WS_OVERLAPPED, 0, 0, 100, 80, nullptr, nullptr));
    EXPECT_SEQUENCE(seq,
                    {{WM_GETMINMAXINFO, qx::test::optional},
                     {WM_NCCREATE},
                     {WM_NCCALCSIZE},
                     {WM_CREATE},
                     {WM_SIZE, qx::test::optional},
                     {WM_MOVE, qx::test::optional}},
                    "CreateEx");
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);

    seq.Flush();
    wnd.DestroyWindow();
    EXPECT_SEQUENCE(seq, {{WM_DESTROY}, {WM_NCDESTROY}}, "DestroyWindow");
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

// Mirrors itself before its children exist; its WM_CREATE makes a child.
class MirroredParent : public CWnd
{
public:
    void PreSubclassWindow() override { ModifyStyleEx(0, WS_EX_LAYOUTRTL); }
    CWnd child;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (CWnd::OnCreate(cs) == -1)
            return -1;
        return child.Create(L"STATIC", L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), this, 7) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MirroredParent, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WindowBinding, StyleSetInPreSubclassWindowReachesTheChildren)
{
    qx::test::TestApp app;
    MirroredParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), L"mirrored", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr));
    EXPECT_TRUE(parent.GetExStyle() & WS_EX_LAYOUTRTL);
    ASSERT_NE(parent.child.m_hWnd, nullptr);
    EXPECT_TRUE(parent.child.GetExStyle() & WS_EX_LAYOUTRTL) << "the child inherits the mirrored layout";
    parent.DestroyWindow();
}

// A system control bound through the hook keeps its own behaviour behind the object.
TEST(WindowBinding, SystemControlKeepsItsProcedureBehindTheObject)
{
    qx::test::TestApp app;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), L"p", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    MessageSequence seq;
    RecordingWnd check(seq);
    ASSERT_TRUE(check.Create(L"Button", L"check", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &parent, 5));

    seq.Flush();
    check.SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_SEQUENCE(seq, {{BM_SETCHECK, qx::test::wparam, BST_CHECKED}}, "BM_SETCHECK");
    EXPECT_EQ(check.SendMessage(BM_GETCHECK), BST_CHECKED);
    parent.DestroyWindow();   // takes the child with it
    EXPECT_EQ(check.m_hWnd, nullptr);
}

TEST(WindowBinding, SubclassAndUnsubclassAWindowMadeElsewhere)
{
    qx::test::TestApp app;
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"plain", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(hWnd, nullptr);
    const LONG_PTR ownProc = ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC);

    MessageSequence seq;
    RecordingWnd wnd(seq);
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    ::SetWindowTextW(hWnd, L"changed");
    EXPECT_SEQUENCE(seq, {{WM_SETTEXT}}, "after subclassing");
    wchar_t text[32] = {};
    ::GetWindowTextW(hWnd, text, 32);
    EXPECT_STREQ(text, L"changed") << "the control's own procedure still runs";

    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    EXPECT_EQ(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC), ownProc);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    seq.Flush();
    ::SetWindowTextW(hWnd, L"again");
    EXPECT_SEQUENCE(seq, {}, "after unsubclassing");
    ::DestroyWindow(hWnd);
}

TEST(WindowBinding, TemporaryWrappersLiveUntilTheThreadIsIdle)
{
    qx::test::TestApp app;
    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"t", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CWnd* temp = CWnd::FromHandle(hWnd);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, hWnd);
    EXPECT_EQ(CWnd::FromHandle(hWnd), temp) << "one wrapper per handle";
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);

    // Attaching an object replaces the wrapper.
    CWnd owner;
    ASSERT_TRUE(owner.Attach(hWnd));
    EXPECT_EQ(CWnd::FromHandle(hWnd), &owner);
    EXPECT_EQ(owner.Detach(), hWnd);

    app.OnIdle(1);   // frees the wrappers
    CWnd* fresh = CWnd::FromHandle(hWnd);
    EXPECT_EQ(fresh->m_hWnd, hWnd);
    ::DestroyWindow(hWnd);
    CWnd::DeleteTempMap();
}

// A user-interface thread with a window of its own.
std::atomic<HWND> g_threadWindow{nullptr};
std::atomic<bool> g_threadSawItsObject{false};
std::atomic<bool> g_threadMainWndIsItsWindow{false};
HANDLE g_threadReady = nullptr;

class WindowThread : public CWinThread
{
    DECLARE_DYNCREATE(WindowThread)
public:
    BOOL InitInstance() override
    {
        auto* wnd = new CFrameWnd;
        if (!wnd->Create(nullptr, L"thread window", WS_OVERLAPPED))
            return FALSE;
        m_pMainWnd = wnd;
        g_threadWindow = wnd->m_hWnd;
        g_threadSawItsObject = CWnd::FromHandlePermanent(wnd->m_hWnd) == wnd;
        g_threadMainWndIsItsWindow = AfxGetMainWnd() == wnd;
        ::SetEvent(g_threadReady);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(WindowThread, CWinThread)

TEST(WindowBinding, EachThreadHasItsOwnHandleMapAndMainWindow)
{
    qx::test::TestApp app;
    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxDefaultWndClass(), L"main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    app.m_pMainWnd = &mainWnd;

    g_threadReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    auto* thread = static_cast<WindowThread*>(AfxBeginThread(RUNTIME_CLASS(WindowThread), THREAD_PRIORITY_NORMAL, 0,
                                                             CREATE_SUSPENDED));
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    ASSERT_EQ(::WaitForSingleObject(g_threadReady, 10000), WAIT_OBJECT_0);

    EXPECT_TRUE(g_threadSawItsObject);
    EXPECT_TRUE(g_threadMainWndIsItsWindow);
    HWND other = g_threadWindow;
    EXPECT_EQ(CWnd::FromHandlePermanent(other), nullptr) << "another thread's object is not ours";
    CWnd* wrapper = CWnd::FromHandle(other);
    EXPECT_NE(wrapper, thread->m_pMainWnd);
    EXPECT_EQ(AfxGetMainWnd(), &mainWnd);

    // Closing its main window ends the thread's loop.
    ::PostMessageW(other, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(thread->m_hThread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(thread->m_pMainWnd, nullptr);
    delete thread;
    ::CloseHandle(g_threadReady);
    app.m_pMainWnd = nullptr;
    mainWnd.DestroyWindow();
    CWnd::DeleteTempMap();
}

// A user-interface thread that made temporary wrappers of every kind (windows, GDI objects,
// device contexts, image lists) and then ended. Its wrappers are freed with the thread's state.
class WrapperThread : public CWinThread
{
    DECLARE_DYNCREATE(WrapperThread)
public:
    BOOL InitInstance() override
    {
        HDC screen = ::GetDC(nullptr);
        CDC* dc = CDC::FromHandle(screen);
        CBrush* brush = CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        CFont* font = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
        HIMAGELIST images = ::ImageList_Create(16, 16, ILC_COLOR32, 4, 4);
        CImageList* list = CImageList::FromHandle(images);
        CWnd* desktop = CWnd::FromHandle(::GetDesktopWindow());
        usedAll = dc && brush && font && list && desktop && dc->SelectObject(font) != nullptr;
        ::ImageList_Destroy(images);
        ::ReleaseDC(nullptr, screen);
        ::PostQuitMessage(0);
        return TRUE;
    }

    bool usedAll = false;
};
IMPLEMENT_DYNCREATE(WrapperThread, CWinThread)

TEST(WindowBinding, UserInterfaceThreadsThatUsedWrappersEndCleanly)
{
    // Each ended thread frees its state; a fault there corrupts the heap that the main thread
    // allocates from next (under Wine the next allocation then waits for ever).
    for (int round = 0; round < 6; ++round) {
        auto* thread = static_cast<WrapperThread*>(
            AfxBeginThread(RUNTIME_CLASS(WrapperThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
        ASSERT_NE(thread, nullptr);
        thread->m_bAutoDelete = FALSE;
        thread->ResumeThread();
        ASSERT_EQ(::WaitForSingleObject(thread->m_hThread, 10000), WAIT_OBJECT_0) << "round " << round;
        EXPECT_TRUE(thread->usedAll) << "round " << round;
        delete thread;

        std::vector<std::unique_ptr<std::string>> blocks;
        for (int i = 0; i < 2000; ++i)
            blocks.push_back(std::make_unique<std::string>(64 + i % 200, 'x'));
        EXPECT_EQ(blocks.back()->size(), 64u + 1999 % 200);
    }
}

// A handler's exception is reported and fails the creation, whether the class library or the
// standard library threw it: none may unwind into the system's frames.
enum class Failure { Resource, OutOfMemory, Standard };

class FailingWnd : public CWnd
{
public:
    explicit FailingWnd(Failure failure) : failure_(failure) {}

protected:
    int OnCreate(LPCREATESTRUCT)
    {
        switch (failure_) {
        case Failure::Resource:
            AfxThrowResourceException();
        case Failure::OutOfMemory:
            throw std::bad_alloc();
        case Failure::Standard:
            break;
        }
        throw std::out_of_range("row");
    }
    DECLARE_MESSAGE_MAP()

private:
    Failure failure_;
};
BEGIN_MESSAGE_MAP(FailingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WindowBinding, ExceptionInWmCreateIsReportedAndFailsTheCreation)
{
    const struct {
        Failure failure;
        const wchar_t* text;
    } cases[] = {
        {Failure::Resource, L"A resource could not be found or created."},
        {Failure::OutOfMemory, L"Out of memory."},
        {Failure::Standard, L"An unknown error has occurred."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure));
        qx::test::TestApp app;
        qx::prompt::ScriptedResponder responder;
        responder.Then(IDOK);
        FailingWnd wnd(c.failure);
        EXPECT_FALSE(wnd.CreateEx(0, AfxDefaultWndClass(), L"fails", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
        EXPECT_EQ(wnd.m_hWnd, nullptr);
        ASSERT_EQ(responder.Asked().size(), 1u);
        EXPECT_EQ(responder.Asked()[0].kind, qx::prompt::Kind::MessageBox);
        EXPECT_EQ(responder.Asked()[0].text, c.text);
    }
}

} // namespace
