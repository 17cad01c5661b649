// Real message boxes in the loaded language: the buttons carry the language's words and a right-
// to-left language reads and aligns the box right to left.
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class LangMessageBox : public ::testing::Test
{
protected:
    void TearDown() override { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

std::map<int, std::wstring> g_buttons;
HWND g_box = nullptr;

BOOL CALLBACK FindBox(HWND window, LPARAM)
{
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, ARRAYSIZE(kind));
    if (wcscmp(kind, L"#32770") != 0 || !::IsWindowVisible(window))
        return TRUE;
    g_box = window;
    return FALSE;
}

// Shows a real box (no responder is installed), reads its buttons once it is up, then answers No.
std::map<int, std::wstring> ButtonsOfARealBox(UINT style)
{
    g_buttons.clear();
    auto tick = [](HWND, UINT, UINT_PTR, DWORD) {
        g_box = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindBox, 0);
        if (!g_box || !g_buttons.empty())
            return;
        for (int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
            wchar_t text[64] = {};
            if (::GetDlgItemTextW(g_box, id, text, ARRAYSIZE(text)))
                g_buttons[id] = text;
        }
        ::PostMessageW(::GetDlgItem(g_box, IDNO), BM_CLICK, 0, 0);
    };
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, tick);
    const int result = qx::prompt::Message(nullptr, L"Frage?", L"Quorvex", style);
    ::KillTimer(nullptr, timer);
    EXPECT_EQ(result, IDNO);
    return g_buttons;
}

TEST_F(LangMessageBox, TheButtonsCarryTheLoadedLanguagesWords)
{
    ASSERT_FALSE(qx::prompt::HasResponder());
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), 23501));
    const std::map<int, std::wstring> want{{IDYES, L"&Ja"}, {IDNO, L"&Nein"}, {IDCANCEL, L"Abbrechen"}};
    EXPECT_EQ(ButtonsOfARealBox(MB_YESNOCANCEL | MB_ICONQUESTION), want);
}

struct BoxLayout {
    bool mirrored = false;
    RECT icon{};
    RECT text{};
};
BoxLayout g_layout;

BOOL CALLBACK ReadStatic(HWND child, LPARAM)
{
    wchar_t kind[16] = {};
    ::GetClassNameW(child, kind, ARRAYSIZE(kind));
    if (_wcsicmp(kind, L"Static") != 0)
        return TRUE;
    const bool icon = (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    ::GetWindowRect(child, icon ? &g_layout.icon : &g_layout.text);
    return TRUE;
}

// Shows a real box with an icon, reads where its icon and its text lie on the screen, then closes it.
BoxLayout LayoutOfARealBox()
{
    g_layout = {};
    auto tick = [](HWND, UINT, UINT_PTR, DWORD) {
        g_box = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindBox, 0);
        if (!g_box)
            return;
        g_layout.mirrored = (::GetWindowLongW(g_box, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
        ::EnumChildWindows(g_box, ReadStatic, 0);
        ::PostMessageW(::GetDlgItem(g_box, IDOK), BM_CLICK, 0, 0);
    };
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, tick);
    qx::prompt::Message(nullptr, L"Text", L"Quorvex", MB_OK | MB_ICONSTOP);
    ::KillTimer(nullptr, timer);
    return g_layout;
}

// Arabic, Hebrew, German, English.
const struct {
    UINT resId;
    bool rightToLeft;
} kLanguageDirections[] = {{23513, true}, {23515, true}, {23501, false}, {kLangResEnglish, false}};

TEST_F(LangMessageBox, ARightToLeftLanguageMirrorsARealBoxAndALeftToRightOneDoesNot)
{
    for (const auto& c : kLanguageDirections) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), c.resId));
        const BoxLayout box = LayoutOfARealBox();
        EXPECT_EQ(box.mirrored, c.rightToLeft) << c.resId;
        ASSERT_LT(box.icon.left, box.icon.right) << c.resId;
        ASSERT_LT(box.text.left, box.text.right) << c.resId;
        // The icon stands where a reader begins: at the right in a mirrored box.
        EXPECT_EQ(box.icon.left > box.text.left, c.rightToLeft) << c.resId;
    }
}

TEST_F(LangMessageBox, ARightToLeftLanguageReadsAndAlignsTheBoxRightToLeft)
{
    for (const auto& c : kLanguageDirections) {
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), c.resId));
        const UINT style = qx::prompt::MessageBoxStyleForLanguage(MB_OK | MB_ICONSTOP);
        EXPECT_EQ((style & (MB_RTLREADING | MB_RIGHT)) == (MB_RTLREADING | MB_RIGHT), c.rightToLeft) << c.resId;
        EXPECT_EQ(style & ~(MB_RTLREADING | MB_RIGHT), static_cast<UINT>(MB_OK | MB_ICONSTOP));
    }
}

}  // namespace
