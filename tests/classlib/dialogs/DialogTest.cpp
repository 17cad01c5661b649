// Modal and modeless dialogs: the class library's own modal loop, the owner's state around it,
// the prompt layer in front of it, and where unhandled commands go.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Dialog.h"
#include "platform/classlib/ListCtrl.h"
#include "platform/classlib/TabCtrl.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/WinApp.h"
#include "platform/prompt/Prompt.h"
#include "tests/classlib/dialogs/DialogTemplate.h"
#include "tests/classlib/dialogs/DialogTestResources.h"

namespace {

constexpr WORD IDC_DIALOG_NAME = 1001;
constexpr UINT WM_TEST_PING = WM_APP + 1;

DialogTemplate OkCancelTemplate()
{
    DialogTemplate t(L"Modal");
    t.Control(L"EDIT", IDC_DIALOG_NAME, L"", WS_BORDER | WS_TABSTOP, 7, 7, 100, 12)
        .Control(L"BUTTON", IDOK, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 30, 50, 14)
        .Control(L"BUTTON", IDCANCEL, L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 60, 30, 50, 14)
        .Control(L"BUTTON", ID_HELP, L"Help", BS_PUSHBUTTON | WS_TABSTOP, 113, 30, 50, 14);
    return t;
}

// A top-level window that owns the dialogs and records the commands that reach it.
class OwnerWindow : public CWnd
{
public:
    OwnerWindow()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr);
    }
    ~OwnerWindow() override { DestroyWindow(); }

    int helpCommands = 0;

protected:
    void OnHelpCommand() { ++helpCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerWindow, CWnd)
    ON_COMMAND(ID_HELP, &OwnerWindow::OnHelpCommand)
END_MESSAGE_MAP()

// Records what its modal loop does. At the first idle moment it posts a message to itself and
// then, when that has been seen, a command: either IDOK or the one the test names.
class LoopDialog : public CDialog
{
public:
    explicit LoopDialog(CWnd* owner, UINT finalCommand = IDOK) : finalCommand_(finalCommand)
    {
        m_pParentWnd = owner;
    }

    std::vector<UINT> preTranslated;   // messages to this dialog, in the order PreTranslateMessage saw them
    int kickIdles = 0;
    bool initialised = false;
    bool ownerEnabledInside = true;
    bool visibleInside = false;
    int endInInit = 0;                 // non-zero: OnInitDialog ends the dialog with it

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->hwnd == m_hWnd)
            preTranslated.push_back(pMsg->message);
        return CDialog::PreTranslateMessage(pMsg);
    }

    BOOL OnInitDialog() override
    {
        initialised = true;
        CDialog::OnInitDialog();
        if (endInInit)
            EndDialog(endInInit);
        return TRUE;
    }

protected:
    LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        if (kickIdles++ == 0) {
            ownerEnabledInside = ::IsWindowEnabled(CWnd::SafeHwnd(m_pParentWnd)) != FALSE;
            visibleInside = IsWindowVisible() != FALSE;
            PostMessage(WM_TEST_PING);
        }
        return 0;   // no more idle work until the next message
    }
    LRESULT OnPing(WPARAM, LPARAM)
    {
        PostMessage(WM_COMMAND, finalCommand_);
        return 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    UINT finalCommand_;
};

BEGIN_MESSAGE_MAP(LoopDialog, CDialog)
    ON_MESSAGE(WM_KICKIDLE, &LoopDialog::OnKickIdle)
    ON_MESSAGE(WM_TEST_PING, &LoopDialog::OnPing)
END_MESSAGE_MAP()

TEST(ModalDialog, RunsItsOwnLoopUntilAPostedOkAndGivesTheOwnerBack)
{
    OwnerWindow owner;
    DialogTemplate t = OkCancelTemplate();
    LoopDialog dialog(&owner);
    ASSERT_TRUE(dialog.InitModalIndirect(t.Get(), &owner));

    INT_PTR result = dialog.DoModal();

    EXPECT_EQ(IDOK, result);
    EXPECT_TRUE(dialog.initialised);
    EXPECT_GE(dialog.kickIdles, 1);
    // The posted messages went through PreTranslateMessage inside the loop, in order.
    auto at = [&](UINT message) {
        return std::find(dialog.preTranslated.begin(), dialog.preTranslated.end(), message) - dialog.preTranslated.begin();
    };
    ASSERT_LT(at(WM_TEST_PING), static_cast<long>(dialog.preTranslated.size()));
    ASSERT_LT(at(WM_COMMAND), static_cast<long>(dialog.preTranslated.size()));
    EXPECT_LT(at(WM_TEST_PING), at(WM_COMMAND));
    // The owner was disabled while the dialog ran, shown on idle, and is enabled again.
    EXPECT_FALSE(dialog.ownerEnabledInside);
    EXPECT_TRUE(dialog.visibleInside);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
}

