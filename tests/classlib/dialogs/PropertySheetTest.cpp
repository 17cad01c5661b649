// Property sheets and wizards: the pages hear the sheet's notifications in order, their answers
// steer it, and DoModal tells how it ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/MessageMap.h"
#include "platform/classlib/PropertySheet.h"
#include "platform/prompt/Prompt.h"
#include "tests/classlib/dialogs/DialogTemplate.h"

namespace {

constexpr WORD IDC_VALUE = 1001;

DialogTemplate PageTemplate(const wchar_t* caption)
{
    DialogTemplate t(caption, WS_CHILD | WS_CAPTION | DS_CONTROL, 200, 100);
    t.Control(L"EDIT", IDC_VALUE, L"", WS_BORDER | WS_TABSTOP, 7, 7, 100, 12);
    return t;
}

using Log = std::vector<std::wstring>;

// A page that writes every notification it gets into the log, sets the wizard buttons it is
// given when it becomes active, and answers Next with what the test chose.
class LoggingPage : public CPropertyPage
{
public:
    LoggingPage(const DialogTemplate& t, const wchar_t* name, Log& log, DWORD buttons = 0)
        : CPropertyPage(t.Get()), name_(name), log_(log), buttons_(buttons)
    {
    }

    CString value;
    std::deque<LRESULT> nextAnswers;   // answers to Next, in turn; 0 once they run out
    bool allowCancel = true;

    BOOL OnSetActive() override
    {
        Note(L"SetActive");
        if (buttons_)
            GetParentSheet()->SetWizardButtons(buttons_);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        Note(L"KillActive");
        return CPropertyPage::OnKillActive();
    }
    LRESULT OnWizardNext() override
    {
        Note(L"Next");
        if (nextAnswers.empty())
            return 0;
        LRESULT answer = nextAnswers.front();
        nextAnswers.pop_front();
        return answer;
    }
    LRESULT OnWizardBack() override
    {
        Note(L"Back");
        return 0;
    }
    BOOL OnWizardFinish() override
    {
        Note(L"Finish");
        return TRUE;
    }
    BOOL OnApply() override
    {
        Note(L"Apply");
        return CPropertyPage::OnApply();
    }
    BOOL OnQueryCancel() override
    {
        Note(L"QueryCancel");
        return allowCancel;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, value); }

private:
    void Note(const wchar_t* what) { log_.push_back(name_ + L":" + what); }
    std::wstring name_;
    Log& log_;
    DWORD buttons_;
};

// Presses the sheet's buttons one by one, each time its modal loop goes idle.
class ScriptedSheet : public CPropertySheet
{
public:
    explicit ScriptedSheet(std::deque<int> presses) : CPropertySheet(L"Sheet"), presses_(std::move(presses)) {}
    std::vector<HWND> activeAtPress;   // the page shown when each button was pressed
    std::function<void()> beforeEachPress;   // what the user does before pressing

protected:
    LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        if (!presses_.empty()) {
            int button = presses_.front();
            presses_.pop_front();
            activeAtPress.push_back(CWnd::SafeHwnd(GetActivePage()));
            if (beforeEachPress)
                beforeEachPress();
            PressButton(button);
        }
        return !presses_.empty();   // keep idling until every press is made
    }
    DECLARE_MESSAGE_MAP()

private:
    std::deque<int> presses_;
};

BEGIN_MESSAGE_MAP(ScriptedSheet, CPropertySheet)
    ON_MESSAGE(WM_KICKIDLE, &ScriptedSheet::OnKickIdle)
END_MESSAGE_MAP()

// The log without the deactivations, whose order around Next and Back is the control's own.
Log WithoutKillActive(const Log& log)
{
    Log result;
    for (const auto& entry : log)
        if (entry.find(L"KillActive") == std::wstring::npos)
            result.push_back(entry);
    return result;
}

