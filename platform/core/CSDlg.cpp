#include "platform/core/CSDlg.h"

#include "platform/classlib/Exceptions.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"

#include <string>

INT_PTR CSDlg::AskPrompt(UINT templateId, bool& answered) {
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = std::to_wstring(templateId);
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        answered = true;
        return answer->result;
    }
    answered = false;
    return 0;
}

INT_PTR CSDlg::Modal(UINT templateId, HINSTANCE instance, HWND parent) {
    bool answered = false;
    INT_PTR scripted = AskPrompt(templateId, answered);
    if (answered)
        return scripted;
    qx::prompt::CentredOnOwner centred;
    return ::DialogBoxParamW(instance ? instance : ::GetModuleHandleW(nullptr),
                             MAKEINTRESOURCEW(templateId), qx::prompt::OwnerFor(parent), DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

INT_PTR CSDlg::ModalIndirect(const DLGTEMPLATE* dialogTemplate, HINSTANCE instance, HWND parent) {
    bool answered = false;
    INT_PTR scripted = AskPrompt(0, answered);
    if (answered)
        return scripted;
    qx::prompt::CentredOnOwner centred;
    return ::DialogBoxIndirectParamW(instance ? instance : ::GetModuleHandleW(nullptr), dialogTemplate,
                                     qx::prompt::OwnerFor(parent), DialogProc, reinterpret_cast<LPARAM>(this));
}

void CSDlg::End(INT_PTR result) {
    if (hwnd_)
        ::EndDialog(hwnd_, result);
}

void CSDlg::SimulateButton(int id) {
    HWND button = GetItem(id);
    if (hwnd_ && button)
        ::SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

BOOL CSDlg::MoveCtrlToSlot(int controlId, int slotId) {
    HWND control = GetItem(controlId);
    HWND slot = GetItem(slotId);
    if (!control || !slot)
        return FALSE;
    RECT rect;
    ::GetWindowRect(slot, &rect);
    ::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rect), 2);
    ::SetWindowPos(control, slot, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::ShowWindow(slot, SW_HIDE);
    return TRUE;
}

BOOL CSDlg::OnInitDialog() {
    return TRUE;
}

BOOL CSDlg::OnDlgMessage(UINT, WPARAM, LPARAM, INT_PTR*) {
    return FALSE;
}

BOOL CSDlg::OnCommand(WPARAM wParam, LPARAM) {
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

INT_PTR CSDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (OnDlgMessage(message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK CSDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<CSDlg*>(lParam)->hwnd_ = window;
    }
    auto* self = reinterpret_cast<CSDlg*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (!self)
        return FALSE;
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // No exception may unwind into the dialog manager: it is reported here, and a dialog
        // that could not be set up ends as one that could not be shown.
        AfxReportCurrentException();
        if (message == WM_INITDIALOG)
            self->End(-1);
        return FALSE;
    }
}
