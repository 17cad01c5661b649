// The application object with its real main frame and document in-process: the core library's
// notifications sent from inside and posted as another process would, the protection state
// chosen at exit, the deactivation keys, discarding changes and the settings file at exit.
#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/settings/SettingsIds.h"
#include "kit/helpers/SystemErrorText.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/core/DriverState.h"
#include "platform/core/FolderAccess.h"
#include "platform/core/Folders.h"
#include "platform/core/Monitor.h"
#include "platform/core/Product.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"
#include "res/resource.h"
#include "tests/app/RealFrameFixture.h"
#include "tests/app/doc_test_support.h"
#include "tests/common/RecordedCmdUI.h"

#include <gtest/gtest.h>

#include <optional>
#include <sddl.h>

#include <string>
#include <vector>

using namespace doctest_support;

namespace {

// The folder tree's part: one text of its own in the "Folders" section.
class TextFolders : public FolderViewPart {
public:
    void LoadFromTree(XmlTree* tree) override
    {
        XmlTree* section = QXTree::FindSection(GetConfigRoot(tree), L"Folders");
        CMainFrame::CheckFormat(section != nullptr);
        POSITION pos = section->GetHeadPos();
        text = pos ? section->GetItemAt(pos)->GetBody() : L"";
    }
    void SaveToTree(XmlTree* tree) override
    {
        QXTree::AddData(QXTree::AddSection(GetConfigRoot(tree), L"Folders"), text.c_str());
    }
    void ResetFolderTree(BOOL) override { text.clear(); }
    void RefreshItemLists() override {}
    std::wstring GetSelectedPath() override { return selected; }
    void SelectPath(const wchar_t* path) override { selected = path; }
    void ComputeEffectiveLevels(WORD) override {}
    int RemoveUserRestrictions(WORD) override { return 0; }
    int RemoveAllUserRestrictions(WORD) override { return 0; }
    void ForgetUser(WORD) override {}
    void RenumberUser(WORD, WORD) override {}
    void CopyUserRestrictions(WORD, WORD) override {}

    std::wstring text;
    std::wstring selected;
};

struct HelpPageRequest {
    UINT32 helpId;
    UINT32 reserved;
    const wchar_t* page;
};

// A posted exit command is noted, not run.
class AppLife : public RealFrameFixture {
protected:
    void SetUp() override
    {
        notedCommand = ID_APP_EXIT;
        MakeFrame(folders, {.driver = true});
        file = scratch.File(L"Quorvex.QX");
    }

    void TearDown() override
    {
        BYTE keys[256] = {};
        ::SetKeyboardState(keys);
        EndFrame();
    }

    void HoldDeactivateKeys()
    {
        BYTE keys[256] = {};
        keys[VK_CONTROL] = keys[VK_MENU] = keys[VK_SHIFT] = 0x80;
        ASSERT_TRUE(::SetKeyboardState(keys));
    }