TEST(Wizard, BackNextAndFinishVisitThePagesInOrder)
{
    Log log;
    DialogTemplate t1 = PageTemplate(L"One"), t2 = PageTemplate(L"Two"), t3 = PageTemplate(L"Three");
    LoggingPage p1(t1, L"1", log, PSWIZB_NEXT), p2(t2, L"2", log, PSWIZB_BACK | PSWIZB_NEXT),
        p3(t3, L"3", log, PSWIZB_BACK | PSWIZB_FINISH);
    p1.value = L"first";
    ScriptedSheet sheet({PSBTN_NEXT, PSBTN_BACK, PSBTN_NEXT, PSBTN_NEXT, PSBTN_FINISH});
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.AddPage(&p3);
    sheet.SetWizardMode();

    EXPECT_EQ(ID_WIZFINISH, sheet.DoModal());

    EXPECT_EQ((Log{L"1:SetActive", L"1:Next", L"2:SetActive", L"2:Back", L"1:SetActive", L"1:Next", L"2:SetActive",
                   L"2:Next", L"3:SetActive", L"3:Finish"}),
              WithoutKillActive(log));
    ASSERT_EQ(5u, sheet.activeAtPress.size());
    EXPECT_EQ(p1.GetSafeHwnd(), nullptr);   // the pages' windows are gone with the sheet
    EXPECT_EQ(nullptr, sheet.GetSafeHwnd());
    // Page one's value went into its edit and came back out when the page was left.
    EXPECT_EQ(CString(L"first"), p1.value);
}

TEST(Wizard, NextCanStayOrJumpToAPageByItsTemplateId)
{
    Log log;
    DialogTemplate t1 = PageTemplate(L"One"), t2 = PageTemplate(L"Two"), t3 = PageTemplate(L"Three");
    LoggingPage p1(t1, L"1", log, PSWIZB_NEXT), p2(t2, L"2", log), p3(t3, L"3", log, PSWIZB_BACK | PSWIZB_FINISH);
    p3.m_nIDHelp = 503;                // the id page one's Next names
    p1.nextAnswers = {-1, 503};        // first stay, then skip page two
    ScriptedSheet sheet({PSBTN_NEXT, PSBTN_NEXT, PSBTN_CANCEL});
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.AddPage(&p3);
    sheet.SetWizardMode();

    EXPECT_EQ(IDCANCEL, sheet.DoModal());

    EXPECT_EQ((Log{L"1:SetActive", L"1:Next", L"1:Next", L"3:SetActive", L"3:QueryCancel"}), WithoutKillActive(log));
}

TEST(Wizard, RefusedCancelKeepsTheWizardOpen)
{
    Log log;
    DialogTemplate t1 = PageTemplate(L"One");
    LoggingPage p1(t1, L"1", log, PSWIZB_FINISH);
    p1.allowCancel = false;
    ScriptedSheet sheet({PSBTN_CANCEL, PSBTN_FINISH});
    sheet.AddPage(&p1);
    sheet.SetWizardMode();

    EXPECT_EQ(ID_WIZFINISH, sheet.DoModal());
    EXPECT_EQ((Log{L"1:SetActive", L"1:QueryCancel", L"1:Finish"}), WithoutKillActive(log));
}

TEST(Sheet, OkAppliesThePagesAndTakesTheirValues)
{
    Log log;
    DialogTemplate t1 = PageTemplate(L"One"), t2 = PageTemplate(L"Two");
    LoggingPage p1(t1, L"1", log), p2(t2, L"2", log);
    p1.value = L"alpha";
    p2.value = L"beta";
    ScriptedSheet sheet({PSBTN_OK});
    // The user changes page one's edit before OK: the value comes back through the page.
    sheet.beforeEachPress = [&] { p1.SetDlgItemText(IDC_VALUE, L"gamma"); };
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);

    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ(CString(L"gamma"), p1.value);
    EXPECT_EQ(CString(L"beta"), p2.value);   // never shown: untouched
    Log withoutKill = WithoutKillActive(log);
    EXPECT_EQ(L"1:SetActive", withoutKill.front());
    EXPECT_NE(std::find(withoutKill.begin(), withoutKill.end(), L"1:Apply"), withoutKill.end());
}

