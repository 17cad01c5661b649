// The core library's renderer of short rich texts: <b>bold</b>, <i>italic</i>, <u>underlined</u>,
// links <a>...</a> and <A1>...</A9>, line breaks <br> (and "\n"), and the entities &lt; &gt;
// &amp; &quot; &nbsp;. A run between the marks LRE and PDF (ReadingOrder.h) is drawn left
// to right, without the marks. Words wrap at the rectangle's width. Measuring (mode 0) and drawing
// (mode 1) lay the text out the same way; both record where the links are, relative to the
// rectangle's top-left corner. A link's command is the renderer's link command id plus the
// link's number (0 for <a>).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// True for a text with left-to-right letters and no right-to-left letter or Arabic digit (a path,
// a mask, an account name): on a mirrored context the renderer draws such a piece in its own
// left-to-right order, not in the line's right-to-left reading order.
bool IsLeftToRightRun(const std::wstring& text);

// The fonts the renderer draws with.
class DrawHTMLTools {
public:
    // kind 0: the system's message font.
    explicit DrawHTMLTools(int kind = 0);
    ~DrawHTMLTools();
    DrawHTMLTools(const DrawHTMLTools&) = delete;
    DrawHTMLTools& operator=(const DrawHTMLTools&) = delete;

    // A font of the caller (not owned) as the base font.
    void SetCustomFont(HFONT font);
    // Back to a font of the library's own kind.
    void SetFixedFont(int kind);

    // The font for a style: bit 1 bold, 2 italic, 4 underlined.
    HFONT GetFont(int style);

private:
    void Reset();
    LOGFONTW base_ = {};
    HFONT fonts_[8] = {};
};

struct HtmlLinkArea {
    RECT rect;    // relative to the text rectangle's top-left corner
    UINT cmdId;
};

// The link areas of one text, filled by the renderer.
class DrawHTMLLinks {
public:
    void Clear() { areas_.clear(); }
    int GetCount() const { return static_cast<int>(areas_.size()); }
    const HtmlLinkArea& GetAt(int index) const { return areas_[static_cast<size_t>(index)]; }
    void Add(const RECT& rect, UINT cmdId) { areas_.push_back({rect, cmdId}); }

private:
    std::vector<HtmlLinkArea> areas_;
};

class DrawHTML {
public:
    explicit DrawHTML(int reserved = 0);

    void SetLinkCmdID(UINT id) { linkCmdId_ = id; }
    UINT GetLinkCmdID() const { return linkCmdId_; }
    // The command of the link under the pointer, drawn in the hover colour (0 for none).
    void SetHoverCmdID(UINT id) { hoverCmdId_ = id; }

    // Lays out length characters of text (-1: up to its zero) in rect; mode 0 measures, mode 1
    // draws as well. Returns the text's height in pixels.
    int Draw(HDC dc, const RECT* rect, const wchar_t* text, int length, DrawHTMLLinks* links,
             DrawHTMLTools* tools, int mode);

    // The link area holding the point (relative to the text rectangle), or null.
    static const HtmlLinkArea* FindLinkArea(const DrawHTMLLinks* links, int x, int y);

private:
    UINT linkCmdId_ = 0;
    UINT hoverCmdId_ = 0;
};