TEST(ModalDialog, CancelCommandEndsWithCancel)
{
    OwnerWindow owner;
    DialogTemplate t = OkCancelTemplate();
    LoopDialog dialog(&owner, IDCANCEL);
    dialog.InitModalIndirect(t.Get(), &owner);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(ModalDialog, EndedFromOnInitDialogReturnsAtOnceWithoutALoop)
{
    OwnerWindow owner;
    DialogTemplate t = OkCancelTemplate();
    LoopDialog dialog(&owner);
    dialog.endInInit = 42;
    dialog.InitModalIndirect(t.Get(), &owner);

    EXPECT_EQ(42, dialog.DoModal());
    EXPECT_EQ(0, dialog.kickIdles);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
}

// A dialog of the program's resources, as every dialog of the console is: the text typed before
// OK comes back through the data exchange.
class ResourceDialog : public CDialog
{
public:
    explicit ResourceDialog(CWnd* owner) : CDialog(static_cast<UINT>(IDD_TEST_MODAL), owner) {}
    CString text = L"before";
    CString caption;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        GetWindowText(caption);
        SetDlgItemText(IDC_TEST_MODAL_EDIT, L"typed");
        PostMessage(WM_COMMAND, IDOK);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_TEST_MODAL_EDIT, text); }
};

TEST(ModalDialog, FromTheResourcesTemplate)
{
    OwnerWindow owner;
    ResourceDialog dialog(&owner);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(L"From resources"), dialog.caption);
    EXPECT_EQ(CString(L"typed"), dialog.text);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(ModalDialog, MissingTemplateFailsWithMinusOneAndLeavesTheOwnerAlone)
{
    OwnerWindow owner;
    CDialog dialog(static_cast<UINT>(31999), &owner);   // no such dialog resource
    EXPECT_EQ(-1, dialog.DoModal());
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// Posts Cancel as soon as its Help command has gone by, so the test sees where Help went.
class HelpThenCancelDialog : public LoopDialog
{
public:
    explicit HelpThenCancelDialog(CWnd* owner) : LoopDialog(owner, ID_HELP) {}
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->hwnd == m_hWnd && pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_HELP)
            PostMessage(WM_COMMAND, IDCANCEL);
        return LoopDialog::PreTranslateMessage(pMsg);
    }
};

TEST(ModalDialog, UnhandledCommandGoesOnToTheOwner)
{
    OwnerWindow owner;
    DialogTemplate t = OkCancelTemplate();
    HelpThenCancelDialog dialog(&owner);   // its map has no ID_HELP entry
    dialog.InitModalIndirect(t.Get(), &owner);

    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(1, owner.helpCommands);
}

TEST(ModalDialog, PromptLayerAnswersWithoutAnyWindow)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    // Template 31998 does not exist: the dialog can only have been answered by the script.
    CDialog dialog(static_cast<UINT>(31998));

    EXPECT_EQ(IDOK, dialog.DoModal());
    auto asked = script.Asked();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(qx::prompt::Kind::Dialog, asked[0].kind);
    EXPECT_EQ(L"31998", asked[0].id);
    EXPECT_EQ(0u, script.Unexpected());
}

TEST(ModelessDialog, CreateIndirectBindsTheWindowAndEndDialogHidesIt)
{
    OwnerWindow owner;
    DialogTemplate t = OkCancelTemplate();
    LoopDialog dialog(&owner);
    ASSERT_TRUE(dialog.CreateIndirect(t.Get(), &owner));

    EXPECT_TRUE(dialog.initialised);
    EXPECT_EQ(&dialog, CWnd::FromHandlePermanent(dialog.GetSafeHwnd()));
    EXPECT_EQ(owner.GetSafeHwnd(), ::GetWindow(dialog.GetSafeHwnd(), GW_OWNER));
    EXPECT_TRUE(owner.IsWindowEnabled());   // a modeless dialog leaves its owner enabled

    dialog.SendMessage(WM_COMMAND, IDCANCEL);   // OnCancel -> EndDialog
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
}

TEST(ModelessDialog, FocusAndDefaultButtonHelpers)
{
    DialogTemplate t = OkCancelTemplate();
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.Get(), nullptr));
    dialog.ShowWindow(SW_SHOW);

    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDCANCEL));
    EXPECT_EQ(IDCANCEL, ::GetDlgCtrlID(::GetFocus()));
    dialog.NextDlgCtrl();
    EXPECT_EQ(ID_HELP, ::GetDlgCtrlID(::GetFocus()));
    dialog.PrevDlgCtrl();
    EXPECT_EQ(IDCANCEL, ::GetDlgCtrlID(::GetFocus()));

    dialog.SetDefID(IDCANCEL);
    EXPECT_EQ(static_cast<DWORD>(MAKELONG(IDCANCEL, DC_HASDEFID)), dialog.GetDefID());
    dialog.DestroyWindow();
}