TEST(Sheet, PromptLayerAnswersTheSheet)
{
    qx::prompt::ScriptedResponder script;
    script.Then(ID_WIZFINISH);
    Log log;
    DialogTemplate t1 = PageTemplate(L"One");
    LoggingPage p1(t1, L"1", log);
    p1.m_nIDHelp = 544;
    CPropertySheet sheet(L"Protect a folder");
    sheet.AddPage(&p1);
    sheet.SetWizardMode();

    EXPECT_EQ(ID_WIZFINISH, sheet.DoModal());
    EXPECT_TRUE(log.empty());   // no page was ever created
    ASSERT_EQ(1u, script.Asked().size());
    EXPECT_EQ(qx::prompt::Kind::Dialog, script.Asked()[0].kind);
    EXPECT_EQ(L"Protect a folder", script.Asked()[0].id);
    EXPECT_EQ(std::vector<std::wstring>{L"544"}, script.Asked()[0].choices);
}

TEST(Sheet, PagesAreKeptInOrderAndFoundByIndex)
{
    Log log;
    DialogTemplate t = PageTemplate(L"Page");
    LoggingPage a(t, L"a", log), b(t, L"b", log), c(t, L"c", log);
    CPropertySheet sheet(L"Sheet", nullptr, 1);
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    EXPECT_EQ(3, sheet.GetPageCount());
    EXPECT_EQ(&b, sheet.GetActivePage());   // the start page before the sheet is up
    sheet.RemovePage(&a);
    EXPECT_EQ(0, sheet.GetPageIndex(&b));
    EXPECT_EQ(-1, sheet.GetPageIndex(&a));
    EXPECT_EQ(nullptr, sheet.GetPage(2));
    EXPECT_TRUE(sheet.SetActivePage(&c));
    EXPECT_EQ(1, sheet.GetActiveIndex());
}

// A page hosted by another window (a tab control's dialog) is made from its own description
// and driven by its host through the activation operations alone.
TEST(PageOutsideASheet, IsMadeFromItsDescriptionAndExchangesOnActivation)
{
    Log log;
    DialogTemplate t = PageTemplate(L"Hosted");
    LoggingPage page(t, L"p", log);
    page.value = L"start";
    HPROPSHEETPAGE handle = ::CreatePropertySheetPageW(&page.m_psp);
    ASSERT_NE(nullptr, handle);
    ASSERT_TRUE(page.m_psp.dwFlags & PSP_DLGINDIRECT);

    DialogTemplate hostTemplate(L"Host", WS_POPUP);
    CDialog host;
    ASSERT_TRUE(host.CreateIndirect(hostTemplate.Get(), nullptr));
    ASSERT_TRUE(page.CreateIndirect(static_cast<LPCDLGTEMPLATE>(page.m_psp.pResource), &host));
    EXPECT_EQ(nullptr, page.GetParentSheet());

    CString shown;
    page.GetDlgItemText(IDC_VALUE, shown);
    EXPECT_EQ(CString(L"start"), shown);   // filled when the window was made
    EXPECT_TRUE(page.OnSetActive());
    page.SetDlgItemText(IDC_VALUE, L"changed");
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(CString(L"changed"), page.value);
    // Made active again, the page shows its member anew.
    page.value = L"again";
    EXPECT_TRUE(page.OnSetActive());
    page.GetDlgItemText(IDC_VALUE, shown);
    EXPECT_EQ(CString(L"again"), shown);

    page.DestroyWindow();
    host.DestroyWindow();
    ::DestroyPropertySheetPage(handle);
}

} // namespace
