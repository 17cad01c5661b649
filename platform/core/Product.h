// The product as the core library describes it: its instance object, its names and registry
// places, and the few services start-up asks of it.
#pragma once

#include <windows.h>

#include <string>

// The running program of the product, made once at start-up.
class AppInstance {
public:
    AppInstance(HINSTANCE instance, const wchar_t* productName);
    HINSTANCE GetInstance() const { return instance_; }
    const wchar_t* GetProductName() const { return name_.c_str(); }

private:
    HINSTANCE instance_;
    std::wstring name_;
};

class ProductInfo {
public:
    // The registry key of the product's user settings, as a RegKey path.
    const wchar_t* GetAppRootKey() const { return L"HKCU\\Software\\Tavelor\\Quorvex"; }
    // The settings subtree's name under HKCU\Software\Tavelor.
    const wchar_t* GetSettingsSubKey() const { return L"Quorvex"; }
    // The component name the advisor hints are kept under.
    const wchar_t* GetComponent() const { return L"QXA"; }
    // The text of the store prompt.
    const wchar_t* GetStoreText() const { return L"Quorvex"; }
    // TRUE when the user interface language is English.
    BOOL IsLangEN() const;
};

ProductInfo* GetMyProductInfo();

// The process's identity for the taskbar.
BOOL MySetCurrentProcessExplicitAppUserModelID(const wchar_t* id);
// Lets (action 1) or stops (action 2) a message from lower-integrity senders.
BOOL MyChangeWindowMessageFilter(UINT message, DWORD action);

// Start-up asks before restarting itself elevated.
BOOL ShouldAskToRestartAsAdmin();
// Starts a program of the product's folder elevated; FALSE when it did not start.
BOOL RunSatelliteFileElevated(HWND owner, const wchar_t* fileName, const wchar_t* arguments);
// The full path of a program of the product's folder; out holds 260 characters.
BOOL GetSatellitePath(const wchar_t* fileName, wchar_t* out);

// The restart flag: set by a console that restarts itself, read (and cleared) by the next start.
void sar(int set);
BOOL iar();

// Brings forward a running instance's main window of that class, or its dialog with that id;
// FALSE when there is none. Windows of this process are not counted.
BOOL ActivatePrevWnd(const wchar_t* className);
BOOL ActivatePrevDlg(UINT dialogId);
// What the main window answers to the product's message with the code 3: it comes forward.
int OnActivatePreviousInstance(int code, HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam);
// Marks a top-level dialog of the product with its id, for ActivatePrevDlg.
void MarkProductDialog(HWND dialog, UINT dialogId);

// The account that managed the product last: TRUE, with its name in lastUser (260 characters),
// when that was another account than the current one.
BOOL IsSetupUser(wchar_t* lastUser);
void SetSetupUser(const wchar_t* userName);

// TRUE when a Group Policy controls the product on this computer.
BOOL IsGroupPolicyPresent();

// Updates and store prompts: this product has no online service, so there is never an update
// to take (0) and never a prompt to show.
int CheckForUpdates(void* reserved1, void* reserved2);
void ResetCheck4Updates();
BOOL GetCheck4UpdatesSettings(int* enabled, int* frequency);
BOOL SetCheck4UpdatesSettings(int enabled, int frequency);
// Fills a drop-down list with the update frequencies, keeping the selected index.
void PopulateFreqList(HWND combo);
class CSComboList;
void PopulateFreqList(CSComboList& combo);
BOOL ShoudOfferRateApp();
BOOL ShouldDisplayWinStorePrompt(const wchar_t* rootKey, const wchar_t* valueName, int firstDays, int nextDays);
BOOL DisplayWinStorePrompt(HWND owner, const wchar_t* text, UINT iconId, const wchar_t* rootKey,
                           const wchar_t* valueName);

// Asks which state the protection keeps after the console closes: TRUE with the choice in
// chosen (1 on, 0 off), FALSE when the user cancels.
BOOL ShowDlgEnableProtection(HWND owner, int current, int* chosen);