// Records the help requests that reach the application.
class HelpApp : public CWinApp
{
public:
    std::vector<DWORD_PTR> requests;
    void WinHelp(DWORD_PTR data, UINT) override { requests.push_back(data); }
};

TEST(DialogHelp, HelpFromTheFocusReachesTheApplicationWithTheTemplatesHelpId)
{
    HelpApp app;
    DialogTemplate t = OkCancelTemplate();
    CDialog dialog;
    dialog.m_nIDHelp = 508;   // as a dialog made from template 508
    ASSERT_TRUE(dialog.CreateIndirect(t.Get(), nullptr));
    dialog.ShowWindow(SW_SHOW);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_DIALOG_NAME));

    dialog.OnHelp();   // asks the focus and its parents

    ASSERT_EQ(1u, app.requests.size());
    EXPECT_EQ(HID_BASE_RESOURCE + 508, app.requests[0]);
    EXPECT_EQ(508u, LOWORD(app.requests[0]));
    dialog.DestroyWindow();
}

// A dialog initialisation list as the resource compiler writes it: control id, message (the old
// 16-bit list and combo numbers), byte count, narrow text.
std::vector<BYTE> InitList(std::initializer_list<std::tuple<WORD, WORD, std::string>> entries)
{
    std::vector<BYTE> bytes;
    auto put = [&](const void* p, size_t n) { bytes.insert(bytes.end(), static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + n); };
    for (const auto& [id, message, text] : entries) {
        DWORD length = static_cast<DWORD>(text.size());
        put(&id, 2);
        put(&message, 2);
        put(&length, 4);
        put(text.data(), text.size());
    }
    WORD end = 0;
    put(&end, 2);
    return bytes;
}

TEST(DialogInit, ListsFillCombosAndListBoxesWhenTheDialogOpens)
{
    DialogTemplate t(L"Init", WS_POPUP);
    t.Control(L"COMBOBOX", 1312, L"", CBS_DROPDOWNLIST | WS_VSCROLL, 7, 7, 100, 60)
        .Control(L"LISTBOX", 1313, L"", WS_BORDER, 7, 30, 100, 40);
    // Terminated and unterminated texts, both message numbers.
    std::vector<BYTE> list = InitList({{1312, 0x0403, std::string("Daily\0", 6)},
                                       {1312, 0x0403, "Weekly"},
                                       {1313, 0x0401, "Monthly"}});
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.Get(), nullptr, list.data()));

    EXPECT_EQ(2, dialog.SendDlgItemMessage(1312, CB_GETCOUNT));
    wchar_t text[32] = {};
    dialog.SendDlgItemMessage(1312, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(L"Weekly", text);
    dialog.SendDlgItemMessage(1313, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(L"Monthly", text);

    // A list whose count runs past its end is refused; what came before it stays.
    std::vector<BYTE> broken = InitList({{1313, 0x0401, "Yearly"}});
    broken.resize(broken.size() - 4);
    EXPECT_FALSE(dialog.ExecuteDlgInit(broken.data(), static_cast<DWORD>(broken.size())));
    EXPECT_EQ(1, dialog.SendDlgItemMessage(1313, LB_GETCOUNT));
    dialog.DestroyWindow();
}

// Owner-drawn controls draw themselves: the parent's WM_DRAWITEM comes back to the control.
template <class Control> class DrawnControl : public Control
{
public:
    int drawn = 0;
    UINT lastItem = 0;
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        ++drawn;
        lastItem = item->itemID;
    }
};

template <class Control> void ExpectDrawItemReachesTheControl(const wchar_t* className, DWORD ownerDrawStyle)
{
    DialogTemplate t(L"Drawn", WS_POPUP);
    t.Control(className, 300, L"", ownerDrawStyle, 7, 7, 100, 40);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t.Get(), nullptr));
    DrawnControl<Control> control;
    ASSERT_TRUE(control.SubclassDlgItem(300, &dialog));

    DRAWITEMSTRUCT item{};
    item.CtlID = 300;
    item.itemID = 2;
    item.hwndItem = control.GetSafeHwnd();
    dialog.SendMessage(WM_DRAWITEM, 300, reinterpret_cast<LPARAM>(&item));

    EXPECT_EQ(1, control.drawn);
    EXPECT_EQ(2u, control.lastItem);
    control.UnsubclassWindow();
    dialog.DestroyWindow();
}

TEST(OwnerDraw, TabAndListControlsDrawTheirOwnItems)
{
    ExpectDrawItemReachesTheControl<CTabCtrl>(WC_TABCONTROLW, TCS_OWNERDRAWFIXED);
    ExpectDrawItemReachesTheControl<CListCtrl>(WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDRAWFIXED);
}

} // namespace
