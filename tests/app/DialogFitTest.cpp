// Every dialog of the console in every language (and the user bar, laid out as a dialog): laid out
// by its own code, each text measured against its control with the dialog's font, no two controls
// of a dialog (a sheet's buttons with its page's) on one accelerator letter that English keeps
// apart, and no text left with its English words.
#include "app/AdminApp.h"
#include "app/frame/UserListBar.h"
#include "app/settings/DlgSaveCFG.h"
#include "app/settings/DlgSettings.h"
#include "app/settings/SettingsIds.h"
#include "app/wizard/ProtectionWizard.h"
#include "app/wizard/TempPasswordWizard.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/PasswordPrompt.h"
#include "platform/core/UserManager.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "tests/app/wizard_host_fake.h"
#include "tests/common/DialogFit.h"
#include "tests/common/LanguageTexts.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <map>
#include <set>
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
    {
        // The user bar, with the default entry as the user list names it and a user.
        CFrameWnd* frame = new CFrameWnd;
        if (frame->Create(nullptr, L"fit", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500))) {
            CUserListBar bar;
            if (bar.CreateOn(frame)) {
                bar.GetCombo()->AddString(GetLangString(40109));
                bar.GetCombo()->AddString(L"CORP\\alice");
                look(bar.GetSafeHwnd(), "user bar");
            }
            frame->DestroyWindow();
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

// The user bar's menu button draws its sign in a face twice the bar's, in the middle of a cell
// taller than the button: by design, not a text cut.
const char kMenuButtonLine[] = "user bar: control 1364 ";

// The captions that share the dialog's keyboard letters: a property sheet's buttons with those of
// the page shown.
std::vector<std::pair<int, std::wstring>> CaptionsSharingLetters(HWND dialog)
{
    std::vector<std::pair<int, std::wstring>> captions = qx::test::ControlTexts(dialog);
    if (HWND page = reinterpret_cast<HWND>(::SendMessageW(dialog, PSM_GETCURRENTPAGEHWND, 0, 0))) {
        const auto own = qx::test::ControlTexts(page);
        captions.insert(captions.end(), own.begin(), own.end());
    }
    return captions;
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
    std::map<std::string, std::vector<std::pair<int, std::wstring>>> english, englishShown;
    VisitDialogs([&](HWND dialog, const std::string& where) {
        english[where] = CaptionsSharingLetters(dialog);
        englishShown[where] = qx::test::ShownTexts(dialog);
    });
    ASSERT_GE(english.size(), 14u) << "the questions, the settings dialogs, the user bar and the wizards' pages";
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        const std::set<std::wstring> ownTexts = qx::test::LoadedLanguageTexts();
        std::vector<std::string> problems;
        VisitDialogs([&](HWND dialog, const std::string& where) {
            const std::string place = std::to_string(language->resId) + " " + where;
            for (const std::string& line : qx::test::DialogFitProblems(dialog, place))
                if (line.find(kMenuButtonLine) == std::string::npos)
                    problems.push_back(line);
            const auto captions = CaptionsSharingLetters(dialog);
            for (const std::string& line : qx::test::SharedAccelerators(captions, place, &english[where]))
                problems.push_back(line);
            if (language->resId != kLangResEnglish)
                for (const std::string& line : qx::test::EnglishTexts(dialog, place, englishShown[where], ownTexts))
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

TEST_F(DialogFit, TheSettingsFilesPathReadsLeftToRightInARightToLeftLanguage)
{
    const LangInfo* hebrew = FindLangByCode(L"HE");
    ASSERT_NE(hebrew, nullptr);
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), hebrew->resId));
    LangSetupRTL();
    bool mirrored = false;
    LONG pathStyle = -1;
    VisitModal("settings file", [&](HWND dialog, const std::string&) {
        mirrored = (::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
        pathStyle = ::GetWindowLongW(::GetDlgItem(dialog, IDC_SAVE_CFG_PATH), GWL_EXSTYLE);
    }, [] {
        wchar_t path[MAX_PATH] = L"C:\\ProgramData\\Tavelor\\Quorvex\\Qvex.CFG";
        AskSettingsFilePath(path);
    });
    ::SetProcessDefaultLayout(0);
    EXPECT_TRUE(mirrored);
    EXPECT_EQ(pathStyle & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING), 0) << "neither laid out nor reading right to left";
}

}  // namespace
