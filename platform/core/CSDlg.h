// CSDlg: the core library's dialog, run from a template of a module. Every message reaches
// OnDlgMessage first; commands go to OnCommand, whose default ends the dialog on OK and Cancel.
// A modal run asks the prompt layer first (the template id as the question's id), so a test
// answers it without a window.
#pragma once

#include <windows.h>

class CSDlg {
public:
    CSDlg() = default;
    virtual ~CSDlg() = default;
    CSDlg(const CSDlg&) = delete;
    CSDlg& operator=(const CSDlg&) = delete;

    // Runs the dialog modally; the value given to End, or -1 when it could not be shown.
    INT_PTR Modal(UINT templateId, HINSTANCE instance, HWND parent);
    INT_PTR ModalIndirect(const DLGTEMPLATE* dialogTemplate, HINSTANCE instance, HWND parent);
    void End(INT_PTR result);

    HWND GetHwnd() const { return hwnd_; }
    HWND GetItem(int id) const { return ::GetDlgItem(hwnd_, id); }

    // Presses a button of the dialog as the user would: the dialog gets its BN_CLICKED.
    void SimulateButton(int id);
    // Puts a control where another one is (same rectangle), shows it and hides the other one.
    BOOL MoveCtrlToSlot(int controlId, int slotId);

protected:
    virtual BOOL OnInitDialog();
    // Any message before its own handling: TRUE with result when handled.
    virtual BOOL OnDlgMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);
    // TRUE when the command was handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }

    // The window procedure's work, shared with the property pages.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window) { hwnd_ = window; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR AskPrompt(UINT templateId, bool& answered);

    HWND hwnd_ = nullptr;
};
