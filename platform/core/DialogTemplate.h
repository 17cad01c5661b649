// Dialog templates built in memory: the core library carries no resources of its own.
#pragma once

#include <windows.h>

#include <vector>

namespace qx::core {

class DialogTemplate {
public:
    // The dialog itself: its style, size in dialog units, caption and the shell dialog font.
    DialogTemplate(DWORD style, short width, short height, const wchar_t* caption, WORD itemCount);

    // The standard control classes by atom.
    static constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kListBox = 0x0083;
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(data_.data()); }

private:
    void Word(WORD w) { data_.push_back(w); }
    void DWord(DWORD d);
    void Text(const wchar_t* s);

    std::vector<WORD> data_;
};

} // namespace qx::core
