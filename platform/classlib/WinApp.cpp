// CWinApp: life of the application, its documents, commands, message boxes, help and the wait
// cursor. The profile functions are in WinAppProfile.cpp.
#include "platform/classlib/WinApp.h"

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/CommandLineInfo.h"
#include "platform/classlib/DocManager.h"
#include "platform/classlib/Dialog.h"
#include "platform/classlib/DocTemplate.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/RecentFileList.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/Wnd.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"

#include <shellapi.h>

#include <cstdlib>

namespace {

CWinApp* g_app = nullptr;

void ReplaceOwned(LPCWSTR& field, LPCWSTR value)
{
    std::free(const_cast<LPWSTR>(field));
    field = value ? _wcsdup(value) : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCWSTR lpszAppName)
{
    g_app = this;
    BindToCurrentThread();
    m_bAutoDelete = FALSE;
    if (lpszAppName)
        m_pszAppName = _wcsdup(lpszAppName);
    m_hInstance = ::GetModuleHandleW(nullptr);
    SetCurrentHandles();
    // A question asked without an owner belongs to the main window (or the popup in front of it).
    qx::prompt::SetDefaultOwnerFinder([]() -> HWND { return AfxFindModalOwner(nullptr); });
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    m_pDocManager = nullptr;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    ReplaceOwned(m_pszAppName, nullptr);
    ReplaceOwned(m_pszExeName, nullptr);
    ReplaceOwned(m_pszHelpFilePath, nullptr);
    ReplaceOwned(m_pszProfileName, nullptr);
    ReplaceOwned(m_pszRegistryKey, nullptr);
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::SetCurrentHandles()
{
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(m_hInstance, module, MAX_PATH);
    wchar_t* name = wcsrchr(module, L'\\');
    name = name ? name + 1 : module;
    CString exe(name);
    int dot = exe.ReverseFind(L'.');
    if (dot >= 0)
        exe = exe.Left(dot);
    ReplaceOwned(m_pszExeName, exe);

    if (!m_pszAppName) {
        CString title;
        if (title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty())
            m_pszAppName = _wcsdup(title);
        else
            m_pszAppName = _wcsdup(m_pszExeName);
    }
    // The help file sits beside the program.
    CString help(module);
    int moduleDot = help.ReverseFind(L'.');
    if (moduleDot >= 0)
        help = help.Left(moduleDot);
    help += L".chm";
    ReplaceOwned(m_pszHelpFilePath, help);
    // Without a registry key the profile is an .ini file named after the application.
    if (!m_pszRegistryKey) {
        CString ini(m_pszAppName);
        ini += L".INI";
        ReplaceOwned(m_pszProfileName, ini);
    }
}

BOOL CWinApp::InitApplication()
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return static_cast<int>(m_msgCur.wParam);
}

int CWinApp::Run()
{
    // Without a main window nothing could ever end the loop.
    if (!m_pMainWnd)
        AfxPostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

// Documents.

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return m_pDocManager->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR lpszFileName)
{
    return OpenDocumentFile(lpszFileName, TRUE);
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR lpszFileName, BOOL bAddToMRU)
{
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName, bAddToMRU) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCWSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU != 0) {
        m_pRecentFileList =
            new CRecentFileList(0, L"Recent File List", L"File%d", static_cast<int>(std::min(nMaxMRU, 16u)));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount()
{
    return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0;
}

void CWinApp::HideApplication()
{
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        m_pMainWnd->ShowWindow(SW_HIDE);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

void CWinApp::EnableShellOpen()
{
}

void CWinApp::RegisterShellFileTypes(BOOL)
{
}

// Command line.

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args)
        return;
    for (int i = 1; i < count; ++i) {
        const wchar_t* param = args[i];
        BOOL flag = FALSE;
        if (param[0] == L'-' || param[0] == L'/') {
            flag = TRUE;
            ++param;
        }
        rCmdInfo.ParseParam(param, flag, i + 1 == count);
    }
    ::LocalFree(args);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The application's own handler of the command, else the standard one.
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        // Printing, DDE and registration are not offered.
        return FALSE;
    }
}

// Commands.

void CWinApp::OnFileNew()
{
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager)
        m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelp()
{
    if (CWnd* mainWnd = AfxGetMainWnd())
        mainWnd->OnHelp();
    else
        OnHelpIndex();
}

void CWinApp::OnHelpFinder()
{
    WinHelp(0, HELP_FINDER);
}

void CWinApp::OnHelpIndex()
{
    WinHelp(0, HELP_INDEX);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[index].IsEmpty())
        return FALSE;
    CString path = (*m_pRecentFileList)[index];
    // A file that cannot be opened any more leaves the list.
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

// Messages, help and the wait cursor.

int CWinApp::DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    CWnd* owner = AfxGetMainWnd();
    HWND hOwner = CWnd::SafeHwnd(owner);
    if (hOwner && !::IsWindowEnabled(hOwner))
        hOwner = ::GetLastActivePopup(hOwner);
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    wchar_t id[16] = {};
    if (nIDPrompt != 0 && nIDPrompt != static_cast<UINT>(-1))
        ::_snwprintf(id, 16, L"%u", nIDPrompt);
    return qx::prompt::Message(hOwner, lpszPrompt, m_pszAppName ? m_pszAppName : L"", nType, id);
}

namespace {

// A main window that hands its help requests back to the application would otherwise send
// them round for ever: the second time round the help file is opened directly.
thread_local bool t_inAppHelp = false;

template <class Call> void HelpThroughMainWindow(const Call& viaMainWindow, const qx::classlib::HelpCall& direct)
{
    CWnd* mainWnd = AfxGetMainWnd();
    if (!mainWnd || t_inAppHelp) {
        AfxCallHelp(direct);
        return;
    }
    t_inAppHelp = true;
    try {
        viaMainWindow(mainWnd);
    } catch (...) {
        t_inAppHelp = false;
        throw;
    }
    t_inAppHelp = false;
}

} // namespace

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    HelpThroughMainWindow([&](CWnd* mainWnd) { mainWnd->WinHelp(dwData, nCmd); },
                          qx::classlib::HelpCall{qx::classlib::HelpCall::Kind::Classic, nullptr,
                                                 CString(m_pszHelpFilePath), nCmd, dwData});
}

void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    HelpThroughMainWindow([&](CWnd* mainWnd) { mainWnd->HtmlHelp(dwData, nCmd); },
                          qx::classlib::HelpCall{qx::classlib::HelpCall::Kind::Html, nullptr,
                                                 CString(m_pszHelpFilePath), nCmd, dwData});
}

void CWinApp::DoWaitCursor(int nCode)
{
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount > 0) {
        HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        if (nCode > 0 && m_nWaitCursorCount == 1)
            m_hcurWaitCursorRestore = previous;
    } else {
        m_nWaitCursorCount = 0;
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

// Free functions.

CWinApp* AfxGetApp()
{
    return g_app;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_app && g_app->m_hInstance ? g_app->m_hInstance : ::GetModuleHandleW(nullptr);
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

LPCWSTR AfxGetAppName()
{
    return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : L"";
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow)
{
    AfxSetResourceHandle(hInstance);
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) || !app->InitApplication())
        return -1;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    return qx::prompt::Message(nullptr, lpszText, L"", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    if (!text.LoadString(nIDPrompt))
        text.Format(L"%u", nIDPrompt);
    if (nIDHelp == static_cast<UINT>(-1))
        nIDHelp = nIDPrompt;
    return AfxMessageBox(text, nType, nIDHelp);
}