    ScratchFolder scratch;
    TextFolders folders;
    std::wstring file;
    bool& exitPosted = notedPosted;
};

TEST_F(AppLife, HelpPageNotificationIsAnsweredOnlyWhenTheCoreLibrarySendsIt)
{
    HelpPageRequest sent{508, 0, nullptr};
    NotifyAdminWnd(100, reinterpret_cast<LPARAM>(&sent));
    ASSERT_NE(sent.page, nullptr);
    EXPECT_STREQ(sent.page, L"users-guide_dlg-settings.htm");

    HelpPageRequest unknown{9999, 0, nullptr};
    NotifyAdminWnd(100, reinterpret_cast<LPARAM>(&unknown));
    EXPECT_STREQ(unknown.page, L"users-guide_welcome.htm");

    // The same message posted, as another process posts it: the pointer is never written.
    HelpPageRequest posted{508, 0, nullptr};
    ::PostMessageW(frame->GetSafeHwnd(), qx::core::CompanyMessage(), 100, reinterpret_cast<LPARAM>(&posted));
    Pump();
    EXPECT_EQ(posted.page, nullptr);
    // A null record from inside does nothing.
    NotifyAdminWnd(100, 0);
}

TEST_F(AppLife, ExitNotificationOnlyFromInside)
{
    ::PostMessageW(frame->GetSafeHwnd(), qx::core::CompanyMessage(), 1, 0);
    Pump();
    EXPECT_EQ(app->startupIncomplete, 0);
    EXPECT_FALSE(exitPosted);

    NotifyAdminWnd(1, 0);
    Pump();
    EXPECT_EQ(app->startupIncomplete, 1);
    EXPECT_TRUE(exitPosted);
}

TEST_F(AppLife, StateActivationAndForegroundNotifications)
{
    // Code 6 re-reads the state, whoever posts it: it reads, it trusts nothing in the message.
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    app->protEnabled = 0;
    ::PostMessageW(frame->GetSafeHwnd(), qx::core::CompanyMessage(), 6, 0);
    Pump();
    EXPECT_EQ(app->protEnabled, 1);

    LRESULT result = 0;
    EXPECT_FALSE(app->OnCoreNotify(3, 2, &result));
    EXPECT_TRUE(app->OnCoreNotify(3, 3, &result));
    EXPECT_FALSE(app->OnCoreNotify(74, 0, &result));
    EXPECT_FALSE(app->OnCoreNotify(55, 0, &result));
}

TEST_F(AppLife, ProtectAndPauseGoByTheDriversStateNotTheLastNotification)
{
    qx::prompt::ScriptedResponder script;
    // Switched on elsewhere, and the notification of the change not handled yet.
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    app->protEnabled = 0;
    frame->SendMessage(WM_COMMAND, ID_PROTECT_ON);
    EXPECT_TRUE(IsEnabledProtection(nullptr)) << "Protect leaves the protection on";
    EXPECT_EQ(app->protEnabled, 1);

    // Switched off elsewhere: Pause leaves it off.
    ASSERT_TRUE(DoEnableProtection(0, nullptr));
    app->protEnabled = 1;
    frame->SendMessage(WM_COMMAND, ID_PROTECT_OFF);
    EXPECT_FALSE(IsEnabledProtection(nullptr));
    EXPECT_EQ(app->protEnabled, 0);

    // On, as the console last heard: Pause switches it off.
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    frame->SendMessage(WM_COMMAND, ID_PROTECT_OFF);
    EXPECT_FALSE(IsEnabledProtection(nullptr));
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST_F(AppLife, StatusTextIsPaintedAtOnce)
{
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    CWnd* bar = frame->GetMessageBar();
    ASSERT_NE(bar, nullptr);
    // A long task shows its text and works on without a message loop: the bar is painted
    // before it goes on, also where a closed dialog left it to be painted again and the text
    // itself did not change.
    for (const wchar_t* text : {L"Applying the changes...", L"Applying the changes...",
                                static_cast<const wchar_t*>(nullptr)}) {
        ::InvalidateRect(bar->GetSafeHwnd(), nullptr, TRUE);
        app->SetStatusText(text);
        EXPECT_FALSE(::GetUpdateRect(bar->GetSafeHwnd(), nullptr, FALSE)) << (text ? text : L"(idle text)");
    }
}

TEST_F(AppLife, ExitStateWithoutAQuestion)
{
    qx::prompt::ScriptedResponder script;
    // The option: on without asking, and the driver is registered for the next start.
    app->uiOptions.Set(kAppOptResumeOnExit, TRUE);
    EXPECT_TRUE(app->ChooseExitProtectionState());
    EXPECT_EQ(app->protStateAtExit, 1);
    EXPECT_TRUE(IsRegisteredDriverAndMonitor(1));
    EXPECT_EQ(qx::core::GetDriverRegistrationMode(), 1u);

    // No driver: off, no question, and off at once.
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    ASSERT_TRUE(DoUnload(nullptr, 0));
    EXPECT_TRUE(app->ChooseExitProtectionState());
    EXPECT_EQ(app->protStateAtExit, 0);
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST_F(AppLife, ExitStateAskedCancelKeepsTheConsoleOpenNoSwitchesOffAtOnce)
{
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    qx::prompt::ScriptedResponder script;
    script.Then(IDCANCEL).Then(IDNO);
    EXPECT_FALSE(app->ChooseExitProtectionState());
    EXPECT_TRUE(IsEnabledProtection(nullptr));

    EXPECT_TRUE(app->ChooseExitProtectionState());
    EXPECT_EQ(app->protStateAtExit, 0);
    EXPECT_FALSE(IsEnabledProtection(nullptr));
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST_F(AppLife, ASecondCloseWhileTheExitQuestionIsUpAsksNothingMore)
{
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    doc->SetModifiedFlag(FALSE);
    int questions = 0;
    BOOL nestedClose = TRUE;
    qx::prompt::SetResponder([&](const qx::prompt::Question&) -> std::optional<qx::prompt::Answer> {
        if (++questions == 1)
            nestedClose = doc->CanCloseFrame(frame);   // another close reaches the window now
        return qx::prompt::Answer{IDCANCEL, {}};
    });
    EXPECT_FALSE(doc->CanCloseFrame(frame));
    qx::prompt::SetResponder({});
    EXPECT_EQ(questions, 1) << "the second close asks no question of its own";
    EXPECT_FALSE(nestedClose);
    EXPECT_TRUE(IsEnabledProtection(nullptr));

    // Once the first close has ended, a close asks again.
    qx::prompt::ScriptedResponder script;
    script.Then(IDNO);
    EXPECT_TRUE(doc->CanCloseFrame(frame));
    EXPECT_EQ(script.Asked().size(), 1u);
}

TEST_F(AppLife, ExitAfterTheCoreAskedOrInGroupPolicyModeChangesNothing)
{
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    qx::prompt::ScriptedResponder script;
    app->startupIncomplete = 1;
    EXPECT_TRUE(app->ChooseExitProtectionState());
    EXPECT_EQ(app->protStateAtExit, 0);
    EXPECT_TRUE(IsEnabledProtection(nullptr));

    app->startupIncomplete = 0;
    app->gpoMode = 1;
    EXPECT_TRUE(app->ChooseExitProtectionState());
    EXPECT_EQ(app->protStateAtExit, 1);
    EXPECT_FALSE(IsRegisteredDriverAndMonitor(1)) << "the registration is not renewed for a policy object";
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST_F(AppLife, DeactivationKeysCountOnlyWhenTheWindowCloses)
{
    HoldDeactivateKeys();
    // A toggle on the way (off to on passes the frame's exit preparation) does not latch them.
    qx::prompt::ScriptedResponder script;
    EXPECT_TRUE(app->ToggleProtection());
    EXPECT_EQ(frame->deactivateOnExit, 0);
    // Neither does the close of a restart.
    app->relaunchElevated = 1;
    app->startupIncomplete = 1;   // keeps the close from deciding a state
    EXPECT_TRUE(doc->CanCloseFrame(frame));
    EXPECT_EQ(frame->deactivateOnExit, 0);

    // The user's own close with the keys held deactivates: the protection is unloaded.
    app->relaunchElevated = 0;
    app->startupIncomplete = 0;
    EXPECT_TRUE(doc->CanCloseFrame(frame));
    EXPECT_EQ(frame->deactivateOnExit, 1);
    EXPECT_EQ(frame->fullUnload, 0);
    EXPECT_FALSE(IsDriverLoaded(1));
    EXPECT_EQ(script.Unexpected(), 0u);
}

TEST_F(AppLife, ApplicationCommandStatesFollowTheProtectionTheModeAndTheChanges)
{
    auto state = [&](UINT id) {
        RecordedCmdUI cmdUI;
        cmdUI.m_nID = id;
        cmdUI.DoUpdate(frame, FALSE);
        return std::make_pair(cmdUI.checked, cmdUI.enabled);
    };
    struct Case {
        int protection, gpo;
        BOOL modified;
        UINT id;
        std::pair<int, int> checkedAndEnabled;   // -1: not set by the handler
    } cases[] = {
        {0, 0, FALSE, ID_PROTECT_ON, {0, 1}},
        {1, 0, FALSE, ID_PROTECT_ON, {1, 1}},
        {1, 1, FALSE, ID_PROTECT_ON, {1, 0}},
        {0, 0, FALSE, ID_PROTECT_OFF, {1, 1}},
        {1, 0, FALSE, ID_PROTECT_OFF, {0, 1}},
        {0, 1, FALSE, ID_PROTECT_OFF, {1, 0}},
        {0, 0, FALSE, ID_LOCK_ALL, {-1, 0}},
        {1, 0, FALSE, ID_LOCK_ALL, {-1, 1}},
        {0, 0, FALSE, ID_APPLY_CHANGES, {-1, 0}},
        {0, 0, TRUE, ID_APPLY_CHANGES, {-1, 1}},
        {0, 0, FALSE, ID_DISCARD_CHANGES, {-1, 0}},
        {0, 0, TRUE, ID_DISCARD_CHANGES, {-1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << c.id << " protection " << c.protection << " gpo "
                                          << c.gpo << " modified " << c.modified);
        app->protEnabled = c.protection;
        app->gpoMode = c.gpo;
        doc->SetModifiedFlag(c.modified);
        EXPECT_EQ(state(c.id), c.checkedAndEnabled);
    }
    app->protEnabled = 0;
    app->gpoMode = 0;
    doc->SetModifiedFlag(FALSE);
}

TEST_F(AppLife, LockEverythingThatTheCoreRefusesSaysSoAndStartOverDeclinedChangesNothing)
{
    // The console believes the protection is on, the core knows it is off: the lock fails.
    app->protEnabled = 1;
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK);
        frame->SendMessage(WM_COMMAND, ID_LOCK_ALL);
        const auto asked = script.Asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].id, L"42317");
    }
    app->protEnabled = 0;

    WriteMarkedConfig(file, L"kept");
    app->SetCurrentPath(file.c_str());
    qx::prompt::ScriptedResponder script;
    script.Then(IDNO);
    frame->SendMessage(WM_COMMAND, ID_START_OVER);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].id, L"42303");
    EXPECT_EQ(ReadMarker(file), L"kept") << "declined: the protection file stays";
}

