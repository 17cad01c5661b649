#include <gtest/gtest.h>

#include "kit/helpers/DlgItems.h"

namespace {

constexpr int kChildId = 100;
constexpr int kMissingId = 101;

// A hidden parent with one edit child.
class DlgItemsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        parent_ = ::CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP, 0, 0, 200, 100,
                                    nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
        child_ = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kChildId)),
                                   ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(child_, nullptr);
    }
    void TearDown() override { ::DestroyWindow(parent_); }

    HWND parent_ = nullptr;
    HWND child_ = nullptr;
};

TEST_F(DlgItemsTest, HelpersActOnTheChild)
{
    EXPECT_TRUE(EnableDlgItem(parent_, kChildId, FALSE));
    EXPECT_FALSE(::IsWindowEnabled(child_));
    EXPECT_FALSE(IsDlgItemEnabled(parent_, kChildId));
    EXPECT_TRUE(EnableDlgItem(parent_, kChildId, TRUE));
    EXPECT_TRUE(IsDlgItemEnabled(parent_, kChildId));

    EXPECT_TRUE(ShowDlgItem(parent_, kChildId, FALSE));
    EXPECT_FALSE(::GetWindowLongW(child_, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(ShowDlgItem(parent_, kChildId, TRUE));
    EXPECT_TRUE(::GetWindowLongW(child_, GWL_STYLE) & WS_VISIBLE);

    EXPECT_TRUE(SendDlgItemMsg(parent_, kChildId, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"sent")));
    wchar_t text[16];
    ::GetWindowTextW(child_, text, 16);
    EXPECT_STREQ(text, L"sent");
}

TEST_F(DlgItemsTest, MissingChildGivesFalse)
{
    EXPECT_FALSE(EnableDlgItem(parent_, kMissingId, TRUE));
    EXPECT_FALSE(IsDlgItemEnabled(parent_, kMissingId));
    EXPECT_FALSE(ShowDlgItem(parent_, kMissingId, TRUE));
    EXPECT_FALSE(FocusDlgItem(parent_, kMissingId));
    EXPECT_FALSE(SendDlgItemMsg(parent_, kMissingId, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x")));
}

}  // namespace
