// Every letter of every language drawn with a glyph of its own, never the missing-glyph box, in
// each font the console's windows draw texts with: the dialogs' faces in both weights (a wizard
// page's title is bold), the window captions, menus, status bars and message boxes. Each letter
// is drawn both ways a window draws text: as one string (static texts, buttons, menus, captions)
// and through the script processor with its font fallback, the way an edit box draws.
#include "platform/util/Lang.h"
#include "tests/common/LanguageTexts.h"
#include "tests/kit/dib_test_support.h"

#include <gtest/gtest.h>

#include <usp10.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ConsoleFont
{
    std::string use;
    LOGFONTW face;
};

LOGFONTW DialogFace(const wchar_t* name, LONG weight, HDC screen)
{
    LOGFONTW face = {};
    face.lfHeight = -::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    face.lfWeight = weight;
    face.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpynW(face.lfFaceName, name, LF_FACESIZE);
    return face;
}

std::vector<ConsoleFont> ConsoleFonts()
{
    std::vector<ConsoleFont> fonts;
    HDC screen = ::GetDC(nullptr);
    // The faces the dialog templates name, at their 8 points.
    const struct
    {
        const char* use;
        const wchar_t* name;
    } faces[] = {{"MS Shell Dlg", L"MS Shell Dlg"}, {"Tahoma", L"Tahoma"}};
    for (const auto& face : faces)
    {
        fonts.push_back({face.use, DialogFace(face.name, FW_NORMAL, screen)});
        fonts.push_back({std::string("bold ") + face.use, DialogFace(face.name, FW_BOLD, screen)});
    }
    ::ReleaseDC(nullptr, screen);
    NONCLIENTMETRICSW metrics = {sizeof metrics};
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    {
        fonts.push_back({"caption", metrics.lfCaptionFont});
        fonts.push_back({"small caption", metrics.lfSmCaptionFont});
        fonts.push_back({"menu", metrics.lfMenuFont});
        fonts.push_back({"status bar", metrics.lfStatusFont});
        fonts.push_back({"message box", metrics.lfMessageFont});
    }
    LOGFONTW gui = {};
    if (::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui))
        fonts.push_back({"default GUI", gui});
    return fonts;
}

// One character drawn black on white on a surface of its own; the pixels, to compare.
class GlyphCanvas
{
public:
    bool Ready() const { return surface_.Ready(); }

    std::vector<DWORD> Draw(HFONT font, wchar_t letter, bool scriptProcessor)
    {
        HDC dc = surface_.dc();
        const RECT all = {0, 0, kWidth, kHeight};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        HGDIOBJ before = ::SelectObject(dc, font);
        if (scriptProcessor)
        {
            // As an edit box lays out its lines.
            SCRIPT_STRING_ANALYSIS analysis = nullptr;
            if (SUCCEEDED(::ScriptStringAnalyse(dc, &letter, 1, 18, -1, SSA_LINK | SSA_FALLBACK | SSA_GLYPHS, -1,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, &analysis)))
            {
                ::ScriptStringOut(analysis, kMargin, kMargin, 0, nullptr, 0, 0, FALSE);
                ::ScriptStringFree(&analysis);
            }
        }
        else
        {
            ::TextOutW(dc, kMargin, kMargin, &letter, 1);
        }
        ::SelectObject(dc, before);
        return surface_.Pixels();
    }

private:
    static constexpr int kWidth = 48;
    static constexpr int kHeight = 40;
    static constexpr int kMargin = 6;
    dibtest::Surface surface_{kWidth, kHeight};
};

std::string Hex(wchar_t letter)
{
    char text[8];
    wsprintfA(text, "U+%04X", static_cast<unsigned>(letter));
    return text;
}

// Each letter the tables hold, with the first language and string id that uses it. Direction
// marks are left out: they have no glyph to draw.
std::map<wchar_t, std::string> LettersOfEveryLanguage()
{
    std::map<wchar_t, std::string> letters;
    HMODULE module = ::GetModuleHandleW(nullptr);
    for (int index = 0; index < GetLangCount(); ++index)
    {
        const LangInfo* language = GetLangInfo(index);
        if (!LoadLangBlock(module, language->resId))
            continue;
        char code[4] = {};
        ::WideCharToMultiByte(CP_UTF8, 0, language->code, -1, code, sizeof code, nullptr, nullptr);
        for (const auto& range : qx::test::kLanguageTableRanges)
        {
            for (UINT id = range.first; id < range.first + range.count; ++id)
            {
                for (const wchar_t* at = GetLangString(id); *at; ++at)
                {
                    WORD type = 0;
                    ::GetStringTypeW(CT_CTYPE1, at, 1, &type);
                    const bool mark = *at == L'\x200E' || *at == L'\x200F' || (*at >= L'\x202A' && *at <= L'\x202E');
                    if ((type & (C1_CNTRL | C1_SPACE | C1_BLANK)) || mark)
                        continue;
                    letters.emplace(*at, std::string(code) + " " + std::to_string(id));
                }
            }
        }
    }
    LoadLangBlock(module, kLangResEnglish);
    return letters;
}

TEST(LangGlyphs, EveryLetterOfEveryLanguageHasAGlyphInEachFontOfTheConsole)
{
    const std::map<wchar_t, std::string> letters = LettersOfEveryLanguage();
    // Chinese, Japanese and Korean bring hundreds each.
    ASSERT_GT(letters.size(), 1000u);
    const std::vector<ConsoleFont> fonts = ConsoleFonts();
    ASSERT_EQ(fonts.size(), 10u);
    GlyphCanvas canvas;
    ASSERT_TRUE(canvas.Ready());
    for (const ConsoleFont& font : fonts)
    {
        HFONT handle = ::CreateFontIndirectW(&font.face);
        ASSERT_NE(handle, nullptr) << font.use;
        for (bool scriptProcessor : {false, true})
        {
            // A noncharacter: what the font draws for a letter it has no glyph for.
            const std::vector<DWORD> box = canvas.Draw(handle, L'\xFFFF', scriptProcessor);
            std::string missing;
            int count = 0;
            for (const auto& [letter, where] : letters)
            {
                if (canvas.Draw(handle, letter, scriptProcessor) != box)
                    continue;
                if (++count <= 12)
                    missing += " " + Hex(letter) + " (" + where + ")";
            }
            EXPECT_EQ(count, 0) << font.use << (scriptProcessor ? ", as an edit box draws," : ", as one string,")
                                << " draws boxes for" << missing << (count > 12 ? " ..." : "");
        }
        ::DeleteObject(handle);
    }
}

} // namespace
