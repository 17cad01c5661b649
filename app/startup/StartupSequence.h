// The console's start-up as an order of steps and the decisions between them. The steps
// themselves (the core library's calls, the windows) belong to a host; the application's host
// does the real work, a test's host answers for the core library and records what was asked.
#pragma once

#include <windows.h>

class StartupHost {
public:
    virtual ~StartupHost() = default;

    // Start-up is under way (the exit changes nothing until the driver is loaded); the process's
    // identity and the core library's instance object.
    virtual void BeginStartup() = 0;
    virtual bool IsWow64Process() = 0;
    virtual void RefuseWow64() = 0;
    virtual bool HasAdministratorRights() = 0;
    virtual bool ShouldAskToRestartAsAdmin() = 0;
    // The elevation question; true for Yes.
    virtual bool AskRestartAsAdmin() = 0;
    virtual bool StartElevated() = 0;
    // The previous instance asked for a restart.
    virtual bool IsRestarting() = 0;
    // A running instance's main window, or its dialog 110, came forward.
    virtual bool BringPreviousMainWindowForward() = 0;
    virtual bool BringPreviousDialogForward() = 0;
    virtual void Wait(DWORD milliseconds) = 0;
    virtual void LoadLanguage() = 0;
    // The master-password check and the key password; false ends the start-up.
    virtual bool CheckMasterPassword() = 0;
    // The questions on the managing account and on the other product's service; false ends.
    virtual bool AcceptManagingAccount() = 0;
    virtual bool AcceptOtherProduct() = 0;
    virtual void RemoveBackupFolder() = 0;
    virtual void AdmitMessages() = 0;
    virtual void ReadProtectionState() = 0;
    virtual void ImportSettings() = 0;
    // The class library's registry key, the update-check reset, the obsolete toolbar values.
    virtual void PrepareRegistry() = 0;
    virtual void LoadConsoleOptions() = 0;
    // Non-zero ends the start-up.
    virtual int CheckForUpdates() = 0;
    virtual void OfferRating() = 0;
    virtual void RecordManagingAccount() = 0;
    virtual void CreateInterfaceFont() = 0;
    virtual void EnterGroupPolicyMode() = 0;
    virtual void ShowProgress() = 0;
    virtual bool WantsSplash() = 0;
    virtual void StartSplash() = 0;
    virtual void ShowDriverProgressLine() = 0;
    virtual bool LoadDriver() = 0;
    virtual void CloseSplash() = 0;
    // The driver is loaded: start-up can no longer end with nothing changed.
    virtual void DriverLoaded() = 0;
    virtual bool CreateDocumentTemplate() = 0;
    // Determines the default protection file, which becomes the recorded one.
    virtual void PrepareProtectionFile() = 0;
    virtual bool OpenProtectionFile() = 0;
    // The recorded file could not be opened: an unreadable file is moved aside, so that the
    // empty configuration saved in its place never takes the "-prev" copy's place.
    virtual void SetAsideUnreadableFile() = 0;
    virtual bool StartEmptyConfiguration() = 0;
    virtual void MarkModifiedAndPostApply() = 0;
    // Group Policy state, placement, help file, advisor hints, modified mark, menus.
    virtual void FinishMainWindow() = 0;
    virtual void EnsureMasterPassword() = 0;
    virtual void ShowLockedFolders() = 0;
    virtual void EndProgressAndSplash() = 0;
};

// How often and how long start-up waits for a restarting instance's window to go.
constexpr int kRestartWaitRounds = 10;
constexpr DWORD kRestartWaitMs = 500;

// Runs the start-up; true when the console runs, false when a step ended it.
bool RunStartup(StartupHost& host);
