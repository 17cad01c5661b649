// CDialog2: the base of the console's own dialogs. While one of them is being created (a modal
// one for as long as it runs) a thread hook hands the check boxes, group boxes, edit boxes,
// combo boxes and tab controls created as its children to the core library's extended window
// handling (the My...WndEx wrappers); and for a language written right to left the dialog is
// laid out right to left.
#pragma once

#include <windows.h>

#include "platform/classlib/Dialog.h"
#include "platform/util/SList.h"

class CSWnd;

class CDialog2 : public CDialog
{
    DECLARE_DYNAMIC(CDialog2)
public:
    CDialog2();
    CDialog2(UINT templateId, CWnd* parent);
    ~CDialog2() override;

    void PreSubclassWindow() override;
    // The three creations below run with the create hook in force; the others do not.
    using CDialog::Create;
    using CDialog::CreateIndirect;
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr, void* dialogInit = nullptr) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // A child of this dialog is being created (from the create hook, before its first message):
    // wraps it when it is one of the controls the core library handles.
    virtual void OnCreateChildControl(HWND window, CBT_CREATEWNDW* creation);

    // The wrappers made for this dialog's controls, in creation order; they live as long as the
    // dialog object.
    int GetWrapperCount() const { return wrappers_.GetCount(); }
    CSWnd* GetWrapper(int index) const;

    // ID_HELP, for the message maps of the derived dialogs.
    afx_msg void OnHelpCommand();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void InstallCreateHook();
    void RemoveCreateHook();
    static LRESULT CALLBACK CreateHookProc(int code, WPARAM wParam, LPARAM lParam);

    int hookInstalled_ = 0;            // this dialog installed the hook (the outermost creation)
    CDialog2* previousDialog_ = nullptr;
    CSList wrappers_;                  // CSWnd*, owned

    // One creation at a time on the user-interface thread, nested ones handing back in turn.
    static CDialog2* s_currentDialog;
    static HHOOK s_createHook;
};
