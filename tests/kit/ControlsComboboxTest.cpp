// The combo boxes with their own edit part and list: which texts reach the edit, the list never
// jumping to a match, the parent told of every text set, and the history combo's stored history.
#include "kit/controls/CComboBox2.h"
#include "kit/controls/CHistComboBox.h"
#include "platform/classlib/Geometry.h"
#include "platform/core/WindowHelpers.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/HistList.h"
#include "tests/common/MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kComboId = 9250;
constexpr const wchar_t* kHistoryName = L"KitComboTest";

// The combo's parent: notes the edit-text notifications it is posted.
class ComboParent : public CWnd
{
public:
    int textSetNotifications = 0;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == kEditTextSetNotification && LOWORD(wParam) == kComboId)
            ++textSetNotifications;
        return CWnd::OnCommand(wParam, lParam);
    }
};

std::wstring Text(HWND window)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, ARRAYSIZE(text));
    return text;
}

void StoreHistory(std::vector<std::wstring> newestFirst)
{
    CSHistList history;
    history.Load(kHistoryName, 40);
    history.RemoveAll();
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        history.Update(it->c_str());
    history.Store();
}

std::vector<std::wstring> StoredHistory()
{
    CSHistList history;
    history.Load(kHistoryName, 40);
    std::vector<std::wstring> entries;
    for (int i = 0; i < history.GetCount(); ++i)
        entries.push_back(history.GetAt(i));
    return entries;
}

template <class Combo>
class ComboFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxDefaultWndClass(), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300,
                                    nullptr, nullptr));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, CRect(10, 10, 210, 200),
                                 &parent, kComboId));
        combo.SubclassParts();
        edit = ::GetDlgItem(combo.m_hWnd, 1001);
    }

    void TearDown() override
    {
        parent.DestroyWindow();
        qx::test::PumpMessages();
    }

    // A combo notification as the combo sends it to its parent.
    void Notify(WORD code) { parent.SendMessage(WM_COMMAND, MAKEWPARAM(kComboId, code), reinterpret_cast<LPARAM>(combo.m_hWnd)); }
    void SetEditDirectly(const wchar_t* text) { ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

    ComboParent parent;
    Combo combo;
    HWND edit = nullptr;
};

using ComboBox2 = ComboFixture<CComboBox2>;
using HistCombo = ComboFixture<CHistComboBox>;

} // namespace

TEST_F(ComboBox2, FindsItsPartsAndLearnsItsIdFromTheFirstNotification)
{
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(combo.GetEditCtrl().m_hWnd, edit);
    HWND list = GetComboListBox(combo.m_hWnd);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(CWnd::FromHandlePermanent(list), nullptr);
    EXPECT_EQ(combo.GetCtrlId(), 0);
    Notify(CBN_SELENDCANCEL);
    EXPECT_EQ(combo.GetCtrlId(), static_cast<int>(kComboId));
}

