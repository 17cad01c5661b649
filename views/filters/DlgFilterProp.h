// DlgFilterProp: the seven texts of one filter (dialog 514). The texts are shown read-only and
// changed through each one's "..." button, which opens the core library's text editor; the name
// is shown in the caption only (it is edited in the list).
#pragma once

#include <windows.h>

#include <string>

#include "kit/dialog/CDialog2.h"
#include "platform/classlib/String.h"
#include "views/filters/FilterRecords.h"
#include "views/filters/MappedDrives.h"

class DlgFilterProp : public CDialog2
{
public:
    explicit DlgFilterProp(CWnd* parent = nullptr);
    ~DlgFilterProp() override;

    // The seven texts in column order 1 to 7.
    void SetFields(const std::wstring* fields);
    void GetFields(std::wstring* fields) const;

    // The editor's result; buffer (size characters) holds the text before and after.
    BOOL EditFilterText(const wchar_t* title, wchar_t* buffer, int size, int kind);
    // Tells the user when folders of the text lie on mapped network drives.
    void WarnMappedDrives(const wchar_t* text);
    void AppendToField(int controlId, const wchar_t* text);

    CString exceptFiles;
    CString applyFiles;
    CString exceptFolders;
    CString applyFolders;
    CString exceptPrograms;
    CString applyPrograms;
    CString comments;
    CString name;

    // The type of a drive; the system's unless replaced.
    DriveTypeOf driveType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnMoreCommand(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    CString* FieldOfButton(UINT id);
    // Shows a text in its box with every one of its lines.
    void ShowField(UINT edit, const CString& text);
    HICON icon_ = nullptr;
};
