// The customisable bar on a real toolbar control: its layout applied, saved, restored and reset
// through the control's notifications, and the customisation dialog's button list.
#include "kit/toolbar/FrameBar.h"
#include "kit/toolbar/ToolBarLayout.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/util/RegKey.h"
#include "tests/common/ModalProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr wchar_t kValue[] = L"ToolBar";
const WORD kBarButtons[] = {200, 201, 202, 203, 0};
const WORD kDropDown[] = {202, 0};
const WORD kDefault[] = {200, 201, 0, 202, kLayoutEnd};

class FrameBarWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeleteValue();
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, L"Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    }

    void TearDown() override
    {
        frame->DestroyWindow();
        DeleteValue();
    }

    static void DeleteValue()
    {
        RegKey key(FrameBar::LayoutKeyPath().c_str(), RegKey::modeWrite);
        key.DelValue(kValue);
    }

    void Make(FrameBar& bar)
    {
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
        bar.SetLayoutStore(kValue, kDefault, 0);
    }

    LRESULT Notify(FrameBar& bar, UINT code, NMHDR* header = nullptr)
    {
        NMHDR plain = {};
        if (!header)
            header = &plain;
        header->hwndFrom = bar.m_hWnd;
        header->idFrom = 0xE800;
        header->code = code;
        return frame->SendMessage(WM_NOTIFY, 0xE800, reinterpret_cast<LPARAM>(header));
    }

    CFrameWnd* frame = nullptr;
};

TEST_F(FrameBarWindow, DefaultLayoutGivesImagesFromTheTableAndDropDownStyles)
{
    FrameBar bar(kBarButtons, 0, kDropDown);
    Make(bar);
    EXPECT_EQ((std::vector<WORD>{200, 201, 0, 202}), bar.GetLayout());
    TBBUTTON button = {};
    bar.SendMessage(TB_GETBUTTON, 3, reinterpret_cast<LPARAM>(&button));
    EXPECT_EQ(2, button.iBitmap);
    EXPECT_TRUE(button.fsStyle & BTNS_DROPDOWN);
    bar.SendMessage(TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&button));
    EXPECT_EQ(1, button.iBitmap);
    EXPECT_FALSE(button.fsStyle & BTNS_DROPDOWN);

    // Ids the table lacks are skipped; a single separator is an empty bar.
    const WORD stale[] = {999, 203, 0, 998};
    bar.ApplyLayout(stale, 4);
    EXPECT_EQ((std::vector<WORD>{203, 0}), bar.GetLayout());
    const WORD empty[] = {0};
    bar.ApplyLayout(empty, 1);
    EXPECT_TRUE(bar.GetLayout().empty());
}

TEST_F(FrameBarWindow, CustomisedLayoutIsSavedRestoredAndReset)
{
    {
        FrameBar bar(kBarButtons);
        Make(bar);
        const WORD custom[] = {203, 0, 200};
        bar.ApplyLayout(custom, 3);
        Notify(bar, TBN_ENDADJUST);
    }
    RegKey key(FrameBar::LayoutKeyPath().c_str());
    EXPECT_EQ(6u, key.GetBinSize(kValue));

    FrameBar restored(kBarButtons);
    Make(restored);
    EXPECT_EQ((std::vector<WORD>{203, 0, 200}), restored.GetLayout());

    Notify(restored, TBN_RESET);
    EXPECT_EQ((std::vector<WORD>{200, 201, 0, 202}), restored.GetLayout());
    EXPECT_EQ(0u, RegKey(FrameBar::LayoutKeyPath().c_str()).GetBinSize(kValue));
}

TEST_F(FrameBarWindow, EmptyBarIsStoredAsOneSeparatorAndOddValuesAreIgnored)
{
    {
        FrameBar bar(kBarButtons);
        Make(bar);
        const WORD empty[] = {0};
        bar.ApplyLayout(empty, 1);
        Notify(bar, TBN_ENDADJUST);
    }
    {
        FrameBar bar(kBarButtons);
        Make(bar);
        EXPECT_TRUE(bar.GetLayout().empty());
    }
    const BYTE odd[] = {200, 0, 1};
    RegKey(FrameBar::LayoutKeyPath().c_str(), RegKey::modeWrite).PutBin(kValue, odd, 3);
    FrameBar bar(kBarButtons);
    Make(bar);
    EXPECT_EQ((std::vector<WORD>{200, 201, 0, 202}), bar.GetLayout());
}

