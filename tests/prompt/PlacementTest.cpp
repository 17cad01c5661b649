// Message boxes open owned by the window they belong to and centred over it, kept on the screen.
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"
#include "tests/common/ModalProbe.h"

#include <gtest/gtest.h>

namespace qx::prompt {
namespace {

HWND g_finderWindow = nullptr;
HWND FinderWindow() { return g_finderWindow; }

struct FinderScope {
    explicit FinderScope(HWND window) { g_finderWindow = window; SetDefaultOwnerFinder(FinderWindow); }
    ~FinderScope() { SetDefaultOwnerFinder(nullptr); g_finderWindow = nullptr; }
};

TEST(Placement, MessageBoxIsCentredOverTheOwnerItIsGiven)
{
    test::OffCentreOwner owner;
    test::OffCentreOwner other(600, 300, 300, 200);
    FinderScope finder(other.Handle());   // an owner given wins over the default one
    test::ModalProbe probe;
    Message(owner.Handle(), L"Centred?", L"Quorvex", MB_OK | MB_ICONQUESTION);
    ASSERT_NE(probe.Seen().window, nullptr) << "no message box came up";
    EXPECT_EQ(probe.Seen().owner, owner.Handle());
    EXPECT_TRUE(test::IsCentredOver(probe.Seen().rect, owner.Handle()));
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle())) << "the owner is enabled again";
}

TEST(Placement, MessageBoxWithoutOwnerBelongsToTheWindowInFront)
{
    test::OffCentreOwner front(500, 200, 400, 300);
    FinderScope finder(front.Handle());
    test::ModalProbe probe;
    Message(nullptr, L"Whose?", L"Quorvex", MB_OK);
    ASSERT_NE(probe.Seen().window, nullptr) << "no message box came up";
    EXPECT_EQ(probe.Seen().owner, front.Handle());
    EXPECT_TRUE(test::IsCentredOver(probe.Seen().rect, front.Handle()));
}

// A top-level window of the test's thread, shown or hidden, owned by `owner` when given.
HWND MakeWindow(HWND owner, bool visible)
{
    HWND window = ::CreateWindowExW(0, L"#32770", L"window", WS_POPUP | WS_CAPTION, 100, 100, 300, 200, owner,
                                    nullptr, nullptr, nullptr);
    if (visible)
        ::ShowWindow(window, SW_SHOW);
    return window;
}

TEST(Placement, AHiddenOrDisabledOwnerGivesWayToTheWindowInFront)
{
    struct Case {
        const char* what;
        bool ownerVisible;
        bool ownerEnabled;
        bool popupOverOwner;   // a window of the owner's in front of it (a modal dialog)
        bool frontFound;       // the default owner's window, shown, beside the owner
        enum { Owner, Popup, Front, None } expected;
    };
    const Case cases[] = {
        {"shown and enabled: itself", true, true, false, true, Case::Owner},
        {"hidden (the main window before it shows): the window in front", false, true, false, true, Case::Front},
        {"disabled under its modal dialog: that dialog", true, false, true, false, Case::Popup},
        {"hidden, and nothing in front: no owner", false, true, false, false, Case::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND front = MakeWindow(nullptr, true);
        HWND owner = MakeWindow(nullptr, c.ownerVisible);
        HWND popup = c.popupOverOwner ? MakeWindow(owner, true) : nullptr;
        if (popup)
            ::SetActiveWindow(popup);
        else
            ::SetActiveWindow(owner);   // a hidden window can hold the activation under Wine
        ::EnableWindow(owner, c.ownerEnabled);
        FinderScope finder(c.frontFound ? front : nullptr);
        if (!c.frontFound)
            ::DestroyWindow(front);
        const HWND expected = c.expected == Case::Owner ? owner
                              : c.expected == Case::Popup ? popup
                              : c.expected == Case::Front ? front
                                                          : nullptr;
        EXPECT_EQ(OwnerFor(owner), expected);
        if (popup)
            ::DestroyWindow(popup);
        ::DestroyWindow(owner);
        if (::IsWindow(front))
            ::DestroyWindow(front);
    }
}

TEST(Placement, CentredWindowStaysInsideTheWorkArea)
{
    // An owner mostly off the screen's left and top edges: its centre would put the window half
    // outside the screen.
    test::OffCentreOwner owner(-500, -350, 600, 400);
    test::OffCentreOwner window(700, 500, 300, 200);
    CentreOver(window.Handle(), owner.Handle());
    RECT rect{};
    ::GetWindowRect(window.Handle(), &rect);
    MONITORINFO monitor{sizeof monitor};
    ::GetMonitorInfoW(::MonitorFromWindow(owner.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_EQ(rect.left, monitor.rcWork.left);
    EXPECT_EQ(rect.top, monitor.rcWork.top);
    EXPECT_EQ(rect.right - rect.left, 300) << "the size is kept";
}

TEST(Placement, OnlyTheFirstWindowOfAScopeIsMoved)
{
    test::OffCentreOwner owner;
    CentredOnOwner centred;
    // The scope's dialog, then a second window of the same thread: only the first is centred.
    HWND first = ::CreateWindowExW(0, L"#32770", L"first", WS_POPUP | WS_CAPTION, 0, 0, 200, 100,
                                   owner.Handle(), nullptr, nullptr, nullptr);
    HWND second = ::CreateWindowExW(0, L"#32770", L"second", WS_POPUP | WS_CAPTION, 0, 0, 200, 100,
                                    owner.Handle(), nullptr, nullptr, nullptr);
    ::ShowWindow(first, SW_SHOW);
    ::ShowWindow(second, SW_SHOW);
    RECT firstRect{}, secondRect{};
    ::GetWindowRect(first, &firstRect);
    ::GetWindowRect(second, &secondRect);
    EXPECT_TRUE(test::IsCentredOver(firstRect, owner.Handle()));
    EXPECT_EQ(secondRect.left, 0);
    EXPECT_EQ(secondRect.top, 0);
    ::DestroyWindow(second);
    ::DestroyWindow(first);
}

TEST(Placement, AWindowThatChangesItsOwnSizeIsCentredAgainUntilTheUserMovesIt)
{
    test::OffCentreOwner owner;
    CentredOnOwner centred;
    HWND window = ::CreateWindowExW(0, L"#32770", L"laid out later", WS_POPUP | WS_CAPTION, 0, 0, 200, 100,
                                    owner.Handle(), nullptr, nullptr, nullptr);
    ::ShowWindow(window, SW_SHOW);
    RECT rect{};
    // Its layout done after the first show, as the file dialogs do: centred for the new size.
    ::SetWindowPos(window, nullptr, 0, 0, 360, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 360);
    EXPECT_TRUE(test::IsCentredOver(rect, owner.Handle()));
    // Once the user moves it, where it is stays the user's, a later size change too.
    ::SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    ::SetWindowPos(window, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    ::DestroyWindow(window);
}

} // namespace
} // namespace qx::prompt
