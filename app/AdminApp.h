// CAdminApp: the console's application object. It holds the console's own settings, the
// protection options, the master-password data, the path of the protection file in use and the
// protection state; it makes the single-document template and finds or makes the protection
// file the console starts with.
//
// Where the parts live: AdminApp.cpp (members, start, idle and status helpers),
// AdminAppFiles.cpp (the protection file's names and the default protection file),
// AdminAppLanguage.cpp (the interface language).
#pragma once
#include <windows.h>

#include <string>

#include "platform/classlib/WinApp.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Options.h"

class CAdminDoc;
class CDocument;
class CMainFrame;
struct CRuntimeClass;

class CAdminApp : public CWinApp
{
public:
    CAdminApp();
    ~CAdminApp() override;

    BOOL InitInstance() override;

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

    // A notification of the core library through the product's registered message; TRUE when
    // it was handled, with the answer in result. The application's commands fill this in.
    virtual BOOL OnCoreNotify(WPARAM code, LPARAM value, LRESULT* result)
    {
        (void)code;
        (void)value;
        (void)result;
        return FALSE;
    }

    // The exit's protection decision, which the shut-down fills in; the window stays open on
    // FALSE.
    virtual BOOL ChooseExitProtectionState() { return TRUE; }

    // One round of idle processing, so that menus, bars and the title are current.
    void PumpIdle();
    // The status bar's message pane: the text, or the idle text for none.
    void SetStatusText(const wchar_t* text);

    CAdminDoc* GetAdminDoc() const;

    int gpoMode = 0;
    AppOpts uiOptions;
    AppOpts2 protOptions;
    wchar_t currentPath[260] = {};
    wchar_t windowsUserName[65] = {};
    int protEnabled = 0;
    int markModifiedAfterLoad = 0;
    KEY_PW_DATA_EX masterPW = {};
};

// The application object (theApp).
CAdminApp* GetAdminApp();
