// Dialog templates built in memory: the core library carries no resources of its own.
#pragma once

#include <windows.h>

#include "platform/core/DialogTemplateWords.h"

namespace qx::core {

class DialogTemplate : public DialogTemplateWords {
public:
    // The dialog itself: its style, size in dialog units, caption and the shell dialog font.
    DialogTemplate(DWORD style, short width, short height, const wchar_t* caption);

    // Runs the dialog modally from this module; state reaches the procedure's WM_INITDIALOG.
    INT_PTR Modal(HWND owner, DLGPROC procedure, void* state) const;
};

} // namespace qx::core
