#include "app/AdminApp.h"

#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/core/DriverState.h"
#include "platform/core/Product.h"
#include "platform/core/ReadingOrder.h"
#include "platform/util/SysProgress.h"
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
    HideProgressWindow();
    ::CoUninitialize();
}

BOOL CAdminApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinApp::PreTranslateMessage(pMsg);
}

CAdminApp* GetAdminApp()
{
    return static_cast<CAdminApp*>(AfxGetApp());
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
    // The text is often set before a long task that runs without a message loop.
    if (CWnd* bar = frame->GetMessageBar())
        bar->UpdateWindow();
}

void CAdminApp::SetStatusPath(const wchar_t* path)
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    CWnd* bar = frame && frame->GetSafeHwnd() ? frame->GetMessageBar() : nullptr;
    if (!path || !bar) {
        SetStatusText(path);
        return;
    }
    SetStatusText(qx::core::LeftToRightShown(bar->GetSafeHwnd(), path).c_str());
}

CAdminDoc* CAdminApp::GetAdminDoc() const
{
    return g_pDocument;
}

CDocument* CAdminApp::GetActiveDoc() const
{
    if (!g_pMainFrame)
        g_pMainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    return g_pMainFrame ? g_pMainFrame->GetActiveDocument() : nullptr;
}

BOOL CAdminApp::IsMasterPasswordSet() const
{
    return !check_bytes_zero(masterPW.kpwd.data + 32, 32);
}

BOOL CatStringN(wchar_t* buffer, size_t size, const wchar_t* text)
{
    if (!buffer || !size)
        return FALSE;
    const size_t used = std::wcslen(buffer);
    const size_t adding = text ? std::wcslen(text) : 0;
    if (used + adding + 1 > size)
        return FALSE;
    std::wmemcpy(buffer + used, text, adding);
    buffer[used + adding] = L'\0';
    return TRUE;
}
