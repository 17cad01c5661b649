#include "tools/bench/barewindow/PasswordQuestion.h"

#include "tools/bench/barewindow/MemoryDialog.h"

#include <windows.h>

namespace qxbench {

namespace {

constexpr WORD kPasswordEditId = 100;
constexpr WORD kPasswordTextId = 101;
constexpr int kPasswordMaxChars = 64;

INT_PTR CALLBACK PasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        ::SetDlgItemTextW(dialog, kPasswordTextId, L"Enter the Quorvex master password:");
        ::SendDlgItemMessageW(dialog, kPasswordEditId, EM_LIMITTEXT, kPasswordMaxChars, 0);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // Read on OK, and cleared before the box goes either way.
        if (LOWORD(wParam) == IDOK) {
            wchar_t typed[kPasswordMaxChars + 1] = {};
            ::GetDlgItemTextW(dialog, kPasswordEditId, typed, kPasswordMaxChars + 1);
            ::SecureZeroMemory(typed, sizeof typed);
        }
        ::SetDlgItemTextW(dialog, kPasswordEditId, L"");
        ::EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

bool AskMasterPassword() {
    // A prompt of four lines above a password box, OK and Cancel below it, in dialog units.
    MemoryDialog dialog(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 260, 88, L"Quorvex", 8,
                        L"MS Shell Dlg");
    dialog.Add(SS_LEFT, 7, 7, 246, 34, kPasswordTextId, MemoryDialog::kStatic, L"");
    dialog.Add(ES_AUTOHSCROLL | ES_PASSWORD | WS_BORDER | WS_TABSTOP, 7, 44, 246, 14, kPasswordEditId,
               MemoryDialog::kEdit, L"");
    dialog.Add(BS_DEFPUSHBUTTON | WS_TABSTOP, 149, 66, 50, 14, IDOK, MemoryDialog::kButton, L"OK");
    dialog.Add(BS_PUSHBUTTON | WS_TABSTOP, 203, 66, 50, 14, IDCANCEL, MemoryDialog::kButton, L"Cancel");
    // Owned by the desktop, as the console's question is: no window of the program exists yet.
    return ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.Get(), ::GetDesktopWindow(), PasswordProc,
                                     0) == IDOK;
}

} // namespace qxbench
