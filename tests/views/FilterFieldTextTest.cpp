// Filter texts of several lines on one line (the filters list) and in an edit box (the
// properties dialog).
#include <gtest/gtest.h>

#include <string>

#include "views/filters/FilterFieldText.h"

TEST(FilterFieldText, LinesOnOneLine)
{
    struct Case {
        const wchar_t* text;
        bool prose;
        const wchar_t* shown;
    } cases[] = {
        {L"*.tmp", false, L"*.tmp"},
        {L"  *.tmp  ", false, L"  *.tmp  "},             // one line: as it is
        {L"*.tmp\r\n*.bak", false, L"*.tmp; *.bak"},
        {L"*.tmp\n*.bak\r*.old", false, L"*.tmp; *.bak; *.old"},
        {L"%w*;\r\n\"%pf*\";\r\n%h", false, L"%w*; \"%pf*\"; %h"},   // a line's own separator stays alone
        {L"a.exe,\r\nb.exe", false, L"a.exe, b.exe"},
        {L"*.tmp\r\n\r\n  \r\n*.bak\r\n", false, L"*.tmp; *.bak"},   // empty lines and line ends go
        {L"\t*.tmp \r\n *.bak", false, L"*.tmp; *.bak"},
        {L"First sentence.\r\nSecond one", true, L"First sentence. Second one"},
        {L"\r\n", false, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterTextOnOneLine(c.text, c.prose), c.shown) << c.text;
}

TEST(FilterFieldText, EveryLineBreakAsTheEditBoxDrawsIt)
{
    EXPECT_EQ(FilterTextForEditBox(L"*.tmp\n*.bak\r*.old\r\n*.x"), L"*.tmp\r\n*.bak\r\n*.old\r\n*.x");
    EXPECT_EQ(FilterTextForEditBox(L"\n\n"), L"\r\n\r\n");
    EXPECT_EQ(FilterTextForEditBox(L"one line"), L"one line");
}
