// The main menu's feature commands through the class library's routing with the real main frame:
// their update states, the language change and the restart it ends in, deactivate and exit,
// This PC and GPO, the product's own locations over temporary shell folders, and the compile
// that follows a write of the protection file.
#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/OwnLocationList.h"
#include "app/gpo/GpoBrowser.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/DriverState.h"
#include "platform/core/Folders.h"
#include "platform/core/Monitor.h"
#include "platform/core/Options.h"
#include "platform/core/Product.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"
#include "res/resource.h"
#include "tests/app/RealFrameFixture.h"
#include "tests/app/doc_test_support.h"
#include "tests/common/RecordedCmdUI.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>

using namespace doctest_support;
using qx::prompt::ScriptedResponder;

namespace {

constexpr wchar_t kLanguageKey[] = L"Software\\Tavelor\\QXD";
constexpr wchar_t kLanguageValue[] = L"QXT";

class PlainFolders : public FolderViewPart {
public:
    void LoadFromTree(XmlTree*) override {}
    void SaveToTree(XmlTree* tree) override { QXTree::AddSection(GetConfigRoot(tree), L"Folders"); }
    void ResetFolderTree(BOOL) override {}
    void RefreshItemLists() override {}
    std::wstring GetSelectedPath() override { return {}; }
    void SelectPath(const wchar_t*) override {}
    void ComputeEffectiveLevels(WORD) override {}
    int RemoveUserRestrictions(WORD) override { return 0; }
    int RemoveAllUserRestrictions(WORD) override { return 0; }
    void ForgetUser(WORD) override {}
    void RenumberUser(WORD, WORD) override {}
    void CopyUserRestrictions(WORD, WORD) override {}
};

// The stored interface language, put back as it was at the end.
class KeptLanguage {
public:
    KeptLanguage()
    {
        RegKey key(HKEY_LOCAL_MACHINE, kLanguageKey);
        had_ = key.IsReady() && key.HasValue(kLanguageValue);
        if (had_)
            code_ = key.GetString(kLanguageValue);
    }
    ~KeptLanguage()
    {
        RegKey key(HKEY_LOCAL_MACHINE, kLanguageKey, RegKey::modeWrite);
        if (had_)
            key.PutString(kLanguageValue, code_.c_str());
        else if (key.IsReady() && key.HasValue(kLanguageValue))
            key.DelValue(kLanguageValue);
    }
    static std::wstring Stored()
    {
        RegKey key(HKEY_LOCAL_MACHINE, kLanguageKey);
        return key.IsReady() ? key.GetString(kLanguageValue) : std::wstring();
    }

private:
    bool had_ = false;
    std::wstring code_;
};

// A posted exit command is noted, not run.
class FeatureCommands : public RealFrameFixture {
protected:
    void SetUp() override
    {
        iar();   // no restart flag left over from another test
        notedCommand = ID_APP_EXIT;
        MakeFrame(folders, {.driver = true});
    }

    void TearDown() override
    {
        EndFrame();
        iar();
    }

    void Command(UINT id)
    {
        frame->SendMessage(WM_COMMAND, id);
        Pump();
    }

    RecordedCmdUI State(UINT id)
    {
        RecordedCmdUI cmdUI;
        cmdUI.m_nID = id;
        cmdUI.DoUpdate(frame, TRUE);
        return cmdUI;
    }

    // The restart flag as the next start reads it (reading clears it).
    static bool RestartFlagSet() { return iar() != FALSE; }

