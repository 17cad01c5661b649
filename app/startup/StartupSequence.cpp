#include "app/startup/StartupSequence.h"

namespace {

// Steps up to the master-password check: whether this process may be the console at all.
bool MayRun(StartupHost& host)
{
    if (host.IsWow64Process()) {
        host.RefuseWow64();
        return false;
    }
    if (!host.HasAdministratorRights()) {
        if (host.ShouldAskToRestartAsAdmin() && !host.AskRestartAsAdmin())
            return false;
        // Without elevation the console still runs when the elevated start fails.
        if (host.StartElevated())
            return false;
    }
    if (host.IsRestarting()) {
        for (int round = 0; round < kRestartWaitRounds && host.BringPreviousMainWindowForward(); ++round)
            host.Wait(kRestartWaitMs);
    }
    return !host.BringPreviousMainWindowForward() && !host.BringPreviousDialogForward();
}

bool OpenConfiguration(StartupHost& host)
{
    host.PrepareProtectionFile();
    if (host.OpenProtectionFile())
        return true;
    host.SetAsideUnreadableFile();
    if (!host.StartEmptyConfiguration())
        return false;
    host.MarkModifiedAndPostApply();
    return true;
}

} // namespace

bool RunStartup(StartupHost& host)
{
    host.BeginStartup();
    if (!MayRun(host))
        return false;
    host.LoadLanguage();
    if (!host.CheckMasterPassword() || !host.AcceptManagingAccount() || !host.AcceptOtherProduct())
        return false;
    host.RemoveBackupFolder();
    host.AdmitMessages();
    host.ReadProtectionState();
    host.ImportSettings();
    host.PrepareRegistry();
    host.LoadConsoleOptions();
    if (host.CheckForUpdates() != 0)
        return false;
    host.OfferRating();
    host.RecordManagingAccount();
    host.CreateInterfaceFont();
    host.EnterGroupPolicyMode();

    const bool restarting = host.IsRestarting();
    if (!restarting) {
        host.ShowProgress();
        if (host.WantsSplash())
            host.StartSplash();
    }
    host.ShowDriverProgressLine();
    if (!host.LoadDriver()) {
        host.CloseSplash();
        return false;
    }
    host.DriverLoaded();

    if (!host.CreateDocumentTemplate() || !OpenConfiguration(host))
        return false;
    host.FinishMainWindow();
    host.EnsureMasterPassword();
    host.ShowLockedFolders();
    host.EndProgressAndSplash();
    return true;
}
