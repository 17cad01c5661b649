// A message sent to a window's descendants: which windows hear it, and in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

constexpr UINT kProbe = WM_APP + 7;

// A window with an object that notes its name when it hears the probe.
class NamedWnd : public CWnd
{
public:
    NamedWnd(std::vector<std::wstring>& heard, const wchar_t* name) : heard_(heard), name_(name) {}

    bool MakeChildOf(HWND parent)
    {
        return CreateEx(0, AfxDefaultWndClass(), name_.c_str(), WS_CHILD, 0, 0, 10, 10, parent, nullptr) != FALSE;
    }

    std::function<void()> onHeard;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kProbe)
            return CWnd::WindowProc(message, wParam, lParam);
        heard_.push_back(name_);
        if (onHeard)
            onHeard();
        return 0;
    }

private:
    std::vector<std::wstring>& heard_;
    std::wstring name_;
};

// top: A (with A1, and R, a window without an object, with R1), then B.
struct Family
{
    std::vector<std::wstring> heard;
    NamedWnd top{heard, L"top"}, a{heard, L"A"}, a1{heard, L"A1"}, r1{heard, L"R1"}, b{heard, L"B"};
    HWND r = nullptr;

    Family()
    {
        EXPECT_TRUE(top.CreateEx(0, AfxDefaultWndClass(), L"top", WS_POPUP, 0, 0, 100, 80, nullptr, nullptr));
        EXPECT_TRUE(a.MakeChildOf(top.m_hWnd));
        EXPECT_TRUE(a1.MakeChildOf(a.m_hWnd));
        r = ::CreateWindowExW(0, L"STATIC", L"R", WS_CHILD, 0, 0, 10, 10, a.m_hWnd, nullptr, nullptr, nullptr);
        EXPECT_NE(r, nullptr);
        EXPECT_TRUE(r1.MakeChildOf(r));
        EXPECT_TRUE(b.MakeChildOf(top.m_hWnd));
    }
    ~Family()
    {
        if (top.m_hWnd)
            top.DestroyWindow();
    }

    ptrdiff_t Place(const wchar_t* name) const
    {
        return std::find(heard.begin(), heard.end(), name) - heard.begin();
    }
    bool Heard(const wchar_t* name) const { return Place(name) < static_cast<ptrdiff_t>(heard.size()); }
    std::vector<std::wstring> HeardInOrderOfName() const
    {
        std::vector<std::wstring> names = heard;
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(Descendants, EveryWindowWithAnObjectHearsOnceEachBeforeItsOwnChildren)
{
    qx::test::TestApp app;
    Family family;
    family.top.SendMessageToDescendants(kProbe, 0, 0, TRUE, TRUE);

    EXPECT_EQ(family.HeardInOrderOfName(), (std::vector<std::wstring>{L"A", L"A1", L"B", L"R1"}))
        << "every descendant with an object, once; R1 below a window without one too; not the window itself";
    EXPECT_LT(family.Place(L"A"), family.Place(L"A1"));
    // Siblings in z-order, each with its whole subtree before the next sibling.
    const bool aFirst = ::GetWindow(family.top.m_hWnd, GW_CHILD) == family.a.m_hWnd;
    EXPECT_EQ(family.Place(L"A1") < family.Place(L"B"), aFirst);
    EXPECT_EQ(family.Place(L"R1") < family.Place(L"B"), aFirst);
}

TEST(Descendants, NotDeepOnlyTheChildrenHear)
{
    qx::test::TestApp app;
    Family family;
    family.top.SendMessageToDescendants(kProbe, 0, 0, FALSE, TRUE);
    EXPECT_EQ(family.HeardInOrderOfName(), (std::vector<std::wstring>{L"A", L"B"}));
}

TEST(Descendants, AWindowDestroyedOnTheWayIsNotReached)
{
    qx::test::TestApp app;
    Family family;
    // Whichever of A and B hears first destroys the other.
    family.a.onHeard = [&] {
        if (family.b.m_hWnd)
            family.b.DestroyWindow();
    };
    family.b.onHeard = [&] {
        if (family.a.m_hWnd)
            family.a.DestroyWindow();
    };
    family.top.SendMessageToDescendants(kProbe, 0, 0, TRUE, TRUE);
    EXPECT_NE(family.Heard(L"A"), family.Heard(L"B")) << "only the first of the two";
}

} // namespace