    PlainFolders folders;
    bool& exitPosted = notedPosted;
};

TEST_F(FeatureCommands, UpdateStatesInAndOutOfGroupPolicyMode)
{
    struct Row {
        UINT id;
        int gpoMode;
        BOOL customFont;
        int enabled;
        int checked;
    };
    const Row rows[] = {
        {ID_EMERGENCY_RECOVERY, 0, FALSE, 1, -1}, {ID_EMERGENCY_RECOVERY, 1, FALSE, 1, -1},
        {ID_STEALTH_MODE, 0, FALSE, 1, -1},       {ID_STEALTH_MODE, 1, FALSE, 0, -1},
        {ID_DEACTIVATE_EXIT, 0, FALSE, 1, -1},    {ID_DEACTIVATE_EXIT, 1, FALSE, 1, -1},
        {ID_LANGUAGE, 0, FALSE, 1, -1},           {ID_LANGUAGE, 1, FALSE, 1, -1},
        {ID_MANAGE_COMPUTER, 0, FALSE, 1, 1},     {ID_MANAGE_COMPUTER, 1, FALSE, 1, 0},
        {ID_MANAGE_GPO, 0, FALSE, 1, 0},          {ID_MANAGE_GPO, 1, FALSE, 1, 1},
        {ID_FONT_SYSTEM, 0, FALSE, 1, 1},         {ID_FONT_SYSTEM, 1, TRUE, 1, 0},
        {ID_FONT_CUSTOM, 0, FALSE, 1, 0},         {ID_FONT_CUSTOM, 1, TRUE, 1, 1},
        {ID_HOME_PAGE, 0, FALSE, 1, -1},          {ID_HOME_PAGE, 1, FALSE, 1, -1},
        // The exit that deactivate-and-exit and the restarts post has its handler.
        {ID_APP_EXIT, 0, FALSE, 1, -1},
    };
    for (const Row& row : rows) {
        app->gpoMode = row.gpoMode;
        app->uiOptions.hasCustomFont = row.customFont;
        const RecordedCmdUI state = State(row.id);
        EXPECT_EQ(state.enabled, row.enabled) << row.id << " gpo " << row.gpoMode;
        EXPECT_EQ(state.checked, row.checked) << row.id << " gpo " << row.gpoMode;
    }
    app->uiOptions.hasCustomFont = FALSE;
}

TEST_F(FeatureCommands, LanguageChosenAndConfirmedIsStoredAndRestartsTheConsole)
{
    KeptLanguage kept;
    const LangInfo* german = FindLangByCode(L"de");
    ASSERT_NE(german, nullptr);
    int germanItem = 0;
    for (int i = 0; i < GetLangCount(); ++i)
        if (GetLangInfo(i) == german)
            germanItem = i + 1;
    ASSERT_EQ(GetLangCount(), 15);

    ScriptedResponder script;
    script.Then(germanItem).Then(IDYES);
    Command(ID_LANGUAGE);

    ASSERT_EQ(script.Asked().size(), 2u);
    EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::PopupMenu);
    EXPECT_EQ(script.Asked()[1].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(FindLangByCode(KeptLanguage::Stored().c_str()), german);
    EXPECT_EQ(GetCurrentLangResID(1, kLanguageKey, kLanguageValue), german->resId);
    // The run ends with a restart: no compile on the way out, the flag for the next start,
    // and the console starts again elevated.
    EXPECT_EQ(frame->skipCompile, 1);
    EXPECT_EQ(app->relaunchElevated, 1);
    EXPECT_TRUE(exitPosted);
    EXPECT_TRUE(RestartFlagSet());
    EXPECT_FALSE(IsEnabledProtection(nullptr));
}

TEST_F(FeatureCommands, LanguageCancelledOrNotConfirmedChangesNothing)
{
    KeptLanguage kept;
    const std::wstring before = KeptLanguage::Stored();
    struct Row {
        std::vector<int> answers;   // the menu's item, then the confirmation
        size_t asked;
    };
    const Row rows[] = {
        {{0}, 1},          // no language chosen: no question follows
        {{1, IDNO}, 2},    // chosen, then not confirmed
    };
    for (const Row& row : rows) {
        ScriptedResponder script;
        for (int answer : row.answers)
            script.Then(answer);
        Command(ID_LANGUAGE);
        EXPECT_EQ(script.Asked().size(), row.asked);
        EXPECT_EQ(KeptLanguage::Stored(), before);
        EXPECT_FALSE(exitPosted);
        EXPECT_EQ(app->relaunchElevated, 0);
        EXPECT_EQ(frame->skipCompile, 0);
        EXPECT_FALSE(RestartFlagSet());
    }
}

TEST_F(FeatureCommands, DeactivateAndExitSetsTheExitUpAndPostsIt)
{
    frame->fullUnload = 0;
    Command(ID_DEACTIVATE_EXIT);
    EXPECT_EQ(frame->deactivateOnExit, 1);
    EXPECT_EQ(frame->fullUnload, 1);
    EXPECT_EQ(frame->skipCompile, 0) << "the close compiles what it saves";
    EXPECT_TRUE(exitPosted);
    EXPECT_EQ(app->relaunchElevated, 0);
    EXPECT_FALSE(RestartFlagSet());
}

TEST_F(FeatureCommands, DeactivateAndExitWithAChangePendingLeavesTheImageOfTheSavedFile)
{
    ScratchFolder scratch;
    const std::wstring file = scratch.File(L"Quorvex.QX");
    ASSERT_TRUE(g_pDocument->DoSave(file.c_str(), TRUE));
    Pump();   // the image of the file as saved
    wchar_t imageFolder[MAX_PATH] = {};
    ASSERT_TRUE(WorkingFolder(1, imageFolder));
    const std::wstring imagePath = std::wstring(imageFolder) + L"\\QX";
    const std::string before = ReadBytes(imagePath);
    ASSERT_FALSE(before.empty());

    // An option changed and not applied: the image of the file the close writes holds it.
    app->protOptions.Set(kProtOptClearHistory, !app->protOptions.IsOn(kProtOptClearHistory));
    g_pDocument->SetModifiedFlag(TRUE);
    std::vector<BYTE> expected;
    ASSERT_TRUE(frame->CompileProtectionImage(&expected));
    ASSERT_NE(std::string(expected.begin(), expected.end()), before);

    ScriptedResponder script;
    Command(ID_DEACTIVATE_EXIT);
    ASSERT_TRUE(exitPosted);
    frame->SendMessage(WM_COMMAND, ID_APP_EXIT);
    ASSERT_FALSE(::IsWindow(frame->GetSafeHwnd())) << "the console closed";
    EXPECT_FALSE(IsDriverLoaded(1)) << "the protection was unloaded";
    EXPECT_EQ(script.Unexpected(), 0u);
    EXPECT_EQ(ReadBytes(imagePath), std::string(expected.begin(), expected.end()))
        << "the image is the one of the protection file the close saved";
}

TEST_F(FeatureCommands, ThisPcRestartsOnlyFromGroupPolicyMode)
{
    wcscpy(app->uiOptions.gpoPath, L"LDAP://CN={A}|Sales");
    wcscpy(app->uiOptions.gpoPathNext, app->uiOptions.gpoPath);

    app->gpoMode = 0;
    Command(ID_MANAGE_COMPUTER);
    EXPECT_STREQ(app->uiOptions.gpoPathNext, L"LDAP://CN={A}|Sales");
    EXPECT_FALSE(exitPosted);

    app->gpoMode = 1;
    Command(ID_MANAGE_COMPUTER);
    EXPECT_STREQ(app->uiOptions.gpoPathNext, L"");
    EXPECT_TRUE(exitPosted);
    EXPECT_EQ(app->relaunchElevated, 1);
    EXPECT_TRUE(RestartFlagSet());
    app->gpoMode = 0;
}

TEST_F(FeatureCommands, GpoRestartsOnlyForAnotherObject)
{
    struct Row {
        const wchar_t* managed;
        int result;            // the browser's answer
        const wchar_t* chosen;
        bool restarts;
    };
    const Row rows[] = {
        {L"LDAP://CN={A}|Sales", IDCANCEL, L"", false},
        {L"LDAP://CN={A}|Sales", IDOK, L"LDAP://CN={A}|Sales", false},
        {L"LDAP://CN={A}|Sales", IDOK, L"LDAP://CN={A}|sales", true},   // compared exactly
        {L"LDAP://CN={A}|Sales", IDOK, L"LDAP://CN={B}|Research", true},
        {L"", IDOK, L"LDAP://CN={B}|Research", true},
    };
    for (const Row& row : rows) {
        exitPosted = false;
        app->relaunchElevated = 0;
        wcscpy(app->uiOptions.gpoPath, row.managed);
        wcscpy(app->uiOptions.gpoPathNext, row.managed);
        ScriptedResponder script;
        script.Then(row.result, row.chosen);
        Command(ID_MANAGE_GPO);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, L"BrowseForGPO");
        EXPECT_EQ(script.Asked()[0].text, row.managed) << "the browser starts at the recorded object";
        EXPECT_EQ(exitPosted, row.restarts) << row.chosen;
        EXPECT_EQ(RestartFlagSet(), row.restarts) << row.chosen;
        EXPECT_STREQ(app->uiOptions.gpoPathNext, row.result == IDOK ? row.chosen : row.managed);
    }
}

