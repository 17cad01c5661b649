// Window-message entries: each handler gets the message's arguments unpacked into its own
// parameters, and its result becomes the message's result.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

const UINT g_makerMessage = ::RegisterWindowMessageW(L"QxClassLibTestMessage");

class CrackingWnd : public CWnd
{
public:
    std::string last;

protected:
    void OnSize(UINT type, int cx, int cy) { Log() << "size " << type << " " << cx << " " << cy; }
    void OnContextMenu(CWnd* wnd, CPoint point)
    {
        Log() << "context " << (wnd == this) << " " << point.x << " " << point.y;
    }
    void OnTimer(UINT_PTR id) { Log() << "timer " << id; }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) { Log() << "key " << key << " " << repeat << " " << flags; }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point)
    {
        Log() << "wheel " << flags << " " << delta << " " << point.x << " " << point.y;
        return TRUE;
    }
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    LRESULT OnMakerMessage(WPARAM wParam, LPARAM lParam)
    {
        Log() << "maker " << wParam << " " << lParam;
        return 74;
    }
    LRESULT OnUser(WPARAM, LPARAM) { return -5; }

    DECLARE_MESSAGE_MAP()

private:
    std::ostringstream& Log()
    {
        m_log.str("");
        m_pending = true;
        return m_log;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_pending = false;
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        if (m_pending)
            last = m_log.str();
        return result;
    }
    std::ostringstream m_log;
    bool m_pending = false;
};
BEGIN_MESSAGE_MAP(CrackingWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_GETDLGCODE()
    ON_REGISTERED_MESSAGE(g_makerMessage, &CrackingWnd::OnMakerMessage)
    ON_MESSAGE(WM_USER + 1, &CrackingWnd::OnUser)
END_MESSAGE_MAP()

TEST(MessageMap, HandlersGetTheirArgumentsAndGiveTheResult)
{
    qx::test::TestApp app;
    CrackingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxDefaultWndClass(), L"crack", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    HWND self = wnd.m_hWnd;

    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* handled;
        LRESULT result;
    } cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), "size 2 640 480", 0},
        {WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), MAKELPARAM(-5, 30), "context 1 -5 30", 0},
        {WM_TIMER, 17, 0, "timer 17", 0},
        {WM_KEYDOWN, VK_F5, MAKELPARAM(3, 0x3F), "key 116 3 63", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), MAKELPARAM(4, 9), "wheel 8 -120 4 9", TRUE},
        {WM_GETDLGCODE, 0, 0, "", DLGC_WANTALLKEYS},
        {g_makerMessage, 6, 3, "maker 6 3", 74},
        {WM_USER + 1, 0, 0, "", -5},
    };
    for (const Case& c : cases) {
        wnd.last.clear();
        LRESULT result = wnd.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_EQ(wnd.last, c.handled) << "message 0x" << std::hex << c.message;
        EXPECT_EQ(result, c.result) << "message 0x" << std::hex << c.message;
    }
    wnd.DestroyWindow();
}

} // namespace
