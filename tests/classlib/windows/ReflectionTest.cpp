// Notifications reflected to the control that sent them, before (or instead of) the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/classlib/windows/WindowsTestSupport.h"

using qx::test::MessageSequence;

namespace {

std::vector<std::string> g_calls;

constexpr UINT kEatingButton = 11;    // handles its own click
constexpr UINT kSharingButton = 12;   // handles its click and lets the parent see it too
constexpr UINT kPlainButton = 13;     // no reflection: the parent handles it

class EatingButton : public CButton
{
protected:
    void OnClicked() { g_calls.push_back("button"); }
    void OnNotifyClick(NMHDR*, LRESULT* result)
    {
        g_calls.push_back("button notify");
        *result = 42;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(EatingButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, &EatingButton::OnClicked)
    ON_NOTIFY_REFLECT(NM_CLICK, &EatingButton::OnNotifyClick)
END_MESSAGE_MAP()

class SharingButton : public CButton
{
protected:
    BOOL OnClicked()
    {
        g_calls.push_back("sharing button");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SharingButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &SharingButton::OnClicked)
END_MESSAGE_MAP()

class ParentWnd : public qx::test::RecordingWnd
{
public:
    using RecordingWnd::RecordingWnd;

protected:
    void OnEating() { g_calls.push_back("parent 11"); }
    void OnSharing() { g_calls.push_back("parent 12"); }
    void OnPlain() { g_calls.push_back("parent 13"); }
    void OnNotifyClick(NMHDR*, LRESULT*) { g_calls.push_back("parent notify"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
    ON_BN_CLICKED(kEatingButton, &ParentWnd::OnEating)
    ON_BN_CLICKED(kSharingButton, &ParentWnd::OnSharing)
    ON_BN_CLICKED(kPlainButton, &ParentWnd::OnPlain)
    ON_NOTIFY(NM_CLICK, kEatingButton, &ParentWnd::OnNotifyClick)
END_MESSAGE_MAP()

class Reflection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), L"parent", WS_OVERLAPPED, 0, 0, 200, 100, nullptr,
                                    nullptr));
        ASSERT_TRUE(eating.Create(L"a", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 20, 20), &parent, kEatingButton));
        ASSERT_TRUE(sharing.Create(L"b", WS_CHILD | BS_PUSHBUTTON, CRect(20, 0, 40, 20), &parent, kSharingButton));
        ASSERT_TRUE(plain.Create(L"c", WS_CHILD | BS_PUSHBUTTON, CRect(40, 0, 60, 20), &parent, kPlainButton));
        // A click activates the window and moves the focus: not what this test is about.
        for (UINT noise : {static_cast<UINT>(WM_QUERYNEWPALETTE), static_cast<UINT>(WM_ACTIVATEAPP),
                           static_cast<UINT>(WM_NCACTIVATE), static_cast<UINT>(WM_ACTIVATE),
                           static_cast<UINT>(WM_SETFOCUS), static_cast<UINT>(WM_KILLFOCUS)})
            seq.Ignore(noise);
        g_calls.clear();
        seq.Flush();
    }
    void TearDown() override { parent.DestroyWindow(); }

    qx::test::TestApp app;
    MessageSequence seq;
    ParentWnd parent{seq};
    EatingButton eating;
    SharingButton sharing;
    CButton plain;
};

TEST_F(Reflection, ControlNotificationGoesToTheControlFirst)
{
    struct Case { CButton* button; std::vector<std::string> calls; } cases[] = {
        {&eating, {"button"}},
        {&sharing, {"sharing button", "parent 12"}},
        {&plain, {"parent 13"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        seq.Flush();
        c.button->SendMessage(BM_CLICK);
        EXPECT_SEQUENCE(seq, {{WM_COMMAND, qx::test::wparam, MAKEWPARAM(c.button->GetDlgCtrlID(), BN_CLICKED)}},
                        "parent during the click");
        EXPECT_EQ(g_calls, c.calls) << "button " << c.button->GetDlgCtrlID();
    }
}

TEST_F(Reflection, ReflectedWmNotifySetsTheResultAndSparesTheParent)
{
    NMHDR nmhdr{eating.m_hWnd, kEatingButton, static_cast<UINT>(NM_CLICK)};
    LRESULT result = parent.SendMessage(WM_NOTIFY, kEatingButton, reinterpret_cast<LPARAM>(&nmhdr));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"button notify"}));
}

} // namespace
