// Dialog data exchange both ways: members to controls when filling, controls to members when
// saving, and the refusals that keep a dialog open.
#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/Controls.h"
#include "platform/prompt/Prompt.h"
#include "tests/classlib/dialogs/DialogTemplate.h"

namespace {

enum : WORD {
    IDC_NAME = 1001,
    IDC_COUNT,
    IDC_LIMIT,
    IDC_ENABLED,
    IDC_RADIO_A,
    IDC_RADIO_B,
    IDC_RADIO_C,
    IDC_COMBO,
    IDC_LIST,
    IDC_AFTER_RADIOS,
};

DialogTemplate ExchangeTemplate()
{
    DialogTemplate t(L"Exchange", WS_POPUP | WS_CAPTION, 220, 180);
    t.Control(L"EDIT", IDC_NAME, L"", WS_BORDER | ES_AUTOHSCROLL, 7, 7, 100, 12)
        .Control(L"EDIT", IDC_COUNT, L"", WS_BORDER | ES_AUTOHSCROLL, 7, 22, 100, 12)
        .Control(L"EDIT", IDC_LIMIT, L"", WS_BORDER | ES_AUTOHSCROLL, 7, 37, 100, 12)
        .Control(L"BUTTON", IDC_ENABLED, L"Enabled", BS_AUTOCHECKBOX, 7, 52, 100, 10)
        .Control(L"BUTTON", IDC_RADIO_A, L"A", BS_AUTORADIOBUTTON | WS_GROUP, 7, 65, 30, 10)
        .Control(L"BUTTON", IDC_RADIO_B, L"B", BS_AUTORADIOBUTTON, 40, 65, 30, 10)
        .Control(L"BUTTON", IDC_RADIO_C, L"C", BS_AUTORADIOBUTTON, 73, 65, 30, 10)
        .Control(L"BUTTON", IDC_AFTER_RADIOS, L"Next group", BS_AUTORADIOBUTTON | WS_GROUP, 106, 65, 60, 10)
        .Control(L"COMBOBOX", IDC_COMBO, L"", CBS_DROPDOWNLIST | WS_VSCROLL, 7, 80, 100, 60)
        .Control(L"LISTBOX", IDC_LIST, L"", WS_BORDER | LBS_NOTIFY, 7, 100, 100, 40);
    return t;
}

// A dialog whose members mirror its controls. Its lists get their items before the exchange.
class ExchangeDialog : public CDialog
{
public:
    CString name;
    int count = 0;
    UINT limit = 0;
    int enabled = 0;
    int choice = -1;
    CString comboText;
    int listIndex = -1;
    int maxNameLength = 50;
    CComboBox combo;

