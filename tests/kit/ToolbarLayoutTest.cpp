// The toolbar's window-free pieces: resource ids, the stored layout's bytes, caption parts.
#include "kit/toolbar/ToolBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ToolBarResource, ReadsNonZeroIdsAndRefusesShortData)
{
    const WORD resource[] = {1, 16, 15, 4, 100, 0, 101, 102};
    std::vector<WORD> ids;
    ASSERT_TRUE(ReadToolBarResourceIds(resource, sizeof(resource), &ids));
    EXPECT_EQ((std::vector<WORD>{100, 101, 102}), ids);

    // An item count larger than the data would read past the resource's end.
    const WORD lying[] = {1, 16, 15, 9, 100, 0};
    EXPECT_FALSE(ReadToolBarResourceIds(lying, sizeof(lying), &ids));
    EXPECT_TRUE(ids.empty());
    EXPECT_FALSE(ReadToolBarResourceIds(resource, 6, &ids));
    EXPECT_FALSE(ReadToolBarResourceIds(nullptr, 0, &ids));
}

TEST(ToolBarLayoutBytes, RoundTripsLittleEndianAndStoresEmptyAsOneSeparator)
{
    const std::vector<WORD> layout = {32966, 132, 0, 0x1234};
    const std::vector<BYTE> bytes = EncodeLayout(layout);
    EXPECT_EQ((std::vector<BYTE>{0xC6, 0x80, 132, 0, 0, 0, 0x34, 0x12}), bytes);
    std::vector<WORD> back;
    ASSERT_TRUE(DecodeLayout(bytes.data(), static_cast<DWORD>(bytes.size()), &back));
    EXPECT_EQ(layout, back);

    EXPECT_EQ((std::vector<BYTE>{0, 0}), EncodeLayout({}));
    EXPECT_FALSE(DecodeLayout(bytes.data(), 0, &back));
    EXPECT_FALSE(DecodeLayout(bytes.data(), 3, &back));
}

TEST(ToolBarLayoutItems, CountOrEndMarker)
{
    const WORD layout[] = {132, 0, 133, kLayoutEnd, 134};
    EXPECT_EQ((std::vector<WORD>{132, 0, 133}), LayoutItems(layout, 0));
    EXPECT_EQ((std::vector<WORD>{132, 0}), LayoutItems(layout, 2));
    EXPECT_TRUE(LayoutItems(nullptr, 0).empty());
}

TEST(ToolBarCaption, ThirdPartCutToTheBuffer)
{
    struct Case {
        const wchar_t* entry;
        int size;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Status\nTip\nProtect", 16, L"Protect"},
        {L"Status\nTip\nProtect\nmore", 16, L"Protect"},
        {L"Status\nTip\nProtect", 4, L"Pro"},
        {L"Status\nTip", 16, L""},
        {L"", 16, L""},
        {nullptr, 16, L""},
    };
    for (const Case& c : cases) {
        wchar_t buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        CopyCaptionPart(c.entry, buffer, c.size);
        EXPECT_STREQ(c.expected, buffer) << (c.entry ? c.entry : L"(null)");
    }

    // A buffer of size 0 is left alone: nothing before or at its start is written.
    wchar_t guard[3] = {L'#', L'#', L'#'};
    CopyCaptionPart(L"a\nb\nc", guard + 1, 0);
    CopyCaptionPart(L"a\nb\nc", guard + 1, -1);
    EXPECT_EQ(L'#', guard[0]);
    EXPECT_EQ(L'#', guard[1]);
}