TEST_F(FeatureCommands, GpoWithoutTheBrowserOnThisSystemSaysSoAndChangesNothing)
{
    // A system without the policy editor (Wine carries none): the browser cannot be loaded and
    // nothing is chosen.
    SetGpoBrowserLibrary(L"qx-no-policy-editor.dll");
    wcscpy(app->uiOptions.gpoPath, L"");
    wcscpy(app->uiOptions.gpoPathNext, L"");
    // The browser is left to the system (no scripted answer for it); the messages are answered.
    std::vector<qx::prompt::Question> told;
    qx::prompt::SetResponder([&](const qx::prompt::Question& question) -> std::optional<qx::prompt::Answer> {
        if (question.kind != qx::prompt::Kind::MessageBox)
            return std::nullopt;
        told.push_back(question);
        return qx::prompt::Answer{IDOK, {}};
    });
    Command(ID_MANAGE_GPO);
    qx::prompt::SetResponder({});
    SetGpoBrowserLibrary(nullptr);
    ASSERT_EQ(told.size(), 1u) << "the administrator is told";
    EXPECT_EQ(told[0].id, std::to_wstring(IDS_GPO_BROWSER_UNAVAILABLE));
    EXPECT_NE(told[0].text.find(L"Group Policy editor"), std::wstring::npos) << told[0].text;
    EXPECT_EQ(told[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_FALSE(exitPosted);
    EXPECT_FALSE(RestartFlagSet());
    EXPECT_STREQ(app->uiOptions.gpoPathNext, L"");
}

// Shell folders of the user and of all users redirected to scratch folders for the test.
class RedirectedShellFolders {
public:
    struct Folder {
        HKEY root;
        const wchar_t* value;
        const wchar_t* name;
    };
    static inline const Folder kFolders[] = {
        {HKEY_CURRENT_USER, L"Desktop", L"desktop"},
        {HKEY_CURRENT_USER, L"Start Menu", L"start"},
        {HKEY_CURRENT_USER, L"Programs", L"programs"},
        {HKEY_LOCAL_MACHINE, L"Common Desktop", L"common-desktop"},
        {HKEY_LOCAL_MACHINE, L"Common Start Menu", L"common-start"},
        {HKEY_LOCAL_MACHINE, L"Common Programs", L"common-programs"},
    };

    explicit RedirectedShellFolders(const ScratchFolder& scratch)
    {
        for (const Folder& folder : kFolders) {
            Saved saved;
            RegKey key(folder.root, kKey);
            saved.had = key.IsReady() && key.HasValue(folder.value);
            if (saved.had)
                saved.text = key.GetString(folder.value);
            saved_.push_back(saved);
            const std::wstring path = scratch.File(folder.name);
            ::CreateDirectoryW(path.c_str(), nullptr);
            RegKey writable(folder.root, kKey, RegKey::modeWrite);
            writable.PutString(folder.value, path.c_str());
        }
    }
    ~RedirectedShellFolders()
    {
        for (size_t i = 0; i < saved_.size(); ++i) {
            RegKey key(kFolders[i].root, kKey, RegKey::modeWrite);
            if (saved_[i].had)
                key.PutString(kFolders[i].value, saved_[i].text.c_str());
            else
                key.DelValue(kFolders[i].value);
        }
    }

private:
    static constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    struct Saved {
        bool had = false;
        std::wstring text;
    };
    std::vector<Saved> saved_;
};

std::vector<std::wstring> SplitList(const std::vector<wchar_t>& list)
{
    std::vector<std::wstring> paths;
    for (const wchar_t* p = list.data(); *p != L'\0'; p += std::wcslen(p) + 1)
        paths.push_back(p);
    return paths;
}

TEST_F(FeatureCommands, OwnLocationsHoldTheFixedFoldersAndOnlyShortcutsAndFoldersThatExist)
{
    ScratchFolder scratch;
    RedirectedShellFolders redirected(scratch);
    wchar_t desktop[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop)));
    ASSERT_EQ(std::wstring(desktop), scratch.File(L"desktop")) << "the shell does not follow the redirection";

    WriteBytes(scratch.File(L"desktop\\Quorvex.lnk"), "link");
    ::CreateDirectoryW(scratch.File(L"programs\\Quorvex").c_str(), nullptr);
    WriteBytes(scratch.File(L"common-start\\Quorvex.lnk"), "link");
    // Not the product's: a folder where a shortcut is looked for, a shortcut of another name.
    ::CreateDirectoryW(scratch.File(L"start\\Quorvex.lnk").c_str(), nullptr);
    WriteBytes(scratch.File(L"common-desktop\\Other.lnk"), "link");

    const DWORD length = frame->GetOwnLocations(nullptr);
    std::vector<wchar_t> list(length + 1, L'#');
    ASSERT_EQ(frame->GetOwnLocations(list.data()), length);
    EXPECT_EQ(list[length], L'#') << "written past the length it gave";
    EXPECT_EQ(list[length - 1], L'\0');
    EXPECT_EQ(list[length - 2], L'\0');

    wchar_t config[MAX_PATH] = {};
    wchar_t working[MAX_PATH] = {};
    ASSERT_TRUE(GetDefaultFolderForQXA(nullptr, config, MAX_PATH));
    ASSERT_TRUE(WorkingFolder(0, working));
    const std::vector<std::wstring> expected = {
        GetHomeDir(), config, working,
        scratch.File(L"desktop\\Quorvex.lnk"),
        scratch.File(L"programs\\Quorvex"),
        scratch.File(L"common-start\\Quorvex.lnk"),
    };
    EXPECT_EQ(SplitList(list), expected);
}

