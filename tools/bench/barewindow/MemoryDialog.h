// A dialog template written in memory, item by item, for the dialogs the bare window program
// makes: the program carries no dialog resources.
#pragma once

#include <windows.h>

#include <vector>

namespace qxbench {

class MemoryDialog {
public:
    // The standard control classes by atom.
    static constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kComboBox = 0x0085;

    // The dialog: its style (DS_SETFONT is added), size in dialog units, caption and font.
    MemoryDialog(DWORD style, short width, short height, const wchar_t* caption, WORD pointSize,
                 const wchar_t* face);

    // A control, shown: WS_CHILD and WS_VISIBLE are added.
    void Add(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Word(WORD w) { words_.push_back(w); }
    void DWord(DWORD d);
    void Text(const wchar_t* s);

    // The header's count of controls: after the style and the extended style.
    static constexpr size_t kCountWord = 4;
    std::vector<WORD> words_;
};

} // namespace qxbench
