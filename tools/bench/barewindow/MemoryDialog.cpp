#include "tools/bench/barewindow/MemoryDialog.h"

namespace qxbench {

MemoryDialog::MemoryDialog(DWORD style, short width, short height, const wchar_t* caption, WORD pointSize,
                           const wchar_t* face) {
    DWord(style | DS_SETFONT);
    DWord(0);
    Word(0);  // the count of controls, kept by Add
    Word(0);
    Word(0);
    Word(static_cast<WORD>(width));
    Word(static_cast<WORD>(height));
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(caption);
    Word(pointSize);
    Text(face);
}

void MemoryDialog::DWord(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
}

void MemoryDialog::Text(const wchar_t* s) {
    for (; s && *s; ++s)
        Word(static_cast<WORD>(*s));
    Word(0);
}

void MemoryDialog::Add(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom,
                       const wchar_t* title) {
    // Each item starts on a double-word boundary.
    if (words_.size() % 2)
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
    Text(title);
    Word(0);  // no creation data
    ++words_[kCountWord];
}

} // namespace qxbench
