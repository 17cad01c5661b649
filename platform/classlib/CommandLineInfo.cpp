#include "platform/classlib/CommandLineInfo.h"

void CCommandLineInfo::ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const wchar_t* pszParam)
{
    if (::lstrcmpiW(pszParam, L"pt") == 0) {
        m_nShellCommand = FilePrintTo;
    } else if (::lstrcmpiW(pszParam, L"p") == 0) {
        m_nShellCommand = FilePrint;
    } else if (::lstrcmpiW(pszParam, L"Register") == 0 || ::lstrcmpiW(pszParam, L"Regserver") == 0) {
        m_nShellCommand = AppRegister;
    } else if (::lstrcmpiW(pszParam, L"Unregister") == 0 || ::lstrcmpiW(pszParam, L"Unregserver") == 0) {
        m_nShellCommand = AppUnregister;
    } else if (::lstrcmpiW(pszParam, L"dde") == 0) {
        m_nShellCommand = FileDDE;
    } else if (::lstrcmpiW(pszParam, L"Embedding") == 0) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (::lstrcmpiW(pszParam, L"Automation") == 0) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (::lstrcmpiW(pszParam, L"nologo") == 0) {
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const wchar_t* pszParam)
{
    // The first plain parameter is the file; printing takes the printer, driver and port after it.
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    if (!bLast)
        return;
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated && m_bShowSplash;
}