TEST(OwnLocationList, AnEmptyPathIsLeftOutSoTheListGoesOn)
{
    const wchar_t* paths[] = {L"C:\\A", L"", nullptr, L"C:\\Bb"};
    DWORD counted = 0;
    wchar_t* none = nullptr;
    for (const wchar_t* path : paths)
        AppendLocationPath(&none, &counted, path);
    EndLocationList(&none, &counted);

    std::vector<wchar_t> list(counted, L'#');
    wchar_t* cursor = list.data();
    DWORD total = 0;
    std::vector<BOOL> added;
    for (const wchar_t* path : paths)
        added.push_back(AppendLocationPath(&cursor, &total, path));
    EndLocationList(&cursor, &total);

    EXPECT_EQ(added, (std::vector<BOOL>{TRUE, FALSE, FALSE, TRUE}));
    EXPECT_EQ(total, counted);
    EXPECT_EQ(cursor, list.data() + list.size());
    EXPECT_EQ(std::wstring(list.data(), list.size()), std::wstring(L"C:\\A\0C:\\Bb\0\0", 12));
}

// The hot-key monitor's window, counting the codes it is sent.
class HotKeyMonitorWindow {
public:
    HotKeyMonitorWindow()
    {
        WNDCLASSW wc = {};
        wc.lpszClassName = L"QXKEY_SRVC_WND";
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == qx::core::CompanyMessage() && wp == 6)
                ++Told();
            return ::DefWindowProcW(w, m, wp, lp);
        };
        ::RegisterClassW(&wc);
        window_ = ::CreateWindowW(wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
        Told() = 0;
    }
    ~HotKeyMonitorWindow() { ::DestroyWindow(window_); }
    HWND Window() const { return window_; }
    static int& Told()
    {
        static int told = 0;
        return told;
    }

