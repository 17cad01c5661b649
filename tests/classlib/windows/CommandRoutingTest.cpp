// Command routing through view, document, frame and application; update handlers, the refusal
// of disabled menu and accelerator commands, and the forms of command entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

std::vector<std::string> g_calls;

enum : UINT {
    ID_ALL = 1000,        // every target handles it
    ID_DOC_UP = 1001,     // document, frame, application
    ID_FRAME_UP = 1002,   // frame, application
    ID_APP_ONLY = 1003,
    ID_NOBODY = 1004,
    ID_VIEW_EX = 1010,    // the view's handler passes it on
    ID_RANGE_FIRST = 1020,
    ID_RANGE_LAST = 1022,
    ID_CHAINED = 1030,    // the view's update handler lets the document decide (disabled)
    ID_DISABLED = 1031,   // the view's update handler disables it
    ID_CHECKED = 1032,    // the frame's update handler checks it and sets its text
};

class RouteDoc : public CDocument
{
    DECLARE_DYNCREATE(RouteDoc)
public:
    void OnAll() { g_calls.push_back("doc"); }
    void OnDocUp() { g_calls.push_back("doc"); }
    void OnViewEx() { g_calls.push_back("doc"); }
    void OnUpdateChained(CCmdUI* ui)
    {
        g_calls.push_back("doc-update");
        ui->Enable(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteDoc, CDocument)
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(ID_ALL, &RouteDoc::OnAll)
    ON_COMMAND(ID_DOC_UP, &RouteDoc::OnDocUp)
    ON_COMMAND(ID_VIEW_EX, &RouteDoc::OnViewEx)
    ON_UPDATE_COMMAND_UI(ID_CHAINED, &RouteDoc::OnUpdateChained)
END_MESSAGE_MAP()

class RouteView : public CView
{
    DECLARE_DYNCREATE(RouteView)
public:
    void OnAll() { g_calls.push_back("view"); }
    BOOL OnViewEx(UINT id)
    {
        g_calls.push_back("view-ex " + std::to_string(id));
        return FALSE;   // not finished: the document goes on
    }
    void OnUpdateChained(CCmdUI* ui)
    {
        g_calls.push_back("view-update");
        ui->ContinueRouting();
    }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteView, CView)
BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND(ID_ALL, &RouteView::OnAll)
    ON_COMMAND_EX(ID_VIEW_EX, &RouteView::OnViewEx)
    ON_UPDATE_COMMAND_UI(ID_CHAINED, &RouteView::OnUpdateChained)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, &RouteView::OnUpdateDisabled)
END_MESSAGE_MAP()

class RouteFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(RouteFrame)
public:
    void OnAll() { g_calls.push_back("frame"); }
    void OnDocUp() { g_calls.push_back("frame"); }
    void OnFrameUp() { g_calls.push_back("frame"); }
    void OnRange(UINT id) { g_calls.push_back("frame-range " + std::to_string(id)); }
    void OnChained() { g_calls.push_back("frame-chained"); }
    void OnDisabled() { g_calls.push_back("frame-disabled"); }
    void OnChecked() { g_calls.push_back("frame-checked"); }
    void OnUpdateChecked(CCmdUI* ui)
    {
        ui->SetCheck(1);
        ui->SetText(L"Checked item");
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(RouteFrame, CFrameWnd)
    ON_COMMAND(ID_ALL, &RouteFrame::OnAll)
    ON_COMMAND(ID_DOC_UP, &RouteFrame::OnDocUp)
    ON_COMMAND(ID_FRAME_UP, &RouteFrame::OnFrameUp)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, &RouteFrame::OnRange)
    ON_COMMAND(ID_CHAINED, &RouteFrame::OnChained)
    ON_COMMAND(ID_DISABLED, &RouteFrame::OnDisabled)
    ON_COMMAND(ID_CHECKED, &RouteFrame::OnChecked)
    ON_UPDATE_COMMAND_UI(ID_CHECKED, &RouteFrame::OnUpdateChecked)
END_MESSAGE_MAP()

class RouteApp : public qx::test::TestApp
{
public:
    void OnAll() { g_calls.push_back("app"); }
    void OnDocUp() { g_calls.push_back("app"); }
    void OnFrameUp() { g_calls.push_back("app"); }
    void OnAppOnly() { g_calls.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteApp, CWinApp)
    ON_COMMAND(ID_ALL, &RouteApp::OnAll)
    ON_COMMAND(ID_DOC_UP, &RouteApp::OnDocUp)
    ON_COMMAND(ID_FRAME_UP, &RouteApp::OnFrameUp)
    ON_COMMAND(ID_APP_ONLY, &RouteApp::OnAppOnly)
END_MESSAGE_MAP()

class CommandRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        doc = new RouteDoc;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(RouteView);
        context.m_pCurrentDoc = doc;
        frame = new RouteFrame;
        ASSERT_TRUE(frame->Create(nullptr, L"Routing", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr,
                                  nullptr, 0, &context));
        frame->InitialUpdateFrame(doc, FALSE);
        ASSERT_NE(frame->GetActiveView(), nullptr);
        qx::test::PumpPending();
        g_calls.clear();
    }
    void TearDown() override
    {
        // The frame takes its view, and the view its document.
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
    }

