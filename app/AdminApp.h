// CAdminApp: the console's application object. It holds the console's own settings, the
// protection options, the master-password data, the path of the protection file in use and the
// protection state; it runs the start-up and the exit, switches the protection, handles the
// commands that do not depend on a view and the core library's notifications.
//
// Where the parts live: AdminApp.cpp (members, idle and status helpers, the document template),
// AdminAppFiles.cpp (the protection file's names and the default protection file),
// AdminAppImage.cpp (what follows a compile of the protection image),
// AdminAppStartup.cpp (InitInstance and its steps, the progress window),
// AdminAppProtection.cpp (switching the protection, the exit decision, ExitInstance),
// AdminAppCommands.cpp (the message map and the commands), AdminAppToolbars.cpp (the toolbars'
// images and sizes), AdminAppNotify.cpp (notifications,
// help), AdminAppSettingsFile.cpp (the settings file), AdminAppLanguage.cpp (the interface language). The decisions without
// windows are in app/startup.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/Gdi.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Options.h"

class AppInstance;
class BarImageList;
class CToolBar2;
class CAdminDoc;
class CCmdUI;
class CDocument;
class CMainFrame;
class SysProgress;
struct CRuntimeClass;

class CAdminApp : public CWinApp
{
public:
    CAdminApp();
    ~CAdminApp() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int ExitInstance() override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;

    // Serves the interface language chosen in the registry and gives the process its layout
    // (AdminAppLanguage.cpp).
    void LoadInterfaceLanguage();

    // The single-document template of the console: document CAdminDoc, frame CMainFrame and
    // the folder tree pane's view.
    BOOL AddConsoleDocTemplate();

    // The protection file in use.
    const wchar_t* GetCurrentPath() const { return currentPath; }
    void SetCurrentPath(const wchar_t* path);

    BOOL GetMarkModifiedAfterLoad() const { return markModifiedAfterLoad; }
    void SetMarkModifiedAfterLoad(BOOL mark) { markModifiedAfterLoad = mark; }

    // Names of the protection files (AdminAppFiles.cpp).
    std::wstring GetDefaultFolder(HWND owner = nullptr);
    std::wstring GetDefaultFilePath();
    std::wstring GetGpoFileName() const;
    std::wstring GetPrevFilePath(const std::wstring& path) const;
    // The legacy archive beside the default protection file; exists tells whether it is there.
    std::wstring GetLegacyArchivePath(BOOL* exists = nullptr);

    // Prepares the protection file when none is recorded: asks for a master password when none
    // is set, makes currentPath the default protection file and, when neither it, its "-prev"
    // copy nor a legacy archive exists, creates it from an empty configuration. FALSE when the
    // file cannot be written there.
    BOOL OpenDefaultProtectionFile(HWND owner);
    // The product's folders under the common application data folder that exist already, made
    // by someone else perhaps, take the rights the product makes them with; a folder that
    // cannot be given them is named in a message. FALSE then.
    BOOL ProtectDataFolders(HWND owner);

    // The progress window of start-up and of long loads (AdminAppStartup.cpp).
    void ShowProgressWindow();
    void HideProgressWindow();
    SysProgress* GetProgressWindow() const { return progress_.get(); }

    // The protection (AdminAppProtection.cpp). Every call reads the state afresh.
    BOOL ToggleProtection();
    void SetProtectionState(BOOL on);
    BOOL RegisterDriver();
    // The exit's protection decision; the window stays open on FALSE.
    virtual BOOL ChooseExitProtectionState();
    // The status text of a command id in the main frame's message pane.
    void ShowStatusText(int id);

    // A notification of the core library through the product's registered message; TRUE when
    // it was handled, with the answer in result (AdminAppNotify.cpp).
    virtual BOOL OnCoreNotify(WPARAM code, LPARAM value, LRESULT* result);
    const wchar_t* GetHelpPageName(UINT helpId) const;

    // The settings file (AdminAppSettingsFile.cpp): import at start, export at exit.
    BOOL MigrateSettingsFile(BOOL import);
    BOOL ImportSettingsFile();
    BOOL ExportSettingsFile();

    // The setup key's list of folders that the unlock program serves (AdminAppImage.cpp).
    void UpdateClearList(const std::vector<std::wstring>& paths);

