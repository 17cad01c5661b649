#include "platform/core/DrawHtml.h"

#include "platform/core/ReadingOrder.h"

#include <cwchar>
#include <cwctype>
#include <string>

namespace {

constexpr int kBold = 1, kItalic = 2, kUnderline = 4;

// One run of the text with one style: a word, the spaces after it, or a line break.
struct Run {
    std::wstring text;
    int style = 0;
    int link = -1;       // the link's number, -1 outside links
    bool lineBreak = false;
    bool space = false;
    bool leftToRight = false;   // between the marks of an embedded left-to-right run
};

bool TagIs(const std::wstring& tag, const wchar_t* name) {
    return _wcsicmp(tag.c_str(), name) == 0;
}

std::vector<Run> Parse(const wchar_t* text, size_t length) {
    std::vector<Run> runs;
    int bold = 0, italic = 0, underline = 0, link = -1, embedded = 0;
    auto style = [&] { return (bold ? kBold : 0) | (italic ? kItalic : 0) | (underline ? kUnderline : 0); };
    auto add = [&](wchar_t c) {
        const bool space = c == L' ';
        const bool leftToRight = embedded > 0;
        if (runs.empty() || runs.back().lineBreak || runs.back().space != space ||
            runs.back().style != style() || runs.back().link != link || runs.back().leftToRight != leftToRight)
            runs.push_back({std::wstring(), style(), link, false, space, leftToRight});
        runs.back().text += c;
    };
    for (size_t i = 0; i < length;) {
        const wchar_t c = text[i];
        if (c == L'<') {
            const wchar_t* end = wmemchr(text + i, L'>', length - i);
            if (end) {
                std::wstring tag(text + i + 1, end);
                const bool closing = !tag.empty() && tag[0] == L'/';
                if (closing)
                    tag.erase(0, 1);
                bool known = true;
                if (TagIs(tag, L"b"))
                    bold += closing ? (bold ? -1 : 0) : 1;
                else if (TagIs(tag, L"i"))
                    italic += closing ? (italic ? -1 : 0) : 1;
                else if (TagIs(tag, L"u"))
                    underline += closing ? (underline ? -1 : 0) : 1;
                else if (TagIs(tag, L"br") || TagIs(tag, L"br/"))
                    runs.push_back({std::wstring(), 0, -1, true, false});
                else if (TagIs(tag, L"a"))
                    link = closing ? -1 : 0;
                else if (tag.size() == 2 && (tag[0] == L'A' || tag[0] == L'a') && tag[1] >= L'1' && tag[1] <= L'9')
                    link = closing ? -1 : tag[1] - L'0';
                else
                    known = false;
                if (known) {
                    i = static_cast<size_t>(end - text) + 1;
                    continue;
                }
            }
        } else if (c == L'&') {
            static const struct {
                const wchar_t* name;
                wchar_t ch;
            } entities[] = {{L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&amp;", L'&'}, {L"&quot;", L'"'}, {L"&nbsp;", 0xA0}};
            bool matched = false;
            for (const auto& e : entities) {
                const size_t n = wcslen(e.name);
                if (i + n <= length && wcsncmp(text + i, e.name, n) == 0) {
                    add(e.ch);
                    i += n;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        } else if (c == L'\n') {
            runs.push_back({std::wstring(), 0, -1, true, false});
            ++i;
            continue;
        } else if (c == L'\r') {
            ++i;
            continue;
        } else if (c == qx::core::kLeftToRightEmbedding) {
            // The marks are not drawn: the renderer orders what they hold itself.
            ++embedded;
            ++i;
            continue;
        } else if (c == qx::core::kPopDirectionalFormatting && embedded > 0) {
            --embedded;
            ++i;
            continue;
        }
        add(c == L'\t' ? L' ' : c);
        ++i;
    }
    return runs;
}

} // namespace

bool IsLeftToRightRun(const std::wstring& text) {
    if (text.empty())
        return false;
    std::vector<WORD> types(text.size());
    if (!::GetStringTypeW(CT_CTYPE2, text.c_str(), static_cast<int>(text.size()), types.data()))
        return false;
    bool leftToRight = false;
    for (WORD type : types) {
        if (type == C2_RIGHTTOLEFT || type == C2_ARABICNUMBER)
            return false;
        leftToRight = leftToRight || type == C2_LEFTTORIGHT;
    }
    return leftToRight;
}

DrawHTMLTools::DrawHTMLTools(int kind) {
    SetFixedFont(kind);
}

DrawHTMLTools::~DrawHTMLTools() {
    Reset();
}

void DrawHTMLTools::Reset() {
    for (HFONT& font : fonts_) {
        if (font)
            ::DeleteObject(font);
        font = nullptr;
    }
}

void DrawHTMLTools::SetCustomFont(HFONT font) {
    LOGFONTW lf = {};
    if (!font || !::GetObjectW(font, sizeof lf, &lf))
        return SetFixedFont(0);
    Reset();
    base_ = lf;
}

void DrawHTMLTools::SetFixedFont(int /*kind*/) {
    Reset();
    NONCLIENTMETRICSW metrics = {sizeof metrics};
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        base_ = metrics.lfMessageFont;
    else
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof base_, &base_);
}

HFONT DrawHTMLTools::GetFont(int style) {
    style &= 7;
    if (!fonts_[style]) {
        LOGFONTW lf = base_;
        if (style & kBold)
            lf.lfWeight = FW_BOLD;
        if (style & kItalic)
            lf.lfItalic = TRUE;
        if (style & kUnderline)
            lf.lfUnderline = TRUE;
        fonts_[style] = ::CreateFontIndirectW(&lf);
    }
    return fonts_[style];
}

DrawHTML::DrawHTML(int /*reserved*/) {}

int DrawHTML::Draw(HDC dc, const RECT* rect, const wchar_t* text, int length, DrawHTMLLinks* links,
                   DrawHTMLTools* tools, int mode) {
    if (links)
        links->Clear();
    if (!dc || !rect || !text || !tools)
        return 0;
    const size_t n = length < 0 ? wcslen(text) : static_cast<size_t>(length);
    const std::vector<Run> runs = Parse(text, n);

    const int left = rect->left, right = rect->right;
    HGDIOBJ oldFont = ::SelectObject(dc, tools->GetFont(0));
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    int oldMode = 0;
    COLORREF oldColor = 0;
    if (mode == 1) {
        oldMode = ::SetBkMode(dc, TRANSPARENT);
        oldColor = ::GetTextColor(dc);
    }
    // A mirrored window reads right to left: a piece that mixes scripts is ordered that way too.
    const bool rightToLeft = (::GetLayout(dc) & LAYOUT_RTL) != 0;
    // Neighbouring words of one line, style and link are drawn as one piece: a script whose
    // letters join across a word (or whose words the system orders) comes out as the system
    // shapes the whole piece, not word by word at the positions measured for unjoined letters.
    struct Piece {
        std::wstring text;
        int x = 0, y = 0, end = 0, style = 0;
        bool link = false;
        bool leftToRight = false;
        UINT cmd = 0;
    } piece;
    auto flush = [&] {
        if (piece.text.empty())
            return;
        ::SelectObject(dc, tools->GetFont(piece.style));
        ::SetTextColor(dc, piece.link ? (piece.cmd == hoverCmdId_ && hoverCmdId_ ? RGB(0xE0, 0x30, 0x00)
                                                                               : ::GetSysColor(COLOR_HOTLIGHT))
                                      : oldColor);
        // A piece of left-to-right letters alone (a path, a mask, an account name) keeps its own
        // order in a right-to-left line: read right to left, "C:\Data*" would end in front. So
        // does a marked run, whatever letters its names have.
        const bool readsRightToLeft = rightToLeft && !piece.leftToRight && !IsLeftToRightRun(piece.text);
        ::ExtTextOutW(dc, piece.x, piece.y, readsRightToLeft ? ETO_RTLREADING : 0, nullptr, piece.text.c_str(),
                      static_cast<UINT>(piece.text.size()), nullptr);
        piece.text.clear();
    };
    int x = left, y = rect->top;
    bool lineEmpty = true;
    for (const Run& run : runs) {
        if (run.lineBreak) {
            x = left;
            y += lineHeight;
            lineEmpty = true;
            continue;
        }
        if (run.space && lineEmpty)
            continue;  // no spaces at the start of a line
        const bool isLink = run.link >= 0;
        const int style = run.style | (isLink ? kUnderline : 0);
        ::SelectObject(dc, tools->GetFont(style));
        SIZE size = {};
        ::GetTextExtentPoint32W(dc, run.text.c_str(), static_cast<int>(run.text.size()), &size);
        if (!run.space && !lineEmpty && x + size.cx > right) {
            x = left;
            y += lineHeight;
        }
        if (run.space && x + size.cx > right) {
            // A space at the end of a line is dropped with the break.
            x = left;
            y += lineHeight;
            lineEmpty = true;
            continue;
        }
        const UINT cmd = isLink ? linkCmdId_ + static_cast<UINT>(run.link) : 0;
        if (mode == 1) {
            if (piece.text.empty() || piece.y != y || piece.end != x || piece.style != style ||
                piece.link != isLink || piece.cmd != cmd || piece.leftToRight != run.leftToRight) {
                flush();
                piece.x = x;
                piece.y = y;
                piece.style = style;
                piece.link = isLink;
                piece.leftToRight = run.leftToRight;
                piece.cmd = cmd;
            }
            piece.text += run.text;
            piece.end = x + size.cx;
        }
        if (isLink && links)
            links->Add({x - left, y - rect->top, x - left + size.cx, y - rect->top + lineHeight}, cmd);
        x += size.cx;
        lineEmpty = false;
    }
    if (mode == 1)
        flush();
    if (mode == 1) {
        ::SetTextColor(dc, oldColor);
        ::SetBkMode(dc, oldMode);
    }
    ::SelectObject(dc, oldFont);
    return runs.empty() ? 0 : y - rect->top + lineHeight;
}

const HtmlLinkArea* DrawHTML::FindLinkArea(const DrawHTMLLinks* links, int x, int y) {
    if (!links)
        return nullptr;
    for (int i = 0; i < links->GetCount(); ++i) {
        const HtmlLinkArea& area = links->GetAt(i);
        if (x >= area.rect.left && x < area.rect.right && y >= area.rect.top && y < area.rect.bottom)
            return &area;
    }
    return nullptr;
}
