// The real protection wizard sheet under the test's thread: a timer plays the administrator,
// one step per page, while the message boxes are answered through the prompt layer.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/TempPWPageCommon.h"
#include "app/wizard/TempPasswordWizard.h"
#include "app/wizard/WizardIds.h"
#include "platform/core/Options.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "tests/app/wizard_host_fake.h"

namespace {

// One step: the control that tells the page it waits for, and what to do there.
struct SheetStep {
    int pageControl;
    std::function<void(HWND sheet, HWND page)> act;
};

struct SheetDriver {
    std::vector<SheetStep> steps;
    size_t next = 0;
    int ticks = 0;
    std::vector<std::wstring> titlesSeen;

    static SheetDriver*& Current()
    {
        static SheetDriver* current = nullptr;
        return current;
    }

    static BOOL CALLBACK FindSheet(HWND window, LPARAM found)
    {
        if (::SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        SheetDriver* self = Current();
        HWND sheet = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindSheet, reinterpret_cast<LPARAM>(&sheet));
        if (!self || !sheet)
            return;
        if (++self->ticks > 200) {   // a step that never comes: end the wizard, the test fails
            ::PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
            return;
        }
        HWND page = reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (self->next >= self->steps.size() || !page)
            return;
        const SheetStep& step = self->steps[self->next];
        if (!::GetDlgItem(page, step.pageControl))
            return;
        wchar_t title[256] = {};
        ::GetDlgItemTextW(page, IDC_WIZ_TITLE, title, 256);
        self->titlesSeen.push_back(title);
        ++self->next;
        step.act(sheet, page);
    }

    INT_PTR Run(const std::function<int()>& start)
    {
        Current() = this;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, Tick);
        const int result = start();
        ::KillTimer(nullptr, timer);
        Current() = nullptr;
        return result;
    }
};

void Press(HWND sheet, int button)
{
    ::PostMessageW(sheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
}

void Click(HWND page, int id)
{
    ::SendMessageW(::GetDlgItem(page, id), BM_CLICK, 0, 0);
}

// The real sheet is shown (the dialog questions get no answer); message boxes are answered
// from the list in order and recorded.
struct BoxAnswers {
    std::vector<int> answers;
    std::vector<std::wstring> asked;
    BoxAnswers()
    {
        qx::prompt::SetResponder([this](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
            if (q.kind != qx::prompt::Kind::MessageBox)
                return std::nullopt;
            asked.push_back(q.text);
            qx::prompt::Answer answer;
            answer.result = answers.empty() ? IDCANCEL : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        });
    }
    ~BoxAnswers() { qx::prompt::SetResponder({}); }
};

struct SheetFixture : testing::Test {
    FakeWizardHost host;
    void SetUp() override { SetProtectionWizardHost(&host); }
    void TearDown() override { SetProtectionWizardHost(nullptr); }
};

TEST_F(SheetFixture, LocksADroppedFolderThroughItsPages)
{
    HTREEITEM item = host.AddItem(L"C:\\Quorvex Test Data");
    BoxAnswers boxes;
    SheetDriver driver;
    driver.steps = {
        {IDC_QSW_PATH, [](HWND sheet, HWND) { Press(sheet, PSBTN_NEXT); }},
        // Two different texts first: the page stays and says so.
        {IDC_QSW_PASSWORD,
         [](HWND sheet, HWND page) {
             ::SetDlgItemTextW(page, IDC_QSW_PASSWORD, L"open sesame");
             ::SetDlgItemTextW(page, IDC_QSW_CONFIRM, L"open sesamE");
             Press(sheet, PSBTN_NEXT);
         }},
        {IDC_QSW_PASSWORD,
         [](HWND sheet, HWND page) {
             ::SetDlgItemTextW(page, IDC_QSW_CONFIRM, L"open sesame");
             Press(sheet, PSBTN_NEXT);
         }},
        {IDC_QSW_LOCAL_USER,
         [](HWND sheet, HWND page) {
             Click(page, IDC_QSW_READ_ONLY);
             Press(sheet, PSBTN_FINISH);
         }},
    };
    const INT_PTR result = driver.Run([&] {
        return RunProtectionWizard(nullptr, 193, nullptr, L"C:\\Quorvex Test Data", -1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(driver.next, driver.steps.size());
    ASSERT_EQ(boxes.asked.size(), 1u);   // the mismatch
    FolderItemData* record = host.Record(item);
    ASSERT_TRUE(record->HasPasswords());
    EXPECT_STREQ(record->passwords->GetEntry(0).GetText(), L"open sesame");
    EXPECT_EQ(record->passwords->GetEntry(0).GetFlags() & (FolderPasswordEntry::kAnyLocalUser | FolderPasswordEntry::kReadOnly),
              FolderPasswordEntry::kAnyLocalUser | FolderPasswordEntry::kReadOnly);
    EXPECT_EQ(host.selected, item);
    for (wchar_t c : WizardState().password)
        ASSERT_EQ(c, 0);
}

TEST_F(SheetFixture, RestrictsWithTheLevelPagesAndSurvivesANoToCancel)
{
    HTREEITEM item = host.AddItem(L"C:\\Quorvex Test Data");
    BoxAnswers boxes;
    boxes.answers = {IDNO};   // "cancel without completing?"
    SheetDriver driver;
    driver.steps = {
        {IDC_QSW_VIS_PROMPT,
         [](HWND sheet, HWND page) {
             Click(page, IDC_QSW_VIS_HIDDEN);
             Press(sheet, PSBTN_NEXT);
         }},
        {IDC_QSW_ACC_PROMPT,
         [](HWND sheet, HWND page) {
             Click(page, IDC_QSW_ACC_NONE);
             Press(sheet, PSBTN_CANCEL);
         }},
        {IDC_QSW_ACC_PROMPT, [](HWND sheet, HWND) { Press(sheet, PSBTN_FINISH); }},
    };
    const INT_PTR result = driver.Run([&] { return RunProtectionWizard(nullptr, 24, item, nullptr, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(driver.next, driver.steps.size());
    EXPECT_EQ(boxes.asked.size(), 1u);
    const std::vector<FakeWizardHost::LevelChange> want{{0, 1, 3}, {0, 0, 3}};
    EXPECT_EQ(host.levelChanges, want);
    EXPECT_EQ(host.temporaryItemsDeleted, 0);
}

std::wstring Text(HWND page, int id)
{
    wchar_t text[2048] = {};
    ::GetDlgItemTextW(page, id, text, 2048);
    return text;
}

TEST_F(SheetFixture, TheSheetButtonsSpeakTheLoadedLanguage)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), 23501));
    HTREEITEM item = host.AddItem(L"C:\\Quorvex Test Data");
    BoxAnswers boxes;
    boxes.answers = {IDYES};   // "cancel without completing?"
    std::vector<std::wstring> texts;
    SheetDriver driver;
    driver.steps = {
        {IDC_QSW_VIS_PROMPT,
         [&](HWND sheet, HWND) {
             for (int button : {0x3023, 0x3024, 0x3025, IDCANCEL})
                 texts.push_back(Text(sheet, button));
             Press(sheet, PSBTN_CANCEL);
         }},
    };
    driver.Run([&] { return RunProtectionWizard(nullptr, 24, item, nullptr, 0); });
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    const std::vector<std::wstring> want{L"< &Zur\u00FCck", L"&Weiter >", L"&Fertig stellen", L"Abbrechen"};
    EXPECT_EQ(texts, want);
}

// The level pages' prompts are one sentence of the language each, with the user in it when there
// are users: each language places the path, the user and its colon as it writes them.
TEST_F(SheetFixture, TheLevelPromptsAreOneSentenceOfTheLanguage)
{
    HTREEITEM item = host.AddItem(L"C:\\Quorvex Test Data");
    const struct {
        UINT resId;
        std::vector<WORD> users;
        std::wstring visibility;
        std::wstring access;
    } cases[] = {
        {kLangResEnglish, {0}, L"How to restrict the visibility of 'C:\\Quorvex Test Data':",
         L"How to restrict access to 'C:\\Quorvex Test Data':"},
        {kLangResEnglish, {0, 1}, L"How to restrict the visibility of 'C:\\Quorvex Test Data' for user 'Default':",
         L"How to restrict access to 'C:\\Quorvex Test Data' for user 'Default':"},
        {23502, {0, 1},
         L"Comment restreindre la visibilit\u00E9 de \u00AB C:\\Quorvex Test Data \u00BB pour l'utilisateur \u00AB Default \u00BB :",
         L"Comment restreindre l'acc\u00E8s \u00E0 \u00AB C:\\Quorvex Test Data \u00BB pour l'utilisateur \u00AB Default \u00BB :"},
        {23509, {0, 1}, L"'C:\\Quorvex Test Data' \u306E\u8868\u793A\u306E\u5236\u9650\u65B9\u6CD5 (\u30E6\u30FC\u30B6\u30FC 'Default'):",
         L"'C:\\Quorvex Test Data' \u3078\u306E\u30A2\u30AF\u30BB\u30B9\u306E\u5236\u9650\u65B9\u6CD5 (\u30E6\u30FC\u30B6\u30FC 'Default'):"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), c.resId));
        host.userIds = c.users;
        BoxAnswers boxes;
        boxes.answers = {IDYES};   // "cancel without completing?"
        std::wstring visibility, access;
        SheetDriver driver;
        driver.steps = {
            {IDC_QSW_VIS_PROMPT,
             [&](HWND sheet, HWND page) {
                 visibility = Text(page, IDC_QSW_VIS_PROMPT);
                 Press(sheet, PSBTN_NEXT);
             }},
            {IDC_QSW_ACC_PROMPT,
             [&](HWND sheet, HWND page) {
                 access = Text(page, IDC_QSW_ACC_PROMPT);
                 Press(sheet, PSBTN_CANCEL);
             }},
        };
        driver.Run([&] { return RunProtectionWizard(nullptr, 24, item, nullptr, 0); });
        LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
        EXPECT_EQ(visibility, c.visibility) << c.resId;
        EXPECT_EQ(access, c.access) << c.resId;
    }
}

// Arabic for the test's lifetime, English again afterwards, whatever the test's outcome.
struct ArabicLoaded {
    bool loaded = LoadLangBlock(::GetModuleHandleW(nullptr), 23513);
    ~ArabicLoaded() { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool ReadsLeftToRight(HWND window)
{
    return (::GetWindowLongPtrW(window, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) == 0;
}

TEST_F(SheetFixture, InARightToLeftLanguageThePathReadsLeftToRightOnAMirroredPage)
{
    ArabicLoaded arabic;
    ASSERT_TRUE(arabic.loaded);
    BoxAnswers boxes;
    boxes.answers = {IDYES};   // "cancel without completing?"
    bool comboMirrored = false;
    bool pathLeftToRight = false;
    SheetDriver driver;
    driver.steps = {
        {IDC_QSW_PATH,
         [&](HWND sheet, HWND page) {
             HWND combo = ::GetDlgItem(page, IDC_QSW_PATH);
             comboMirrored = !ReadsLeftToRight(combo);
             pathLeftToRight = ReadsLeftToRight(::FindWindowExW(combo, nullptr, L"Edit", nullptr));
             Press(sheet, PSBTN_CANCEL);
         }},
    };
    driver.Run([&] { return RunProtectionWizard(nullptr, 193, nullptr, L"C:\\Quorvex Test Data", -1); });
    EXPECT_TRUE(comboMirrored) << "the box keeps the page's layout";
    EXPECT_TRUE(pathLeftToRight);
}

TEST(TempPasswordSheet, GeneratesThenVerifiesAPasswordForAnyFolder)
{
    CAdminApp app;
    app.protOptions.Set(kProtOptTempPasswords, TRUE);
    app.protOptions.SetTempPWKey(424242);
    app.uiOptions.Set(kAppOptPwLockOnClose, FALSE);
    BoxAnswers boxes;
    std::wstring password;
    std::wstring details;
    SheetDriver generate;
    generate.steps = {
        {IDC_TEMPPW_YEAR,
         [](HWND sheet, HWND page) {
             Click(page, IDC_QSW_LOCK_ON_CLOSE);
             Press(sheet, PSBTN_NEXT);
         }},
        {IDC_TEMPPW_DETAILS,
         [&](HWND sheet, HWND page) {
             password = Text(page, IDC_TEMPPW_TEXT);
             details = Text(page, IDC_TEMPPW_DETAILS);
             Press(sheet, PSBTN_FINISH);
         }},
    };
    EXPECT_EQ(generate.Run([] { return RunTempPasswordWizard(nullptr, 0, nullptr); }), 1);
    EXPECT_FALSE(password.empty());
    EXPECT_NE(details.find(L"Any folder, and to pause the protection."), std::wstring::npos) << details;
    EXPECT_NE(details.find(L"Lock the folder when the Explorer window is closed"), std::wstring::npos);
    EXPECT_TRUE(app.uiOptions.IsOn(kAppOptPwLockOnClose)) << "the lock choice is kept for the next run";
    EXPECT_TRUE(boxes.asked.empty());

    // Verify mode: Finish verifies and keeps the wizard; only Cancel closes it.
    std::wstring verified;
    SheetDriver verify;
    verify.steps = {
        {IDC_TEMPPW_DETAILS,
         [&](HWND sheet, HWND page) {
             ::SetDlgItemTextW(page, IDC_TEMPPW_TEXT, L"");
             ::SetDlgItemTextW(page, IDC_TEMPPW_TEXT, password.c_str());
             Press(sheet, PSBTN_FINISH);
         }},
        {IDC_TEMPPW_DETAILS,
         [&](HWND sheet, HWND page) {
             verified = Text(page, IDC_TEMPPW_DETAILS);
             Press(sheet, PSBTN_CANCEL);
         }},
    };
    app.uiOptions.Set(kAppOptPwLockOnClose, FALSE);
    EXPECT_EQ(verify.Run([] { return RunTempPasswordWizard(nullptr, 1, nullptr); }), 0);
    EXPECT_NE(verified.find(password), std::wstring::npos) << verified;
    EXPECT_FALSE(app.uiOptions.IsOn(kAppOptPwLockOnClose)) << "a cancel stores nothing";
}

// The details mix the language's words with the password and the date: the box is laid out
// unmirrored (a mirrored edit box under Wine shows Latin text reversed) and reads and aligns right
// to left; it is the same read-only box, holding the details, where the page has it.
TEST(TempPasswordSheet, InARightToLeftLanguageThePasswordReadsLeftToRightAndTheDetailsRightToLeftOnAMirroredPage)
{
    CAdminApp app;
    app.protOptions.Set(kProtOptTempPasswords, TRUE);
    app.protOptions.SetTempPWKey(424242);
    ArabicLoaded arabic;
    ASSERT_TRUE(arabic.loaded);
    BoxAnswers boxes;
    boxes.answers = {IDYES};   // "cancel without completing?"
    bool pageMirrored = false;
    bool passwordLeftToRight = false;
    LONG_PTR detailsStyle = 0, detailsExStyle = 0;
    std::wstring password, details;
    int nextAfterDetails = 0;
    SheetDriver generate;
    generate.steps = {
        {IDC_TEMPPW_YEAR, [](HWND sheet, HWND) { Press(sheet, PSBTN_NEXT); }},
        {IDC_TEMPPW_DETAILS,
         [&](HWND sheet, HWND page) {
             pageMirrored = !ReadsLeftToRight(page);
             HWND passwordBox = ::GetDlgItem(page, IDC_TEMPPW_TEXT);
             HWND detailsBox = ::GetDlgItem(page, IDC_TEMPPW_DETAILS);
             passwordLeftToRight = ReadsLeftToRight(passwordBox);
             detailsStyle = ::GetWindowLongPtrW(detailsBox, GWL_STYLE);
             detailsExStyle = ::GetWindowLongPtrW(detailsBox, GWL_EXSTYLE);
             password = WindowText(passwordBox);
             details = WindowText(detailsBox);
             nextAfterDetails = ::GetDlgCtrlID(::GetWindow(detailsBox, GW_HWNDNEXT));
             Press(sheet, PSBTN_CANCEL);
         }},
    };
    generate.Run([] { return RunTempPasswordWizard(nullptr, 0, nullptr); });
    EXPECT_TRUE(pageMirrored);
    EXPECT_TRUE(passwordLeftToRight);
    EXPECT_EQ(detailsExStyle & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING), WS_EX_RTLREADING);
    EXPECT_TRUE(detailsStyle & ES_RIGHT);
    EXPECT_TRUE(detailsStyle & ES_READONLY);
    EXPECT_TRUE(detailsStyle & ES_MULTILINE);
    EXPECT_TRUE(detailsStyle & WS_VSCROLL);
    ASSERT_FALSE(password.empty());
    EXPECT_NE(details.find(password), std::wstring::npos);
    EXPECT_EQ(nextAfterDetails, IDC_TEMPPW_COPY_DETAILS);   // its place in the tab order
}

// The expiration's words are the console's language's, not those of the locale the system speaks.
TEST(TempPasswordSheet, TheExpirationIsWrittenInTheLoadedLanguage)
{
    static const wchar_t* const kGermanMonths[] = {L"Januar", L"Februar", L"M\u00E4rz", L"April", L"Mai", L"Juni",
                                                  L"Juli", L"August", L"September", L"Oktober", L"November",
                                                  L"Dezember"};
    CAdminApp app;
    app.protOptions.Set(kProtOptTempPasswords, TRUE);
    app.protOptions.SetTempPWKey(424242);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), 23501));
    BoxAnswers boxes;
    boxes.answers = {IDYES};   // "cancel without completing?"
    std::wstring month, details;
    SheetDriver generate;
    generate.steps = {
        {IDC_TEMPPW_YEAR,
         [&](HWND sheet, HWND page) {
             month = WindowText(::GetDlgItem(page, IDC_TEMPPW_MONTH));
             Press(sheet, PSBTN_NEXT);
         }},
        {IDC_TEMPPW_DETAILS,
         [&](HWND sheet, HWND page) {
             details = WindowText(::GetDlgItem(page, IDC_TEMPPW_DETAILS));
             Press(sheet, PSBTN_CANCEL);
         }},
    };
    generate.Run([] { return RunTempPasswordWizard(nullptr, 0, nullptr); });
    LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    const std::wstring german = kGermanMonths[now.wMonth - 1];
    wchar_t listed[64];
    std::swprintf(listed, 64, L"%02d-%ls", now.wMonth, german.c_str());
    EXPECT_EQ(month, listed);
    // The expiration lies at most a day ahead: its month is this one or the next.
    const std::wstring next = kGermanMonths[now.wMonth % 12];
    EXPECT_TRUE(details.find(german) != std::wstring::npos || details.find(next) != std::wstring::npos) << details;
}

} // namespace
