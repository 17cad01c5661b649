// CWinApp: the application object, the main thread's CWinThread. It owns the document
// manager, the recent-file list, the profile (the registry key HKCU\Software\<key>\<app> once
// SetRegistryKey has been called, else the application's .ini file), the help file and the
// wait cursor. AfxWinMain runs it: InitInstance, then the message loop, then ExitInstance.
//
// Where the parts live: WinApp.cpp (life, commands, documents, messages), WinAppProfile.cpp
// (the profile functions), HelpCall.cpp (opening or recording help requests).
#pragma once
#include <windows.h>

#include <functional>

#include "platform/classlib/Collections.h"
#include "platform/classlib/String.h"
#include "platform/classlib/WinThread.h"

class CCmdUI;
class CCommandLineInfo;
class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;


class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The strings below are allocated with malloc (_wcsdup) and owned by the application: to change
    // one, free it and set a new copy.
    LPCWSTR m_pszAppName = nullptr;        // from the constructor, else string AFX_IDS_APP_TITLE, else the exe name
    HINSTANCE m_hInstance = nullptr;
    LPWSTR m_lpCmdLine = nullptr;          // the command line after the program's name
    int m_nCmdShow = SW_SHOWNORMAL;        // how the main window is first shown; -1 once used
    LPCWSTR m_pszExeName = nullptr;        // the program's file name without its extension
    LPCWSTR m_pszHelpFilePath = nullptr;   // owned by the application (free and set anew to change it)
    LPCWSTR m_pszProfileName = nullptr;    // the .ini file, or the application's key under the registry key
    LPCWSTR m_pszRegistryKey = nullptr;    // set by SetRegistryKey
    CDocManager* m_pDocManager = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;           // saves the standard profile settings
    int Run() override;
    BOOL OnIdle(LONG lCount) override;

    // Profile.
    void SetRegistryKey(LPCWSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();                       // the caller closes the key
    HKEY GetSectionKey(LPCWSTR lpszSection);        // the caller closes the key
    virtual UINT GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault);
    virtual BOOL WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue);
    virtual CString GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault = nullptr);
    // A null entry deletes the whole section, a null value deletes the entry.
    virtual BOOL WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue);
    // *ppData is allocated with new[]; the caller deletes it.
    virtual BOOL GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    virtual BOOL WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // Documents.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCWSTR lpszFileName);
    virtual CDocument* OpenDocumentFile(LPCWSTR lpszFileName, BOOL bAddToMRU);
    virtual void AddToRecentFileList(LPCWSTR lpszPathName);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    void HideApplication();
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    void EnableShellOpen();
    // The console's templates name no file type, so nothing is written to the registry.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);

    // Command line.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Messages and help.
    virtual int DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F);
    // nCode 1 shows the wait cursor (counted), -1 takes one away, 0 shows it again if counted.
    virtual void DoWaitCursor(int nCode);

    // Command handlers that a derived application maps to the usual ids.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();
    afx_msg void OnHelp();
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpIndex();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void SetCurrentHandles();   // the names derived from the module, once it is known
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
// The main window of the calling thread (its CWinThread's), or null.
CWnd* AfxGetMainWnd();
LPCWSTR AfxGetAppName();

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);
// The program's entry: the application's InitInstance, message loop and ExitInstance.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);

// Message boxes of the application, through the prompt layer.
int AfxMessageBox(LPCWSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

namespace qx::classlib {

// A request for help. With a recorder installed (tests) it is only recorded; otherwise the help
// file is opened.
struct HelpCall
{
    enum class Kind { Classic, Html };   // WinHelp or HtmlHelp
    Kind kind;
    HWND hWnd;
    CString file;
    UINT command;
    DWORD_PTR data;
};
using HelpRecorder = std::function<void(const HelpCall&)>;
void SetHelpRecorder(HelpRecorder recorder);

} // namespace qx::classlib

void AfxCallHelp(const qx::classlib::HelpCall& call);
