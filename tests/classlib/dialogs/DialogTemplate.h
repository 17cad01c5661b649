// Builds dialog templates in memory (the DLGTEMPLATE form), so the dialog tests need no
// resources: a dialog with a caption and a font, and controls given by class name.
#pragma once
#include <windows.h>

#include <cwchar>
#include <vector>

class DialogTemplate
{
public:
    explicit DialogTemplate(const wchar_t* caption, DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                            short cx = 200, short cy = 120)
    {
        DLGTEMPLATE header{};
        header.style = style | DS_SETFONT;
        header.cx = cx;
        header.cy = cy;
        Append(&header, sizeof header);
        AppendWord(0);   // no menu
        AppendWord(0);   // the standard dialog class
        AppendText(caption);
        AppendWord(8);
        AppendText(L"MS Shell Dlg");
    }

    DialogTemplate& Control(const wchar_t* className, WORD id, const wchar_t* text, DWORD style, short x, short y,
                            short cx, short cy)
    {
        Align(4);
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Append(&item, sizeof item);
        AppendText(className);
        AppendText(text ? text : L"");
        AppendWord(0);   // no creation data
        ++Header()->cdit;
        return *this;
    }

    LPCDLGTEMPLATE Get() const
    {
        return reinterpret_cast<LPCDLGTEMPLATE>(bytes_.data());
    }

private:
    // The heap block starts aligned; items are padded to DWORD boundaries within it.
    std::vector<BYTE> bytes_;

    DLGTEMPLATE* Header() { return reinterpret_cast<DLGTEMPLATE*>(bytes_.data()); }
    void Append(const void* data, size_t size)
    {
        auto* p = static_cast<const BYTE*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void AppendWord(WORD value) { Append(&value, sizeof value); }
    void AppendText(const wchar_t* text) { Append(text, (std::wcslen(text) + 1) * sizeof(wchar_t)); }
    void Align(size_t boundary)
    {
        while (bytes_.size() % boundary)
            bytes_.push_back(0);
    }
};
