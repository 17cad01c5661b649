// The frame: the status bar's message pane, the idle update of bars and title, the layout of
// bars around the pane, bar commands, keyboard messages on their way to the accelerators, and
// help requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

std::vector<std::string> g_frameCalls;

constexpr UINT kFrameResource = 200;   // menu and accelerators: F5 is 301, Ctrl+T is 300
constexpr UINT kPrompt300 = 300;
constexpr UINT kPrompt301 = 301;
constexpr UINT kPaneId = 300;     // the second pane of the status bar

class PaneView : public CView
{
    DECLARE_DYNCREATE(PaneView)
public:
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        g_frameCalls.push_back(std::string(activate ? "activate " : "deactivate ") + Name(activated) + " " +
                          Name(deactivated));
        CView::OnActivateView(activate, activated, deactivated);
    }
    static std::string Name(CView* view) { return view ? std::to_string(view->GetDlgCtrlID() - AFX_IDW_PANE_FIRST) : "-"; }

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_frameCalls.push_back("view");
        return CView::PreTranslateMessage(msg);
    }
};
IMPLEMENT_DYNCREATE(PaneView, CView)

class BarFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(BarFrame)
public:
    CStatusBar status;
    BOOL disable301 = FALSE;

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_frameCalls.push_back("frame");
        return CFrameWnd::PreTranslateMessage(msg);
    }

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        static const UINT indicators[] = {ID_SEPARATOR, kPaneId};
        if (!status.Create(this) || !status.SetIndicators(indicators, 2))
            return -1;
        return 0;
    }
    void OnUpdatePane(CCmdUI* ui) { ui->SetText(L"pane text"); }
    void On300() { g_frameCalls.push_back("command 300"); }
    void On301() { g_frameCalls.push_back("command 301"); }
    void OnUpdate301(CCmdUI* ui) { ui->Enable(!disable301); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(BarFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(kPaneId, &BarFrame::OnUpdatePane)
    ON_COMMAND(kPrompt300, &BarFrame::On300)
    ON_COMMAND(kPrompt301, &BarFrame::On301)
    ON_UPDATE_COMMAND_UI(kPrompt301, &BarFrame::OnUpdate301)
END_MESSAGE_MAP()

class Frame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_frameCalls.clear();
        doc = new CDocument;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PaneView);
        context.m_pCurrentDoc = doc;
        frame = new BarFrame;
        ASSERT_TRUE(frame->LoadFrame(kFrameResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
        frame->InitialUpdateFrame(doc, FALSE);
        app.m_pMainWnd = frame;
        frame->SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        qx::test::PumpPending();
        g_frameCalls.clear();
    }
    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->DestroyWindow();
        qx::test::PumpPending();
    }

    CString Pane(int index) { return frame->status.GetPaneText(index); }

    qx::test::TestApp app;
    CDocument* doc = nullptr;
    BarFrame* frame = nullptr;
};

TEST_F(Frame, MessagePaneShowsIdleTextMenuPromptsAndSetTexts)
{
    EXPECT_STREQ(Pane(0), L"Ready") << "the idle text once the frame is up";

    CMenu* fileMenu = frame->GetMenu()->GetSubMenu(0);
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(kPrompt300, MF_STRING),
                       reinterpret_cast<LPARAM>(fileMenu->m_hMenu));
    EXPECT_STREQ(Pane(0), L"Runs command three hundred") << "the prompt's first line";
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_STREQ(Pane(0), L"Ready") << "back to idle when the menu closes";

    frame->SetMessageText(L"Connecting...");
    EXPECT_STREQ(Pane(0), L"Connecting...");
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_STREQ(Pane(0), L"Ready");
}

TEST_F(Frame, IdleUpdateReachesTheBarsAndTheTitleFollowsTheDocument)
{
    EXPECT_STRNE(Pane(1), L"pane text");
    app.OnIdle(0);
    EXPECT_STREQ(Pane(1), L"pane text") << "the status bar's panes are updated through the frame";

    doc->SetTitle(L"Quorvex.QX");
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(title, L"Quorvex.QX - Test Frame");

    // Without FWS_ADDTOTITLE the frame leaves its title alone.
    frame->ModifyStyle(FWS_ADDTOTITLE, 0);
    doc->SetTitle(L"Other");
    frame->GetWindowText(title);
    EXPECT_STREQ(title, L"Quorvex.QX - Test Frame");
}

TEST_F(Frame, BarsTakeTheirEdgeAndThePaneTheRest)
{
    frame->RecalcLayout();
    CRect client;
    frame->GetClientRect(&client);
    CRect bar;
    frame->status.GetWindowRect(&bar);
    frame->ScreenToClient(&bar);
    CRect pane;
    frame->GetActiveView()->GetWindowRect(&pane);
    frame->ScreenToClient(&pane);

    EXPECT_EQ(bar.bottom, client.bottom) << "the status bar sits at the bottom";
    EXPECT_GT(bar.Height(), 0);
    EXPECT_EQ(pane.top, client.top);
    EXPECT_EQ(pane.bottom, bar.top) << "the pane fills the room left above it";
    EXPECT_EQ(pane.Width(), client.Width());
}