    // The removable-drive note, at most once in ten minutes and never once silenced.
    BOOL MaybeShowRemovableDriveNote(HWND owner);
    // As if the note had never been shown in this process (for tests).
    static void ForgetRemovableDriveNoteShown();
    // The main toolbar's and the view bar's button and image sizes, the main toolbar's images and
    // its stored layout (AdminAppToolbars.cpp); the frame's layout follows unless noRelayout.
    void SizeMainToolbar(BOOL noRelayout);
    // Makes the bar flat and, for the main toolbar (IDR_MAINFRAME) and the view bar
    // (IDR_VIEW_BAR), gives it its images, which `images` keeps for the bar's life.
    BOOL SetToolbarImages(CToolBar2& toolbar, BarImageList& images, UINT id);
    // Starts a Windows tool: 1 policy editor, 2 registry editor, 3 control panel, 4 explorer.
    BOOL LaunchSystemTool(int tool);
    // The advisor hint of the level changes.
    int ShowAdvisor(int hintId, int style, int flag, const wchar_t* name);
    // TRUE when a master password is set.
    BOOL IsMasterPasswordSet() const;

    // One round of idle processing, so that menus, bars and the title are current.
    void PumpIdle();
    // The status bar's message pane: the text, or the idle text for none.
    void SetStatusText(const wchar_t* text);
    // The same for a path, which reads left to right in a right-to-left status bar.
    void SetStatusPath(const wchar_t* path);

    CAdminDoc* GetAdminDoc() const;
    CDocument* GetActiveDoc() const;

    // After a compile (AdminAppImage.cpp): the monitor learns whether the Unlock button is off,
    // the hot-key monitor gets code 6, and, with the protection on, the new image is applied.
    // FALSE when the apply failed.
    BOOL NotifyMonitorsAndApply();

    std::unique_ptr<AppInstance> appInstance;
    int gpoMode = 0;
    int startupIncomplete = 0;
    int relaunchElevated = 0;
    int toolbarButtonCx = 16;
    int toolbarButtonCy = 16;
    int inHelp = 0;
    AppOpts uiOptions;
    AppOpts2 protOptions;
    CFont uiFont;
    wchar_t currentPath[260] = {};
    wchar_t windowsUserName[65] = {};
    int protStateAtStart = 0;
    int protStateAtExit = 0;
    int protEnabled = 0;
    int markModifiedAfterLoad = 0;
    wchar_t computerName[16] = {};
    KEY_PW_DATA_EX masterPW = {};

protected:
    afx_msg void OnFileNewCommand();
    afx_msg void OnAbout();
    afx_msg void OnUpdateAbout(CCmdUI* pCmdUI);
    afx_msg void OnRestoreHiddenMessages();
    afx_msg void OnToggleProtection();
    afx_msg void OnUpdateToggleProtection(CCmdUI* pCmdUI);
    afx_msg void OnProtect();
    afx_msg void OnUpdateProtect(CCmdUI* pCmdUI);
    afx_msg void OnPause();
    afx_msg void OnUpdatePause(CCmdUI* pCmdUI);
    afx_msg void OnApplyChanges();
    afx_msg void OnUpdateIfModified(CCmdUI* pCmdUI);
    afx_msg void OnMasterPassword();
    afx_msg void OnPolicyEditor();
    afx_msg void OnRegistryEditor();
    afx_msg void OnControlPanel();
    afx_msg void OnExplorer();
    afx_msg void OnSettings();
    afx_msg void OnCheckUpdates();
    afx_msg void OnSupport();
    afx_msg void OnObsoleteItem();
    afx_msg void OnWizardRoot();
    afx_msg void OnWizardSelected();
    afx_msg void OnLockAll();
    afx_msg void OnUpdateLockAll(CCmdUI* pCmdUI);
    afx_msg void OnStartOver();
    afx_msg void OnDiscardChanges();
    afx_msg void OnRateApp();
    afx_msg void OnImproveTranslation();

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<SysProgress> progress_;
};

// The application object (theApp).
CAdminApp* GetAdminApp();

// Appends text within a buffer of size characters; TRUE when it all fitted.
BOOL CatStringN(wchar_t* buffer, size_t size, const wchar_t* text);
