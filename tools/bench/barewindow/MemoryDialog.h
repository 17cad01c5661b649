// A dialog template written in memory, item by item, for the dialogs the bare window program
// makes: the program carries no dialog resources. The packing is the core library's own.
#pragma once

#include <windows.h>

#include "platform/core/DialogTemplateWords.h"

namespace qxbench {

class MemoryDialog : public qx::core::DialogTemplateWords {
public:
    // The dialog: its style (DS_SETFONT is added), size in dialog units, caption and font.
    MemoryDialog(DWORD style, short width, short height, const wchar_t* caption, WORD pointSize, const wchar_t* face)
        : DialogTemplateWords(style, 0, width, height, caption, pointSize, face) {}

    // A control, shown: WS_CHILD and WS_VISIBLE are added.
    void Add(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title) {
        AddItem(style, x, y, cx, cy, id, classAtom, title);
    }
};

} // namespace qxbench