TEST_F(AppLife, AProductFolderThatCannotBeGivenItsRightsIsNamed)
{
    wchar_t working[MAX_PATH] = {};
    ASSERT_TRUE(WorkingFolder(0, working));
    ASSERT_TRUE(CreateFolder(working));
    const std::wstring root = qx::core::ProductDataRoot();
    // What the system answers for the data root: a refusal to set its rights, a junction in its
    // place, or rights kept wider than set (as Wine reads every folder back once a list was set).
    const struct {
        const char* name;
        DWORD setError;
        bool link;
        const wchar_t* readBack;
        int message;
    } cases[] = {
        {"refused", ERROR_ACCESS_DENIED, false, L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)",
         IDS_DATA_FOLDER_NOT_PROTECTED},
        {"a link", ERROR_SUCCESS, true, L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", 43016},
        {"kept wider", ERROR_SUCCESS, false, L"O:BAD:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;WD)", 43017},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool setOnce = false;
        qx::core::SetFolderSecuritySetter([&](const wchar_t* path, HANDLE, SECURITY_INFORMATION, PSID, PACL) {
            setOnce = setOnce || root == path;
            return root == path ? c.setError : static_cast<DWORD>(ERROR_SUCCESS);
        });
        qx::core::SetFolderAttributesReader([&](const wchar_t* path, HANDLE) {
            return c.link && root == path ? FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT
                                          : static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY);
        });
        qx::core::SetFolderSecurityReader([&](const wchar_t* path, HANDLE, PSECURITY_DESCRIPTOR* descriptor) {
            // Before anything was set every folder is open to everyone.
            const wchar_t* sddl = root == path && setOnce ? c.readBack : L"O:BAD:(A;OICI;FA;;;WD)";
            if (root != path && setOnce)
                sddl = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
            ::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, descriptor, nullptr);
            return static_cast<DWORD>(ERROR_SUCCESS);
        });
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_FALSE(app->ProtectDataFolders(frame->GetSafeHwnd()));
        qx::core::SetFolderSecuritySetter({});
        qx::core::SetFolderAttributesReader({});
        qx::core::SetFolderSecurityReader({});
        const auto asked = script.Asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].id, std::to_wstring(c.message));
        EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_NE(asked[0].text.find(root), std::wstring::npos) << asked[0].text;
        if (c.setError)
            EXPECT_NE(asked[0].text.find(SystemErrorText(c.setError)), std::wstring::npos) << asked[0].text;
    }
}

TEST_F(AppLife, DiscardChangesReloadsTheFileOrLeavesTheDocumentAsItWas)
{
    folders.text = L"applied";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    Pump();
    folders.text = L"changed";
    folders.selected = L"C:\\Data";
    doc->SetModifiedFlag(TRUE);
    frame->SwitchView(kPaneLocked);

    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDYES);
        frame->SendMessage(WM_COMMAND, ID_DISCARD_CHANGES);
        EXPECT_EQ(script.Unexpected(), 0u);
    }
    EXPECT_EQ(folders.text, L"applied");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(frame->currentView, kPaneLocked);
    EXPECT_EQ(folders.selected, L"C:\\Data");

    // The file cannot be read any more: the changes stay, so nothing empty is saved over it.
    folders.text = L"changed again";
    doc->SetModifiedFlag(TRUE);
    WriteBytes(file, "not a configuration");
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDYES).Then(IDOK);
        frame->SendMessage(WM_COMMAND, ID_DISCARD_CHANGES);
        EXPECT_EQ(script.Unexpected(), 0u);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].id, std::to_wstring(IDS_DISCARD_REOPEN_FAILED));
    }
    EXPECT_EQ(folders.text, L"changed again");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), CString(file.c_str()));
}

class SettingsAtExit : public AppLife {
protected:
    void SetUp() override
    {
        AppLife::SetUp();
        wchar_t folder[MAX_PATH] = {};
        ASSERT_TRUE(GetDefaultFolderForQXA(nullptr, folder, MAX_PATH));
        CreateFolder(folder);
        settingsFile = std::wstring(folder) + L"\\Qvex.CFG";
        ::DeleteFileW(settingsFile.c_str());
        RegKey(L"HKCU\\Software\\Tavelor", nullptr, RegKey::modeWrite).DelSubKey(L"Quorvex");
        RegKey(L"HKCU\\Software\\Tavelor\\Quorvex", nullptr, RegKey::modeWrite).PutDWORD(L"Marker", 7);
    }
    void TearDown() override
    {
        ::DeleteFileW(settingsFile.c_str());
        RegKey(L"HKCU\\Software\\Tavelor", nullptr, RegKey::modeWrite).DelSubKey(L"Quorvex");
        AppLife::TearDown();
    }
    DWORD Marker() { return RegKey(L"HKCU\\Software\\Tavelor\\Quorvex").GetDWORD(L"Marker", 0); }

    std::wstring settingsFile;
};

TEST_F(SettingsAtExit, AnExitAfterTheCoreEndedTheStartWritesNoSettings)
{
    // The last exit wrote the file; this start took it in, and the run changed a setting.
    app->MigrateSettingsFile(FALSE);
    ASSERT_TRUE(Exists(settingsFile));
    const std::string written = ReadBytes(settingsFile);
    ASSERT_TRUE(app->MigrateSettingsFile(TRUE));
    ASSERT_EQ(Marker(), 7u);
    RegKey(L"HKCU\\Software\\Tavelor\\Quorvex", nullptr, RegKey::modeWrite).PutDWORD(L"Marker", 8);

    app->startupIncomplete = 1;
    app->ExitInstance();
    EXPECT_EQ(ReadBytes(settingsFile), written) << "the settings file is not written";
    EXPECT_EQ(Marker(), 8u) << "the settings stay in the registry";
}

// The exit cannot write the settings file; the administrator picks another file through the
// question's "..." and presses Retry.
TEST_F(SettingsAtExit, RetryToAnotherFileShowsItsTypeAndSaysWhereTheNextStartLooks)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
    const std::wstring blocker = settingsFile + L".new";   // the file is written through it
    ASSERT_TRUE(::CreateDirectoryW(blocker.c_str(), nullptr));
    const std::wstring copy = scratch.File(L"Elsewhere.CFG");

    std::vector<qx::prompt::Question> asked;
    qx::prompt::SetResponder([&](const qx::prompt::Question& q) -> std::optional<qx::prompt::Answer> {
        asked.push_back(q);
        if (q.kind == qx::prompt::Kind::Dialog)
            return std::nullopt;   // the real question, pressed below
        if (q.kind == qx::prompt::Kind::SaveFile)
            return qx::prompt::Answer{IDOK, copy};
        return qx::prompt::Answer{IDOK, {}};
    });
    // Once the question is up: "...", then Retry.
    static bool s_pressed = false;
    s_pressed = false;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND question = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND window, LPARAM found) -> BOOL {
            if (!::IsWindowVisible(window) || ::GetDlgItem(window, IDC_SAVE_CFG_BROWSE) == nullptr)
                return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }, reinterpret_cast<LPARAM>(&question));
        if (s_pressed || question == nullptr)
            return;
        s_pressed = true;
        ::SendMessageW(question, WM_COMMAND, MAKEWPARAM(IDC_SAVE_CFG_BROWSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(question, IDC_SAVE_CFG_BROWSE)));
        ::PostMessageW(question, WM_COMMAND, IDOK, 0);
    });
    app->MigrateSettingsFile(FALSE);
    ::KillTimer(nullptr, timer);
    qx::prompt::SetResponder({});
    ::RemoveDirectoryW(blocker.c_str());
    RegKey(L"HKCU\\Software\\Tavelor", nullptr, RegKey::modeWrite).DelValue(L"Quorvex.kept");

    // The question comes first (the prompt layer is asked by its caller and by the dialog), then
    // the file dialog of "...", then the note.
    std::vector<qx::prompt::Question> others;
    for (const qx::prompt::Question& q : asked)
        if (q.kind != qx::prompt::Kind::Dialog)
            others.push_back(q);
        else
            EXPECT_EQ(q.id, std::to_wstring(IDD_SAVE_CFG));
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].kind, qx::prompt::Kind::SaveFile);
    EXPECT_EQ(others[0].choices, (std::vector<std::wstring>{L"Configuration files (*.CFG)", L"*.CFG"}))
        << "Files of type shows the whole type";
    EXPECT_TRUE(Exists(copy)) << "Retry wrote the file chosen";
    EXPECT_EQ(Marker(), 7u) << "the settings stay where the next start finds them";
    EXPECT_EQ(others[1].kind, qx::prompt::Kind::MessageBox);
    EXPECT_NE(others[1].text.find(copy), std::wstring::npos) << others[1].text;
    EXPECT_NE(others[1].text.find(settingsFile), std::wstring::npos) << "it names the file the next exit writes";
    UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish);
}

} // namespace
