// Every dialog of the console in every language: laid out by its own code, each text measured
// against its control with the dialog's font, and no two controls of a dialog on one accelerator
// letter that English keeps apart.
#include "app/AdminApp.h"
#include "app/settings/DlgSaveCFG.h"
#include "app/settings/DlgSettings.h"
#include "app/settings/SettingsIds.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/TempPasswordWizard.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/PasswordPrompt.h"
#include "platform/core/UserManager.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "tests/app/wizard_host_fake.h"
#include "tests/common/DialogFit.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Look = std::function<void(HWND dialog, const std::string& where)>;

// The first visible window of this thread that matches: a dialog, or a property sheet.
HWND FindThreadWindow(bool sheet)
{
    struct Search {
        bool sheet;
        HWND found = nullptr;
    } search{sheet};
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t kind[16] = {};
        ::GetClassNameW(window, kind, ARRAYSIZE(kind));
        const bool isSheet = ::SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
        if (wcscmp(kind, L"#32770") != 0 || !::IsWindowVisible(window) || isSheet != s->sheet)
            return TRUE;
        s->found = window;
        return FALSE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Runs a modal window; once it is up, act is called on it once (act ends it).
void WhenUp(bool sheet, const std::function<void(HWND)>& act, const std::function<void()>& run)
{
    static const std::function<void(HWND)>* s_act = nullptr;
    static bool s_sheet = false;
    static bool s_done = false;
    s_act = &act;
    s_sheet = sheet;
    s_done = false;
    auto tick = [](HWND, UINT, UINT_PTR, DWORD) {
        HWND window = s_done ? nullptr : FindThreadWindow(s_sheet);
        if (!window)
            return;
        s_done = true;
        (*s_act)(window);
    };
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, tick);
    run();
    ::KillTimer(nullptr, timer);
}

// Runs a wizard and shows each of its pages in turn, then cancels it.
void VisitWizardPages(const std::string& name, const Look& look, const std::function<void()>& run)
{
    WhenUp(true, [&](HWND sheet) {
        HWND tabs = reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
        const int pages = static_cast<int>(::SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int index = 0; index < pages; ++index) {
            ::SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
            look(sheet, name + " page " + std::to_string(index));
        }
        ::PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    }, run);
}

// Runs a modal dialog, looks at it once it is up, then cancels it.
void VisitModal(const std::string& name, const Look& look, const std::function<void()>& run)
{
    WhenUp(false, [&](HWND dialog) {
        look(dialog, name);
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }, run);
}

// Every dialog of this executable's part of the console, each once, in the loaded language.
void VisitDialogs(const Look& look)
{
    // The core library's questions with a line to type: the first start's is the longest.
    VisitModal("password question", look, [] {
        wchar_t password[65] = {};
        qx::core::AskPassword(nullptr, L"fit", qx::core::CoreMessageText(qx::core::kMsgEnterSavedPassword),
                              password, 64);
    });
    VisitModal("line editor", look, [] {
        wchar_t line[MAX_PATH] = L"C:\\Tools\\app.exe";
        DoEditLine(nullptr, GetLangString(42100), GetLangString(42048), 0, line, 2, nullptr);
    });
    VisitModal("user list", look, [] {
        CSList input;
        CSList output;
        DlgUserMgr().Do(nullptr, 0, &input, &output);
    });
    VisitModal("settings file", look, [] {
        wchar_t path[MAX_PATH] = L"C:\\ProgramData\\Tavelor\\Quorvex\\Qvex.CFG";
        AskSettingsFilePath(path);
    });
    {
        DlgSettings settings;
        if (settings.Create(IDD_SETTINGS, nullptr)) {
            look(settings.GetSafeHwnd(), "settings");
            settings.DestroyWindow();
        }
    }
    FakeWizardHost host;
    SetProtectionWizardHost(&host);
    host.AddItem(L"C:\\Quorvex Test Data");
    VisitWizardPages("protection wizard", look, [] {
        RunProtectionWizard(nullptr, 0xFF, nullptr, L"C:\\Quorvex Test Data", -1);
    });
    SetProtectionWizardHost(nullptr);
    CAdminApp app;
    app.protOptions.Set(kProtOptTempPasswords, TRUE);
    app.protOptions.SetTempPWKey(424242);
    for (int mode : {0, 1}) {
        VisitWizardPages("temporary-password wizard " + std::to_string(mode), look,
                         [mode] { RunTempPasswordWizard(nullptr, mode, L"C:\\Quorvex Test Data"); });
    }
}

// Questions asked while the dialogs are visited (cancelling a wizard) are answered Yes.
struct YesToQuestions {
    YesToQuestions()
    {
        qx::prompt::SetResponder([](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
            if (q.kind != qx::prompt::Kind::MessageBox)
                return std::nullopt;
            qx::prompt::Answer answer;
            answer.result = IDYES;
            return answer;
        });
    }
    ~YesToQuestions() { qx::prompt::SetResponder({}); }
};

class DialogFit : public ::testing::Test {
protected:
    void TearDown() override { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
    YesToQuestions yes;
};

TEST_F(DialogFit, EveryTextFitsItsControlInEveryLanguage)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
    std::map<std::string, std::vector<std::pair<int, std::wstring>>> english;
    VisitDialogs([&](HWND dialog, const std::string& where) {
        HWND page = reinterpret_cast<HWND>(::SendMessageW(dialog, PSM_GETCURRENTPAGEHWND, 0, 0));
        english[where] = qx::test::ControlTexts(page ? page : dialog);
    });
    ASSERT_GE(english.size(), 13u) << "the questions, the settings dialogs and the wizards' pages";
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        std::vector<std::string> problems;
        VisitDialogs([&](HWND dialog, const std::string& where) {
            const std::string place = std::string(language->code[0] ? "" : "") +
                                      std::to_string(language->resId) + " " + where;
            for (const std::string& line : qx::test::DialogFitProblems(dialog, place))
                problems.push_back(line);
            HWND page = reinterpret_cast<HWND>(::SendMessageW(dialog, PSM_GETCURRENTPAGEHWND, 0, 0));
            for (const std::string& line : qx::test::SharedAccelerators(page ? page : dialog, place, &english[where]))
                problems.push_back(line);
        });
        for (const std::string& line : problems)
            ADD_FAILURE() << line;
    }
}

// Buttons that the template or the code labels in English, read from the German table instead.
TEST_F(DialogFit, ButtonsTheTemplatesLabelInEnglishReadTheLanguage)
{
    const LangInfo* german = FindLangByCode(L"DE");
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), german->resId));
    const struct {
        const char* dialog;
        std::function<void()> run;
        std::vector<std::pair<int, std::wstring>> buttons;
    } cases[] = {
        {"line editor",
         [] {
             wchar_t line[MAX_PATH] = L"";
             DoEditLine(nullptr, L"Vertraut", L"Programm:", 0, line, 2, nullptr);
         },
         {{IDOK, L"OK"}, {IDCANCEL, L"Abbrechen"}}},
        {"settings file",
         [] {
             wchar_t path[MAX_PATH] = L"C:\\ProgramData\\Tavelor\\Quorvex\\Qvex.CFG";
             AskSettingsFilePath(path);
         },
         {{IDOK, L"&Wiederholen"}, {IDC_SAVE_CFG_HELP, L"Hilfe"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, std::wstring>> shown;
        VisitModal(c.dialog, [&](HWND dialog, const std::string&) {
            for (const auto& [id, want] : c.buttons) {
                wchar_t text[64] = {};
                ::GetDlgItemTextW(dialog, id, text, ARRAYSIZE(text));
                shown.emplace_back(id, text);
            }
        }, c.run);
        EXPECT_EQ(shown, c.buttons) << c.dialog;
    }
}

TEST_F(DialogFit, TheCoreLibrarysOwnDialogsAreMirroredInARightToLeftLanguage)
{
    const LangInfo* arabic = FindLangByCode(L"AR");
    ASSERT_NE(arabic, nullptr);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), arabic->resId));
    // Owned by a window of its own, as the views' editors are by the main window.
    HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    bool mirrored = false;
    VisitModal("line editor", [&](HWND dialog, const std::string&) {
        mirrored = (::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    }, [owner] {
        wchar_t line[MAX_PATH] = L"";
        DoEditLine(owner, L"", L"", 0, line, 0, nullptr);
    });
    ::DestroyWindow(owner);
    EXPECT_TRUE(mirrored);
}

}  // namespace
