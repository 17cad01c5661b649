// CFileDialog: the common open and save dialogs. DoModal asks the prompt layer first (kinds
// OpenFile and SaveFile; a scripted IDOK with a path chooses that path), else shows the real one.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "platform/classlib/Collections.h"
#include "platform/classlib/Dialog.h"
#include "platform/classlib/String.h"

// The common dialogs run their own loop: the class here only describes and starts them.
class CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* parent) : CDialog(static_cast<UINT>(0), parent) {}
};

class CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter is given in the class library's form: pairs of "text|patterns|", ending in "|".
    explicit CFileDialog(BOOL openFileDialog, LPCWSTR defaultExt = nullptr, LPCWSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    OPENFILENAMEW m_ofn{};

    // IDOK when a file was chosen, IDCANCEL when the dialog was cancelled or failed.
    INT_PTR DoModal() override;

    CString GetPathName() const;    // full path of the (first) file chosen
    CString GetFileName() const;    // its name with the extension
    CString GetFileExt() const;     // its extension without the dot
    CString GetFileTitle() const;   // its name without the extension
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    // Several files (OFN_ALLOWMULTISELECT): walks the chosen paths.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

protected:
    BOOL m_bOpenFileDialog;
    std::vector<wchar_t> m_fileBuffer;   // m_ofn.lpstrFile unless the caller gives a larger one
    wchar_t m_szFileTitle[MAX_PATH] = {};
    CString m_strFilter;                 // the filter with '|' turned into the control's zeros
    CString m_strDefExt;
    CString m_strTitle;

private:
    void SetChosenPath(const std::wstring& path);
};
