// CCommandLineInfo: what the class library's standard parsing makes of the command line: a file
// name opens that file, no file makes a new document; a few flags (/p, /pt, /dde, /Embedding,
// /Automation, /Register, /Unregister, /nologo) are known.
#pragma once
#include <windows.h>

#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

class CCommandLineInfo : public CObject
{
public:
    CCommandLineInfo() = default;

    // One parameter; bFlag when it started with '-' or '/' (which is not passed), bLast for the last.
    virtual void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast);

    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 }
        m_nShellCommand = FileNew;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const wchar_t* pszParam);
    void ParseParamNotFlag(const wchar_t* pszParam);
    void ParseLast(BOOL bLast);
};
