#include <gtest/gtest.h>

#include <strsafe.h>
#include <string>
#include "app/records/AttrItemData.h"
#include "platform/util/Lang.h"

namespace {

std::wstring Word(UINT id)
{
    return GetLangString(id, nullptr);
}

std::wstring Format(BOOL always, BYTE access, BYTE visibility, const wchar_t* prefix = L"")
{
    wchar_t text[256];
    ::StringCchCopyW(text, std::size(text), prefix);
    AttrItemData::FormatLevels(text, std::size(text), always, access, visibility);
    return text;
}

TEST(AttrItemDataFormatLevels, VisibilityWordThenAccessWordOfTheMatchingSeries)
{
    struct Case
    {
        BOOL always;
        BYTE access;
        BYTE visibility;
        std::wstring expected;
    };
    const Case cases[] = {
        {TRUE, 0, 0, Word(40101) + L", " + Word(40116)},
        {FALSE, 0, 0, std::wstring()},
        {FALSE, 2, 0, Word(40105)},
        {FALSE, 1, 0, Word(40104)},
        {FALSE, 0, 3, Word(40103)},
        {FALSE, 3, 2, Word(40102) + L", " + Word(40118)},
        {TRUE, 2, 1, Word(40101) + L", " + Word(40117)},
        {FALSE, 9, 9, Word(40103) + L", " + Word(40118)},  // out-of-range levels read as the highest
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "always " << c.always << ", access " << int(c.access)
                                        << ", visibility " << int(c.visibility));
        EXPECT_EQ(Format(c.always, c.access, c.visibility), c.expected);
    }
    EXPECT_NE(Word(40101), Word(40103));  // the language table is there to tell them apart
}

TEST(AttrItemDataFormatLevels, AppendsToTheBufferAndCutsAtItsSize)
{
    EXPECT_EQ(Format(FALSE, 3, 0, L"Ann: "), L"Ann: " + Word(40106));

    wchar_t small[8] = L"Ann: ";
    AttrItemData::FormatLevels(small, std::size(small), TRUE, 3, 3);
    EXPECT_EQ(std::wstring(small), (L"Ann: " + Word(40103) + L", " + Word(40118)).substr(0, 7));
}

}  // namespace