TEST_F(ComboBox2, ListNeverFindsAMatchingItem)
{
    for (const wchar_t* text : {L"Alpha", L"Beta", L"Gamma"})
        combo.AddString(text);
    HWND list = GetComboListBox(combo.m_hWnd);
    EXPECT_EQ(::SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Beta")), LB_ERR);
    EXPECT_EQ(::SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Ga")), LB_ERR);
    EXPECT_EQ(combo.FindStringExact(-1, L"Beta"), CB_ERR);
}

TEST_F(ComboBox2, OpenListKeepsTheEditTextUntilAnItemIsChosen)
{
    for (const wchar_t* text : {L"Alpha", L"Beta", L"Gamma"})
        combo.AddString(text);
    SetEditDirectly(L"typed");
    Notify(CBN_DROPDOWN);
    combo.SetCurSel(1);   // the combo writes the item's text to the edit: kept out
    SetEditDirectly(L"Beta");
    EXPECT_EQ(Text(edit), L"typed");

    Notify(CBN_SELENDOK);
    EXPECT_EQ(Text(edit), L"Beta");
    EXPECT_EQ(combo.GetEditSel(), static_cast<DWORD>(MAKELONG(4, 4)));

    Notify(CBN_DROPDOWN);
    Notify(CBN_CLOSEUP);
    SetEditDirectly(L"after close");
    EXPECT_EQ(Text(edit), L"after close");
}

TEST_F(ComboBox2, ClearedSelectionSwallowsOneEmptyText)
{
    combo.SetCurSel(-1);
    SetEditDirectly(L"keep");
    Notify(CBN_SELCHANGE);
    SetEditDirectly(L"");
    EXPECT_EQ(Text(edit), L"keep");
    SetEditDirectly(L"");
    EXPECT_EQ(Text(edit), L"");
}

TEST_F(ComboBox2, SetEditTextPutsTheCaretAtTheEndAndLocksTheEdit)
{
    combo.SetEditText(L"C:\\Data");
    EXPECT_EQ(Text(edit), L"C:\\Data");
    EXPECT_EQ(combo.GetEditSel(), static_cast<DWORD>(MAKELONG(7, 7)));
    SetEditDirectly(L"other");
    EXPECT_EQ(Text(edit), L"C:\\Data");
}

TEST_F(ComboBox2, ParentHearsOfEveryTextSetIncludingSwallowedOnes)
{
    Notify(CBN_SELENDCANCEL);   // the combo learns its id
    qx::test::PumpMessages();
    parent.textSetNotifications = 0;
    SetEditDirectly(L"one");
    Notify(CBN_DROPDOWN);
    SetEditDirectly(L"swallowed");
    qx::test::PumpMessages();
    EXPECT_EQ(parent.textSetNotifications, 2);
}

TEST_F(HistCombo, ShowsAtMostFifteenEntriesAndTheClearItem)
{
    std::vector<std::wstring> stored;
    for (int i = 0; i < 18; ++i)
        stored.push_back(L"C:\\Folder" + std::to_wstring(i));
    StoreHistory(stored);

    combo.Init(kHistoryName, CHistComboBox::offerClearItem);
    ASSERT_EQ(combo.GetCount(), 16);
    for (int i = 0; i < 15; ++i)
    {
        CString item;
        combo.GetLBText(i, item);
        EXPECT_STREQ(item, stored[static_cast<size_t>(i)].c_str());
    }
    CString last;
    combo.GetLBText(15, last);
    EXPECT_STREQ(last, L"<Clear list...>");
    EXPECT_EQ(Text(combo.m_hWnd), L"C:\\Folder0");
    EXPECT_TRUE(combo.GetExtendedUI());
    StoreHistory({});
}

TEST_F(HistCombo, EmptyHistoryHasNoClearItem)
{
    StoreHistory({});
    combo.Init(kHistoryName, CHistComboBox::offerClearItem);
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(HistCombo, CommitPutsTheTextFirstAndStoresIt)
{
    StoreHistory({L"C:\\Old", L"C:\\Older"});
    combo.Init(kHistoryName, CHistComboBox::offerClearItem | CHistComboBox::matchNoCase);
    SetEditDirectly(L"c:\\older");
    combo.Commit();
    EXPECT_EQ(StoredHistory(), (std::vector<std::wstring>{L"c:\\older", L"C:\\Old"}));

    // The clear item's text is never taken as an entry, nor does it reach the edit.
    SetEditDirectly(L"<clear LIST...>");
    EXPECT_EQ(Text(edit), L"c:\\older");
    combo.Commit();
    EXPECT_EQ(StoredHistory(), (std::vector<std::wstring>{L"c:\\older", L"C:\\Old"}));
    StoreHistory({});
}

TEST_F(HistCombo, ChoosingTheClearItemAsksFirst)
{
    struct Case
    {
        DWORD options;
        int answer;   // 0: no question expected
        std::vector<std::wstring> after;
    };
    const Case cases[] = {
        {CHistComboBox::offerClearItem, IDNO, {L"C:\\One", L"C:\\Two"}},
        {CHistComboBox::offerClearItem, IDYES, {L"typed"}},
        {CHistComboBox::offerClearItem | CHistComboBox::clearItemDoesNothing, 0, {L"C:\\One", L"C:\\Two"}},
    };
    for (const Case& c : cases)
    {
        StoreHistory({L"C:\\One", L"C:\\Two"});
        combo.Init(kHistoryName, c.options);
        SetEditDirectly(L"typed");
        qx::prompt::ScriptedResponder script;
        if (c.answer)
            script.Then(c.answer);

        // The list is open while the user chooses.
        Notify(CBN_DROPDOWN);
        combo.SetCurSel(combo.GetCount() - 1);
        ASSERT_TRUE(combo.IsClearItemSelected());
        Notify(CBN_SELENDOK);
        Notify(CBN_CLOSEUP);

        EXPECT_EQ(StoredHistory(), c.after) << "answer " << c.answer;
        EXPECT_EQ(Text(edit), L"typed") << "answer " << c.answer;
        EXPECT_EQ(script.Unexpected(), 0u);
        ASSERT_EQ(script.Asked().size(), c.answer ? 1u : 0u);
        if (c.answer)
        {
            EXPECT_EQ(script.Asked()[0].text, L"Are you sure you want to clear the history list?");
            EXPECT_EQ(script.Asked()[0].style & (MB_YESNO | MB_ICONQUESTION),
                      static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        }
    }
    StoreHistory({});
}

TEST_F(HistCombo, DeleteInTheOpenListRemovesTheHighlightedEntry)
{
    for (DWORD options : {DWORD(CHistComboBox::offerClearItem | CHistComboBox::deleteKeyRemovesEntry),
                          DWORD(CHistComboBox::offerClearItem)})
    {
        StoreHistory({L"C:\\One", L"C:\\Two", L"C:\\Three"});
        combo.Init(kHistoryName, options);
        combo.ShowDropDown(TRUE);
        qx::test::PumpMessages();
        ASSERT_TRUE(combo.GetDroppedState());
        combo.SetCurSel(1);
        ::SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 0);
        ::SendMessageW(edit, WM_KEYUP, VK_DELETE, 0);
        combo.ShowDropDown(FALSE);
        qx::test::PumpMessages();

        const bool removes = (options & CHistComboBox::deleteKeyRemovesEntry) != 0;
        const std::vector<std::wstring> expected =
            removes ? std::vector<std::wstring>{L"C:\\One", L"C:\\Three"}
                    : std::vector<std::wstring>{L"C:\\One", L"C:\\Two", L"C:\\Three"};
        EXPECT_EQ(StoredHistory(), expected);
        EXPECT_EQ(combo.GetCount(), static_cast<int>(expected.size()) + 1);   // with the clear item
    }
    StoreHistory({});
}

TEST_F(HistCombo, EnterFollowsAChoiceWhenAsked)
{
    StoreHistory({L"C:\\One"});
    for (DWORD options : {DWORD(CHistComboBox::enterAfterChoice), DWORD(0)})
    {
        combo.Init(kHistoryName, options);
        qx::test::PumpMessages();
        combo.SetCurSel(0);
        Notify(CBN_SELENDOK);
        MSG msg;
        const bool posted = ::PeekMessageW(&msg, combo.m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE) && msg.wParam == 13;
        EXPECT_EQ(posted, options != 0);
    }
    StoreHistory({});
}