    BOOL OnInitDialog() override
    {
        for (const wchar_t* item : {L"Red", L"Green", L"Blue"}) {
            SendDlgItemMessage(IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendDlgItemMessage(IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        return CDialog::OnInitDialog();
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_COMBO, combo);
        DDX_Text(pDX, IDC_NAME, name);
        DDV_MaxChars(pDX, name, maxNameLength);
        DDX_Text(pDX, IDC_COUNT, count);
        DDV_MinMaxInt(pDX, count, 1, 10);
        DDX_Text(pDX, IDC_LIMIT, limit);
        DDX_Check(pDX, IDC_ENABLED, enabled);
        DDX_Radio(pDX, IDC_RADIO_A, choice);
        DDX_CBString(pDX, IDC_COMBO, comboText);
        DDX_LBIndex(pDX, IDC_LIST, listIndex);
    }
};

class DataExchangeTest : public ::testing::Test
{
protected:
    DialogTemplate t = ExchangeTemplate();
    ExchangeDialog dialog;

    void SetUp() override
    {
        dialog.name = L"Alice";
        dialog.count = 7;
        dialog.limit = 4000000000u;
        dialog.enabled = 1;
        dialog.choice = 2;
        dialog.comboText = L"Green";
        dialog.listIndex = 2;
        ASSERT_TRUE(dialog.CreateIndirect(t.Get(), nullptr));   // OnInitDialog fills the controls
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CString Text(int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return dialog.SendDlgItemMessage(id, message, wParam, lParam);
    }
};

TEST_F(DataExchangeTest, FillingPutsEveryMemberIntoItsControl)
{
    EXPECT_EQ(CString(L"Alice"), Text(IDC_NAME));
    EXPECT_EQ(CString(L"7"), Text(IDC_COUNT));
    EXPECT_EQ(CString(L"4000000000"), Text(IDC_LIMIT));
    EXPECT_EQ(BST_CHECKED, Send(IDC_ENABLED, BM_GETCHECK));
    EXPECT_EQ(BST_UNCHECKED, Send(IDC_RADIO_A, BM_GETCHECK));
    EXPECT_EQ(BST_CHECKED, Send(IDC_RADIO_C, BM_GETCHECK));
    EXPECT_EQ(BST_UNCHECKED, Send(IDC_AFTER_RADIOS, BM_GETCHECK));   // the next group is not touched
    EXPECT_EQ(1, Send(IDC_COMBO, CB_GETCURSEL));
    EXPECT_EQ(2, Send(IDC_LIST, LB_GETCURSEL));
    // The length check limits the edit when filling.
    EXPECT_EQ(50, Send(IDC_NAME, EM_GETLIMITTEXT));
    // The control binding subclassed the combo box once, to this object.
    EXPECT_EQ(&dialog.combo, CWnd::FromHandlePermanent(dialog.GetDlgItem(IDC_COMBO)->GetSafeHwnd()));
}

TEST_F(DataExchangeTest, SavingTakesWhatTheControlsHold)
{
    dialog.SetDlgItemText(IDC_NAME, L"Bob");
    dialog.SetDlgItemText(IDC_COUNT, L"  3 ");   // blanks around a number are accepted
    dialog.SetDlgItemText(IDC_LIMIT, L"12");
    Send(IDC_ENABLED, BM_SETCHECK, BST_UNCHECKED);
    Send(IDC_RADIO_C, BM_SETCHECK, BST_UNCHECKED);
    Send(IDC_RADIO_A, BM_SETCHECK, BST_CHECKED);
    Send(IDC_COMBO, CB_SETCURSEL, 2);
    Send(IDC_LIST, LB_SETCURSEL, 0);

    ASSERT_TRUE(dialog.UpdateData(TRUE));

    EXPECT_EQ(CString(L"Bob"), dialog.name);
    EXPECT_EQ(3, dialog.count);
    EXPECT_EQ(12u, dialog.limit);
    EXPECT_EQ(0, dialog.enabled);
    EXPECT_EQ(0, dialog.choice);
    EXPECT_EQ(CString(L"Blue"), dialog.comboText);
    EXPECT_EQ(0, dialog.listIndex);
    EXPECT_EQ(&dialog.combo, CWnd::FromHandlePermanent(dialog.combo.GetSafeHwnd()));   // bound once, still
}

TEST_F(DataExchangeTest, NoRadioCheckedSavesMinusOne)
{
    Send(IDC_RADIO_C, BM_SETCHECK, BST_UNCHECKED);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(-1, dialog.choice);
}

// Each refused value: the user is told with the class library's prompt, the focus goes back
// to the control, and the member keeps its old value.
struct Refusal
{
    WORD control;
    const wchar_t* text;
    const wchar_t* promptId;
    const wchar_t* promptText;
    bool parsed;   // the text was a number: the member holds it although it is out of range
};

class DataExchangeRefusal : public DataExchangeTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(DataExchangeRefusal, IsReportedAndFails)
{
    const Refusal& refusal = GetParam();
    dialog.maxNameLength = 5;
    dialog.ShowWindow(SW_SHOW);
    dialog.SetDlgItemText(refusal.control, refusal.text);
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);

    EXPECT_FALSE(dialog.UpdateData(TRUE));

    auto asked = script.Asked();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(qx::prompt::Kind::MessageBox, asked[0].kind);
    EXPECT_EQ(refusal.promptId, asked[0].id);
    EXPECT_EQ(std::wstring(refusal.promptText), asked[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), asked[0].style & MB_ICONMASK);
    EXPECT_EQ(refusal.control, ::GetDlgCtrlID(::GetFocus()));
    if (!refusal.parsed) {
        EXPECT_EQ(7, dialog.count);
        EXPECT_EQ(4000000000u, dialog.limit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataExchangeRefusal,
    ::testing::Values(Refusal{IDC_COUNT, L"12x", L"61712", L"Enter an integer.", false},
                      Refusal{IDC_COUNT, L"", L"61712", L"Enter an integer.", false},
                      Refusal{IDC_COUNT, L"99999999999", L"61712", L"Enter an integer.", false},
                      Refusal{IDC_COUNT, L"11", L"61714", L"Enter an integer between 1 and 10.", true},
                      Refusal{IDC_COUNT, L"0", L"61714", L"Enter an integer between 1 and 10.", true},
                      Refusal{IDC_LIMIT, L"-1", L"61713", L"Enter a positive integer.", false},
                      Refusal{IDC_LIMIT, L"4294967296", L"61713", L"Enter a positive integer.", false},
                      Refusal{IDC_NAME, L"Kathleen", L"61715", L"Enter no more than 5 characters.", true}));

TEST_F(DataExchangeTest, OkWithARefusedValueKeepsTheDialogOpen)
{
    dialog.SetDlgItemText(IDC_COUNT, L"abc");
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    dialog.SendMessage(WM_COMMAND, IDOK);   // OnOK: UpdateData fails, no EndDialog
    EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd()));
    EXPECT_EQ(1u, script.Asked().size());
}

TEST(DataExchangeCombo, StringNotInTheListIsTypedIntoAnEditableCombo)
{
    DialogTemplate t(L"Combo", WS_POPUP);
    t.Control(L"COMBOBOX", 100, L"", CBS_DROPDOWN | WS_VSCROLL, 7, 7, 100, 60);
    struct ComboDialog : CDialog {
        CString text = L"Purple";
        BOOL OnInitDialog() override
        {
            SendDlgItemMessage(100, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Red"));
            return CDialog::OnInitDialog();
        }
        void DoDataExchange(CDataExchange* pDX) override { DDX_CBString(pDX, 100, text); }
    } dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.Get(), nullptr));

    CString shown;
    dialog.GetDlgItemText(100, shown);
    EXPECT_EQ(CString(L"Purple"), shown);
    EXPECT_EQ(CB_ERR, dialog.SendDlgItemMessage(100, CB_GETCURSEL));
    dialog.SetDlgItemText(100, L"Re");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(CString(L"Re"), dialog.text);
    dialog.DestroyWindow();
}

} // namespace
