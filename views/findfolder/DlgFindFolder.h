// DlgFindFolder: asks what to do with a folder or file that the configuration names but that no
// longer exists: keep it, skip it (each for this one, for all of this load, or always), or point
// to its new place. The caller keeps the answers that apply to later items.
//
// An OK end means the object now lives at path (the caller tests it again); any other end means
// the answer flags apply. Esc and the close box answer "Keep it".
//
// In a language written right to left the dialog is laid out right to left; the path always reads
// left to right.
//
// Through the prompt layer a test answers with IDOK and the new path as text, or with the id of
// one of the six answer buttons (IDCANCEL, as Esc, keeps it).
#pragma once
#include <windows.h>

#include "platform/classlib/Dialog.h"
#include "platform/classlib/Static.h"
#include "platform/classlib/String.h"

class DlgFindFolder : public CDialog
{
public:
    static constexpr int kMaxPathChars = 260;

    explicit DlgFindFolder(CWnd* parent = nullptr);
    ~DlgFindFolder() override;

    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void PreSubclassWindow() override;
    void OnCancel() override;

    // Sets the flags of one answer button (IDCANCEL: Esc, as "Keep it"); FALSE for an id that is
    // not one of them.
    BOOL TakeAnswer(UINT buttonId);

    CStatic messageText;
    CString path;
    int keepIt = 0;
    int keepAll = 0;
    int alwaysKeepAll = 0;
    int skipIt = 0;
    int skipAll = 0;
    int alwaysSkipAll = 0;
    int isFile = 0;

protected:
    afx_msg void OnRelocate();
    afx_msg void OnAnswer(UINT buttonId);
    afx_msg void OnHelpButton();

    DECLARE_MESSAGE_MAP()
};