private:
    HWND window_ = nullptr;
};

TEST_F(FeatureCommands, BuildAllTellsTheMonitorsOnlyAfterACompileThatSucceeded)
{
    ScratchFolder scratch;
    const std::wstring file = scratch.File(L"Quorvex.QX");
    ASSERT_TRUE(g_pDocument->DoSave(file.c_str(), TRUE));
    HotKeyMonitorWindow monitor;
    ASSERT_NE(monitor.Window(), nullptr);
    Pump();   // the compile that follows the save

    struct Row {
        int skipCompile;
        bool fileRecorded;
        bool told;
    };
    const Row rows[] = {
        {0, true, true},
        {1, true, false},    // deactivating or restarting: nothing is compiled
        {0, false, false},   // no protection file recorded
    };
    for (const Row& row : rows) {
        frame->skipCompile = row.skipCompile;
        if (!row.fileRecorded)
            app->SetCurrentPath(L"");
        HotKeyMonitorWindow::Told() = 0;
        Command(ID_COMPILE);
        EXPECT_EQ(HotKeyMonitorWindow::Told() > 0, row.told) << row.skipCompile << row.fileRecorded;
    }
    frame->skipCompile = 0;
}


TEST_F(FeatureCommands, ARestartWhoseCloseIsCancelledLeavesTheConsoleAsItWas)
{
    KeptLanguage kept;
    const std::wstring before = KeptLanguage::Stored();
    ScratchFolder scratch;
    ASSERT_TRUE(g_pDocument->DoSave(scratch.File(L"Quorvex.QX").c_str(), TRUE));
    Pump();
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    g_pDocument->SetModifiedFlag(FALSE);

    // View > Language... > another language, Yes; then the exit it posts, with Cancel at the
    // question whether the protection stays on.
    const LangInfo* other = FindLangByCode(KeptLanguage::Stored() == L"de" ? L"fr" : L"de");
    ASSERT_NE(other, nullptr);
    int item = 0;
    for (int i = 0; i < GetLangCount(); ++i)
        if (GetLangInfo(i) == other)
            item = i + 1;
    {
        ScriptedResponder script;
        script.Then(item).Then(IDYES).Then(IDCANCEL);
        Command(ID_LANGUAGE);
        ASSERT_TRUE(exitPosted);
        frame->SendMessage(WM_COMMAND, ID_APP_EXIT);
        Pump();
        ASSERT_EQ(script.Asked().size(), 3u);
        EXPECT_NE(script.Asked()[2].text.find(L"Keep the folder protection on"), std::wstring::npos);
    }
    ASSERT_TRUE(::IsWindow(frame->GetSafeHwnd())) << "Cancel keeps the console open";
    EXPECT_EQ(KeptLanguage::Stored(), before) << "the language of the next start is this run's again";
    EXPECT_TRUE(IsEnabledProtection(nullptr)) << "the protection is on again, as before the command";
    EXPECT_EQ(frame->skipCompile, 0);
    EXPECT_EQ(app->relaunchElevated, 0);
    EXPECT_FALSE(RestartFlagSet());

    // The next Apply compiles the image again...
    HotKeyMonitorWindow monitor;
    ASSERT_NE(monitor.Window(), nullptr);
    HotKeyMonitorWindow::Told() = 0;
    Command(ID_COMPILE);
    EXPECT_GT(HotKeyMonitorWindow::Told(), 0);

    // ...and the next close is an ordinary one: the console is not started again.
    ScriptedResponder script;
    script.Then(IDNO);
    frame->SendMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_FALSE(::IsWindow(frame->GetSafeHwnd()));
    EXPECT_EQ(app->relaunchElevated, 0);
    EXPECT_FALSE(RestartFlagSet());
}


TEST_F(FeatureCommands, ADeactivationWhoseCloseIsCancelledLeavesNothingBehind)
{
    // Changes that cannot go to their read-only file: the close asks for another file.
    ScratchFolder scratch;
    const std::wstring file = scratch.File(L"Quorvex.QX");
    ASSERT_TRUE(g_pDocument->DoSave(file.c_str(), TRUE));
    Pump();
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    g_pDocument->SetModifiedFlag(TRUE);
    {
        ScriptedResponder script;
        script.Then(IDCANCEL);   // no other file chosen
        Command(ID_DEACTIVATE_EXIT);
        ASSERT_TRUE(exitPosted);
        frame->SendMessage(WM_COMMAND, ID_APP_EXIT);
        ASSERT_EQ(script.Asked().size(), 1u);
    }
    ASSERT_TRUE(::IsWindow(frame->GetSafeHwnd()));
    EXPECT_EQ(frame->deactivateOnExit, 0);
    EXPECT_EQ(frame->fullUnload, 1);
    EXPECT_EQ(frame->skipCompile, 0);
    EXPECT_TRUE(IsDriverLoaded(1)) << "nothing was unloaded";
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace
