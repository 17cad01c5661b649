// The start-up's order of steps and where it ends, as a table of the core library's answers.
#include "app/startup/StartupSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Answers {
    bool wow64 = false;
    bool admin = true;
    bool askElevation = true;
    bool elevationYes = true;
    bool elevatedStarts = true;
    bool restarting = false;
    int previousWindowRounds = 0;   // how many times the previous main window still comes forward
    bool previousDialog = false;
    bool masterPassword = true;
    bool account = true;
    bool otherProduct = true;
    int updates = 0;
    bool splash = true;
    bool driver = true;
    bool openFile = true;
    bool emptyConfiguration = true;
};

// Answers for the core library and records every step by name.
class RecordingHost : public StartupHost {
public:
    explicit RecordingHost(Answers answers) : a_(answers) {}

    std::string Steps() const
    {
        std::string all;
        for (const std::string& step : steps_)
            all += (all.empty() ? "" : " ") + step;
        return all;
    }
    bool Has(const std::string& step) const
    {
        for (const std::string& s : steps_)
            if (s == step)
                return true;
        return false;
    }
    int Count(const std::string& step) const
    {
        int n = 0;
        for (const std::string& s : steps_)
            n += s == step;
        return n;
    }
    const std::string& Last() const { return steps_.back(); }

    void BeginStartup() override { Step("begin"); }
    bool IsWow64Process() override { return a_.wow64; }
    void RefuseWow64() override { Step("refuse-wow64"); }
    bool HasAdministratorRights() override { return a_.admin; }
    bool ShouldAskToRestartAsAdmin() override { return a_.askElevation; }
    bool AskRestartAsAdmin() override { return Step("ask-elevation"), a_.elevationYes; }
    bool StartElevated() override { return Step("start-elevated"), a_.elevatedStarts; }
    bool IsRestarting() override { return a_.restarting; }
    bool BringPreviousMainWindowForward() override
    {
        Step("previous-window");
        if (a_.previousWindowRounds > 0) {
            --a_.previousWindowRounds;
            return true;
        }
        return false;
    }
    bool BringPreviousDialogForward() override { return Step("previous-dialog"), a_.previousDialog; }
    void Wait(DWORD ms) override { Step("wait" + std::to_string(ms)); }
    void LoadLanguage() override { Step("language"); }
    bool CheckMasterPassword() override { return Step("master-password"), a_.masterPassword; }
    bool AcceptManagingAccount() override { return Step("account"), a_.account; }
    bool AcceptOtherProduct() override { return Step("other-product"), a_.otherProduct; }
    void RemoveBackupFolder() override { Step("backup"); }
    void AdmitMessages() override { Step("admit"); }
    void ReadProtectionState() override { Step("state"); }
    void ImportSettings() override { Step("import"); }
    void PrepareRegistry() override { Step("registry"); }
    void LoadConsoleOptions() override { Step("options"); }
    int CheckForUpdates() override { return Step("updates"), a_.updates; }
    void OfferRating() override { Step("rating"); }
    void RecordManagingAccount() override { Step("record-account"); }
    void CreateInterfaceFont() override { Step("font"); }
    void EnterGroupPolicyMode() override { Step("gpo"); }
    void ShowProgress() override { Step("progress"); }
    bool WantsSplash() override { return a_.splash; }
    void StartSplash() override { Step("splash"); }
    void ShowDriverProgressLine() override { Step("line2"); }
    bool LoadDriver() override { return Step("driver"), a_.driver; }
    void CloseSplash() override { Step("close-splash"); }
    void DriverLoaded() override { Step("driver-loaded"); }
    bool CreateDocumentTemplate() override { return Step("template"), true; }
    void PrepareProtectionFile() override { Step("default-file"); }
    bool OpenProtectionFile() override { return Step("open"), a_.openFile; }
    void SetAsideUnreadableFile() override { Step("set-aside"); }
    bool StartEmptyConfiguration() override { return Step("new"), a_.emptyConfiguration; }
    void MarkModifiedAndPostApply() override { Step("modified-apply"); }
    void FinishMainWindow() override { Step("finish"); }
    void EnsureMasterPassword() override { Step("ensure-password"); }
    void ShowLockedFolders() override { Step("locked-view"); }
    void EndProgressAndSplash() override { Step("end-progress"); }

private:
    void Step(std::string name) { steps_.push_back(std::move(name)); }

    Answers a_;
    std::vector<std::string> steps_;
};

TEST(StartupSequence, AnElevatedFirstInstanceTakesEveryStepInOrder)
{
    RecordingHost host{Answers{}};
    EXPECT_TRUE(RunStartup(host));
    EXPECT_EQ(host.Steps(),
              "begin previous-window previous-dialog language master-password account other-product backup admit "
              "state import registry options updates rating record-account font gpo progress splash line2 driver "
              "driver-loaded template default-file open finish ensure-password locked-view end-progress");
}

// Each row: the answers, whether the console runs, and the last step taken.
struct EndRow {
    const char* name;
    Answers answers;
    bool runs;
    const char* last;
};

Answers With(void (*change)(Answers&))
{
    Answers a;
    change(a);
    return a;
}

TEST(StartupSequence, WhereEachAnswerEndsTheStartup)
{
    const EndRow rows[] = {
        {"32-bit on 64-bit", With([](Answers& a) { a.wow64 = true; }), false, "refuse-wow64"},
        {"not elevated, No", With([](Answers& a) { a.admin = false; a.elevationYes = false; }), false,
         "ask-elevation"},
        {"not elevated, Yes, elevated start runs", With([](Answers& a) { a.admin = false; }), false,
         "start-elevated"},
        {"not elevated, not asked, elevated start runs",
         With([](Answers& a) { a.admin = false; a.askElevation = false; }), false, "start-elevated"},
        {"not elevated, elevated start fails",
         With([](Answers& a) { a.admin = false; a.elevatedStarts = false; }), true, "end-progress"},
        {"another instance's window", With([](Answers& a) { a.previousWindowRounds = 1; }), false,
         "previous-window"},
        {"another instance's dialog 110", With([](Answers& a) { a.previousDialog = true; }), false,
         "previous-dialog"},
        {"master password refused", With([](Answers& a) { a.masterPassword = false; }), false,
         "master-password"},
        {"other managing account, not Yes", With([](Answers& a) { a.account = false; }), false, "account"},
        {"other product, Cancel", With([](Answers& a) { a.otherProduct = false; }), false, "other-product"},
        {"update check says end", With([](Answers& a) { a.updates = 1; }), false, "updates"},
        {"driver does not load", With([](Answers& a) { a.driver = false; }), false, "close-splash"},
        {"file unreadable, empty configuration fails",
         With([](Answers& a) { a.openFile = false; a.emptyConfiguration = false; }), false, "new"},
    };
    for (const EndRow& row : rows) {
        RecordingHost host{row.answers};
        EXPECT_EQ(RunStartup(host), row.runs) << row.name;
        EXPECT_EQ(host.Last(), row.last) << row.name << ": " << host.Steps();
    }
}

TEST(StartupSequence, ADriverThatFailsEndsBeforeAnyWindowOrFile)
{
    RecordingHost host{With([](Answers& a) { a.driver = false; })};
    EXPECT_FALSE(RunStartup(host));
    EXPECT_FALSE(host.Has("driver-loaded"));
    EXPECT_FALSE(host.Has("template"));
    EXPECT_FALSE(host.Has("open"));
}

TEST(StartupSequence, RestartWaitsAtMostTenRoundsThenTestsOnceMore)
{
    // The old instance's window stays: ten waits, then the single-instance test finds it.
    RecordingHost staying{With([](Answers& a) { a.restarting = true; a.previousWindowRounds = 100; })};
    EXPECT_FALSE(RunStartup(staying));
    EXPECT_EQ(staying.Count("wait500"), kRestartWaitRounds);
    EXPECT_EQ(staying.Count("previous-window"), kRestartWaitRounds + 1);

    // It goes after two rounds: the console starts, without progress window or splash.
    RecordingHost going{With([](Answers& a) { a.restarting = true; a.previousWindowRounds = 2; })};
    EXPECT_TRUE(RunStartup(going));
    EXPECT_EQ(going.Count("wait500"), 2);
    EXPECT_FALSE(going.Has("progress"));
    EXPECT_FALSE(going.Has("splash"));
}

TEST(StartupSequence, SplashOnlyWhenTheOptionAsksForIt)
{
    RecordingHost host{With([](Answers& a) { a.splash = false; })};
    EXPECT_TRUE(RunStartup(host));
    EXPECT_TRUE(host.Has("progress"));
    EXPECT_FALSE(host.Has("splash"));
}

TEST(StartupSequence, AnUnreadableFileIsSetAsideBeforeTheEmptyConfigurationIsApplied)
{
    RecordingHost host{With([](Answers& a) { a.openFile = false; })};
    EXPECT_TRUE(RunStartup(host));
    EXPECT_NE(host.Steps().find("default-file open set-aside new modified-apply finish"), std::string::npos)
        << host.Steps();
}

} // namespace