    // A menu command (code 0), an accelerator (code 1) or a control's notification.
    LRESULT Command(UINT id, WORD code = 0, HWND control = nullptr)
    {
        return frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
    }

    RouteApp app;
    RouteDoc* doc = nullptr;
    RouteFrame* frame = nullptr;
};

TEST_F(CommandRouting, FirstTargetOfViewDocumentFrameApplicationHandles)
{
    struct Case { UINT id; std::vector<std::string> calls; } cases[] = {
        {ID_ALL, {"view"}},
        {ID_DOC_UP, {"doc"}},
        {ID_FRAME_UP, {"frame"}},
        {ID_APP_ONLY, {"app"}},
        {ID_NOBODY, {}},
        {ID_VIEW_EX, {"view-ex 1010", "doc"}},
        {ID_RANGE_FIRST + 1, {"frame-range 1021"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        Command(c.id);
        EXPECT_EQ(g_calls, c.calls) << "command " << c.id;
    }
}

TEST_F(CommandRouting, UnhandledCommandIsLeftToDefaultProcessing)
{
    EXPECT_FALSE(frame->OnCmdMsg(ID_NOBODY, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(frame->OnCmdMsg(ID_APP_ONLY, CN_COMMAND, nullptr, nullptr));
}

TEST_F(CommandRouting, ContinueRoutingLetsTheNextTargetDecide)
{
    CTestCmdUI state;
    state.m_nID = ID_CHAINED;
    state.DoUpdate(frame, FALSE);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"view-update", "doc-update"}));
    EXPECT_FALSE(state.m_bEnabled);
}

TEST_F(CommandRouting, MenuAndAcceleratorCommandsDisabledByTheirUpdateHandlerAreRefused)
{
    Command(ID_CHAINED, 0);
    Command(ID_DISABLED, 0);
    Command(ID_DISABLED, 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"view-update", "doc-update"}));

    // A control's notification is not a menu command: it is not checked against the update.
    CButton button;
    ASSERT_TRUE(button.Create(L"x", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 10, 10), frame, ID_DISABLED));
    g_calls.clear();
    Command(ID_DISABLED, BN_CLICKED, button.m_hWnd);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"frame-disabled"}));
    button.DestroyWindow();
}

TEST_F(CommandRouting, DoUpdateDisablesOnlyItemsWithoutAnyHandler)
{
    CTestCmdUI noHandler;
    noHandler.m_nID = ID_NOBODY;
    noHandler.DoUpdate(frame, TRUE);
    EXPECT_FALSE(noHandler.m_bEnabled);

    CTestCmdUI commandOnly;   // a command handler (of the application) but no update handler
    commandOnly.m_nID = ID_APP_ONLY;
    commandOnly.DoUpdate(frame, TRUE);
    EXPECT_TRUE(commandOnly.m_bEnabled);
    EXPECT_TRUE(g_calls.empty()) << "asking for a handler must not run it";
}

TEST_F(CommandRouting, MenuPopupIsUpdatedThroughTheRoute)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_ALL, L"All");   // grayed, but it has a handler
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_NOBODY, L"Nobody");
    popup.AppendMenu(MF_STRING, ID_DISABLED, L"Disabled");
    popup.AppendMenu(MF_STRING, ID_CHECKED, L"Check me");

    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.m_hMenu), MAKELPARAM(0, FALSE));

    auto grayed = [&](UINT id) { return (popup.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(grayed(ID_ALL)) << "a handled command is enabled";
    EXPECT_TRUE(grayed(ID_NOBODY)) << "no handler: disabled";
    EXPECT_TRUE(grayed(ID_DISABLED));
    EXPECT_TRUE(popup.GetMenuState(ID_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
    CString text;
    popup.GetMenuString(ID_CHECKED, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"Checked item");
    EXPECT_TRUE(g_calls.empty());
}

} // namespace