TEST_F(FrameBarWindow, LayoutOutlivesTheStartUpCleanUpOfObsoleteToolbarValues)
{
    EXPECT_EQ(L"HKCU\\Software\\Tavelor\\Quorvex", FrameBar::LayoutKeyPath());
    {
        FrameBar bar(kBarButtons);
        Make(bar);
        const WORD custom[] = {201};
        bar.ApplyLayout(custom, 1);
        Notify(bar, TBN_ENDADJUST);
    }
    // What start-up removes: "Toolbar" and "ToolbarSize" under the old key.
    RegKey old(HKEY_CURRENT_USER, L"Software\\Tavelor\\Quorvex\\Quorvex", RegKey::modeWrite);
    old.DelValue(L"Toolbar");
    old.DelValue(L"ToolbarSize");
    FrameBar bar(kBarButtons);
    Make(bar);
    EXPECT_EQ((std::vector<WORD>{201}), bar.GetLayout());
}

TEST_F(FrameBarWindow, ButtonInfoListsTheTableAndNeverWritesIntoAnEmptyBuffer)
{
    FrameBar bar(kBarButtons, 0, kDropDown);
    Make(bar);
    NMTOOLBARW info = {};
    wchar_t text[8] = {L'#', L'#'};
    info.pszText = text + 1;
    info.cchText = 0;
    info.iItem = 2;
    EXPECT_EQ(TRUE, Notify(bar, TBN_GETBUTTONINFOW, &info.hdr));
    EXPECT_EQ(202, info.tbButton.idCommand);
    EXPECT_EQ(2, info.tbButton.iBitmap);
    EXPECT_TRUE(info.tbButton.fsStyle & BTNS_DROPDOWN);
    EXPECT_EQ(L'#', text[0]);
    EXPECT_EQ(L'#', text[1]);

    info.iItem = 4;
    EXPECT_EQ(FALSE, Notify(bar, TBN_GETBUTTONINFOW, &info.hdr));
    EXPECT_EQ(TRUE, Notify(bar, TBN_QUERYINSERT));
    EXPECT_EQ(TRUE, Notify(bar, TBN_QUERYDELETE));
}

TEST(FrameBarNoWindow, CallsOnABarWithoutAWindowAreSkipped)
{
    FrameBar bar(kBarButtons);
    bar.SetFlat(TRUE);
    bar.ApplyLayout(kDefault, 4);
    bar.SaveLayout();
    bar.RecalcParentLayout();
    EXPECT_TRUE(bar.GetLayout().empty());
    EXPECT_FALSE(bar.IsFlat());
}

} // namespace

namespace {

// The customisation dialog, opened as the user opens it (a double-click on the bar's empty part),
// is centred over the frame, not at the corner of the screen.
TEST_F(FrameBarWindow, TheCustomisationDialogOpensCentredOverTheFrame)
{
    frame->SetWindowPos(nullptr, 60, 40, 900, 560, SWP_NOZORDER);   // wider than the dialog
    frame->ShowWindow(SW_SHOW);
    FrameBar bar(kBarButtons, 4, kDropDown);
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    bar.ModifyStyle(0, CCS_ADJUSTABLE);
    bar.SetLayoutStore(kValue, kDefault, 0);
    frame->RecalcLayout();
    RECT client;
    ::GetClientRect(bar.m_hWnd, &client);
    qx::test::ModalProbe probe;
    bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(client.right - 4, client.bottom / 2));
    ASSERT_NE(probe.Seen().window, nullptr) << "the dialog was never seen";
    EXPECT_TRUE(qx::test::IsCentredOver(probe.Seen().rect, frame->m_hWnd));
    frame->ShowWindow(SW_HIDE);
}

} // namespace
