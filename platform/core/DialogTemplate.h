// Dialog templates built in memory: the core library carries no resources of its own.
#pragma once

#include <windows.h>

#include <vector>

namespace qx::core {

class DialogTemplate {
public:
    // The dialog itself: its style, size in dialog units, caption and the shell dialog font.
    DialogTemplate(DWORD style, short width, short height, const wchar_t* caption);

    // The standard control classes by atom.
    static constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kListBox = 0x0083,
                          kComboBox = 0x0085;
    // Adds a control; the template's count of controls follows.
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(data_.data()); }
    // Runs the dialog modally from this module; state reaches the procedure's WM_INITDIALOG.
    INT_PTR Modal(HWND owner, DLGPROC procedure, void* state) const;

private:
    void Word(WORD w) { data_.push_back(w); }
    void DWord(DWORD d);
    void Text(const wchar_t* s);

    // Where the header keeps the number of controls: after the style and the extended style.
    static constexpr size_t kItemCountWord = 4;

    std::vector<WORD> data_;
};

} // namespace qx::core
