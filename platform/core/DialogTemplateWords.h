// The words of a dialog template made in memory: the header (style, size, caption and font) and
// the items of standard controls, in the layout the system reads. The packing alone, with no
// behaviour of the console's: the core library's dialogs and the bench's bare window program,
// which carries no dialog resources, make their templates with it.
#pragma once

#include <windows.h>

#include <vector>

namespace qx::core {

class DialogTemplateWords {
public:
    // The standard control classes by atom.
    static constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kListBox = 0x0083,
                          kComboBox = 0x0085;

    // The dialog itself: its style (DS_SETFONT is added), extended style, size in dialog units,
    // caption and font.
    DialogTemplateWords(DWORD style, DWORD exStyle, short width, short height, const wchar_t* caption,
                        WORD pointSize, const wchar_t* face) {
        DWord(style | DS_SETFONT);
        DWord(exStyle);
        Word(0);  // the number of controls, counted by AddItem
        Word(0);
        Word(0);
        Word(static_cast<WORD>(width));
        Word(static_cast<WORD>(height));
        Word(0);  // no menu
        Word(0);  // the standard dialog class
        Text(caption);
        Word(pointSize);
        Text(face);
    }

    // Adds a control, shown (WS_CHILD and WS_VISIBLE are added); the template's count of
    // controls follows.
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* title) {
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
        Text(title);
        Word(0);  // no creation data
        ++data_[kItemCountWord];
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(data_.data()); }

private:
    void Word(WORD w) { data_.push_back(w); }
    void DWord(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const wchar_t* s) {
        for (; s && *s; ++s)
            Word(static_cast<WORD>(*s));
        Word(0);
    }

    // Where the header keeps the number of controls: after the style and the extended style.
    static constexpr size_t kItemCountWord = 4;

    std::vector<WORD> data_;
};

} // namespace qx::core
