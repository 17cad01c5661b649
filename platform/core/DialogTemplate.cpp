#include "platform/core/DialogTemplate.h"

#include "platform/prompt/Placement.h"

namespace qx::core {

DialogTemplate::DialogTemplate(DWORD style, short width, short height, const wchar_t* caption) {
    DWord(style | DS_SETFONT);
    DWord(0);
    Word(0);  // the number of controls, counted by AddItem
    Word(0);
    Word(0);
    Word(static_cast<WORD>(width));
    Word(static_cast<WORD>(height));
    Word(0);  // no menu
    Word(0);  // the standard dialog class
    Text(caption ? caption : L"");
    Word(8);
    Text(L"MS Shell Dlg");
}

void DialogTemplate::DWord(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
}

void DialogTemplate::Text(const wchar_t* s) {
    for (; *s; ++s)
        Word(static_cast<WORD>(*s));
    Word(0);
}

void DialogTemplate::AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom,
                             const wchar_t* title) {
    // Every item starts on a DWORD boundary.
    if (data_.size() % 2)
        Word(0);
    DWord(style | WS_CHILD | WS_VISIBLE);
    DWord(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(id);
    Word(0xFFFF);
    Word(classAtom);
    Text(title ? title : L"");
    Word(0);  // no creation data
    ++data_[kItemCountWord];
}

INT_PTR DialogTemplate::Modal(HWND owner, DLGPROC procedure, void* state) const {
    qx::prompt::CentredOnOwner centred;
    return ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), Get(), qx::prompt::OwnerFor(owner), procedure,
                                     reinterpret_cast<LPARAM>(state));
}

} // namespace qx::core