TEST_F(Frame, BarCommandHidesTheBarAndItsItemFollows)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_VIEW_STATUS_BAR, L"Status bar");
    auto checked = [&] {
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.m_hMenu), 0);
        return (popup.GetMenuState(ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_TRUE(checked());
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame->status.IsWindowVisible());
    EXPECT_FALSE(checked());
    CRect client;
    frame->GetClientRect(&client);
    CRect pane;
    frame->GetActiveView()->GetWindowRect(&pane);
    EXPECT_EQ(pane.Height(), client.Height()) << "the pane takes the room of the hidden bar";
}

TEST_F(Frame, AnotherViewOfTheDocumentBecomesTheActiveOne)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(PaneView);
    context.m_pCurrentDoc = doc;
    CWnd* second = frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(static_cast<CView*>(second)->GetDocument(), doc);
    int views = 0;
    for (POSITION pos = doc->GetFirstViewPosition(); pos; doc->GetNextView(pos))
        ++views;
    EXPECT_EQ(views, 2);

    CView* first = frame->GetActiveView();
    g_frameCalls.clear();
    frame->SetActiveView(static_cast<CView*>(second));
    frame->SetActiveView(static_cast<CView*>(second));   // already active: nothing happens
    EXPECT_EQ(g_frameCalls, (std::vector<std::string>{"deactivate 1 0", "activate 1 0"}));
    EXPECT_EQ(frame->GetActiveView(), second);
    EXPECT_EQ(frame->GetActiveDocument(), doc);

    second->DestroyWindow();   // the frame forgets a view that goes
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    frame->SetActiveView(first, FALSE);
}

TEST_F(Frame, CommandTooltipShowsTheSecondLineOfItsString)
{
    HWND tip = ::CreateWindowExW(0, L"STATIC", L"tip", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    struct Case { UINT id; const wchar_t* text; } cases[] = {
        {kPrompt300, L"Three hundred"},
        {kPrompt301, L"Runs command three hundred one"},   // one line only: all of it
        {399, L""},                                         // no string: no tip
    };
    for (const Case& c : cases) {
        NMTTDISPINFOW info{};
        info.hdr = {tip, c.id, static_cast<UINT>(TTN_GETDISPINFOW)};
        frame->SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&info));
        EXPECT_STREQ(info.szText, c.text) << c.id;
    }
    ::DestroyWindow(tip);
}

TEST_F(Frame, BarStateRoundTripsThroughTheProfile)
{
    app.SetRegistryKey(L"QxClassLibFrameTest");
    frame->ShowControlBar(&frame->status, FALSE, FALSE);
    frame->SaveBarState(L"Control Bars");
    frame->ShowControlBar(&frame->status, TRUE, FALSE);
    frame->LoadBarState(L"Control Bars");
    EXPECT_FALSE(frame->status.IsWindowVisible());
    EXPECT_EQ(app.GetProfileInt(L"Control Bars-Bar0", L"BarID", 0), static_cast<UINT>(AFX_IDW_STATUS_BAR));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QxClassLibFrameTest");
}

TEST_F(Frame, KeyGoesFromTheTargetUpToTheFrameThenToItsAccelerators)
{
    struct Case { BOOL disabled; std::vector<std::string> calls; } cases[] = {
        {FALSE, {"view", "frame", "command 301"}},
        {TRUE, {"view", "frame"}},   // the accelerator's command is refused by its update handler
    };
    for (const Case& c : cases) {
        g_frameCalls.clear();
        frame->disable301 = c.disabled;
        ::PostMessageW(frame->GetActiveView()->m_hWnd, WM_KEYDOWN, VK_F5, 1);
        ASSERT_TRUE(app.PumpMessage());
        EXPECT_EQ(g_frameCalls, c.calls) << "disabled " << c.disabled;
        qx::test::PumpPending();
    }
}

TEST_F(Frame, HelpRequestReachesTheHelpFileWithTheFramesContext)
{
    std::vector<qx::classlib::HelpCall> calls;
    qx::classlib::SetHelpRecorder([&](const qx::classlib::HelpCall& call) { calls.push_back(call); });
    EXPECT_TRUE(frame->SendMessage(WM_COMMANDHELP, 0, 0));
    frame->SendMessage(WM_COMMAND, ID_HELP_FINDER);   // not mapped here: nothing happens
    app.OnHelpFinder();
    qx::classlib::SetHelpRecorder({});

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].data, HID_BASE_RESOURCE + kFrameResource);
    EXPECT_EQ(calls[0].command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(calls[0].hWnd, frame->m_hWnd);
    EXPECT_STREQ(calls[0].file, app.m_pszHelpFilePath);
    EXPECT_EQ(calls[1].command, static_cast<UINT>(HELP_FINDER));
}

} // namespace
