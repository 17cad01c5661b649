#include "app/AdminApp.h"

#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/core/DriverState.h"
#include "platform/classlib/DocTemplate.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/FrameWnd.h"
#include "res/resource.h"

#include <cwchar>

CAdminApp::CAdminApp() : CWinApp(L"Quorvex")
{
    ::CoInitialize(nullptr);
}

CAdminApp::~CAdminApp()
{
    ::SecureZeroMemory(&masterPW, sizeof masterPW);
    ::CoUninitialize();
}

CAdminApp* GetAdminApp()
{
    return static_cast<CAdminApp*>(AfxGetApp());
}

BOOL CAdminApp::InitInstance()
{
    SetRegistryKey(L"Tavelor");
    LoadInterfaceLanguage();
    uiOptions.Load();
    int imageReady = 0;
    if (!LoadMyDriver(nullptr, &imageReady))
        return FALSE;
    if (!AddConsoleDocTemplate())
        return FALSE;
    // A new, empty configuration shows the main frame; the recorded protection file is opened
    // by the start-up once the master password has been checked.
    OnFileNew();
    if (!g_pMainFrame)
        return FALSE;
    g_pMainFrame->ShowWindow(m_nCmdShow);
    g_pMainFrame->ShowSavedState();
    g_pMainFrame->UpdateWindow();
    g_pMainFrame->SwitchView(kPaneLocked);
    return TRUE;
}

BOOL CAdminApp::AddConsoleDocTemplate()
{
    auto* docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CAdminDoc), RUNTIME_CLASS(CMainFrame),
                                               GetPaneViewClass(kPaneFolders));
    AddDocTemplate(docTemplate);
    return TRUE;
}

void CAdminApp::SetCurrentPath(const wchar_t* path)
{
    std::wmemset(currentPath, L'\0', 260);
    if (path)
        std::wcsncpy(currentPath, path, 259);
}

void CAdminApp::PumpIdle()
{
    for (LONG count = 0; OnIdle(count); ++count) {
    }
}

void CAdminApp::SetStatusText(const wchar_t* text)
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (!frame || !frame->GetSafeHwnd())
        return;
    if (text)
        frame->SetMessageText(text);
    else
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}

CAdminDoc* CAdminApp::GetAdminDoc() const
{
    return g_pDocument;
}
