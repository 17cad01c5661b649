#include "platform/util/Hex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(Hex, BinToHexWritesOnlyWholeBytesThatFit)
{
    const BYTE bytes[] = {0x00, 0x1F, 0xA0, 0xFF};
    const struct
    {
        int size;
        int converted;
        const wchar_t* text;
    } cases[] = {
        {9, 4, L"001FA0FF"},   // exactly room for all
        {20, 4, L"001FA0FF"},
        {8, 3, L"001FA0"},     // no room for the terminator after the last byte
        {2, 0, L""},           // one digit would fit, a byte does not
        {1, 0, L""},
    };
    for (const auto& c : cases)
    {
        std::vector<wchar_t> out(c.size + 4, L'#');
        EXPECT_EQ(c.converted, BinToHex(out.data(), c.size, bytes, 4)) << c.size;
        EXPECT_STREQ(c.text, out.data()) << c.size;
        for (size_t i = c.size; i < out.size(); ++i)
            EXPECT_EQ(L'#', out[i]) << "written past the size " << c.size;
    }
    wchar_t untouched = L'#';
    EXPECT_EQ(0, BinToHex(&untouched, 0, bytes, 4));
    EXPECT_EQ(L'#', untouched);
}

TEST(Hex, HexToBinStopsAtTheMaximumAndAtBadInput)
{
    const struct
    {
        const wchar_t* text;
        int maximum;
        int converted;
        std::vector<BYTE> bytes;
    } cases[] = {
        {L"001fA0Ff", 16, 4, {0x00, 0x1F, 0xA0, 0xFF}},   // either case
        {L"001FA0FF", 2, 2, {0x00, 0x1F}},                 // never past the maximum
        {L"ABC", 16, 1, {0xAB}},                           // a lone last digit is not a byte
        {L"AB-CD", 16, 1, {0xAB}},                         // stops at a character that is no digit
        {L"G0", 16, 0, {}},
        {L"0G", 16, 0, {}},
        {L"", 16, 0, {}},
        {L" AB", 16, 0, {}},
    };
    for (const auto& c : cases)
    {
        BYTE out[20];
        std::memset(out, 0xEE, sizeof out);
        EXPECT_EQ(c.converted, HexToBin(out, c.maximum, c.text)) << c.text;
        EXPECT_EQ(0, std::memcmp(out, c.bytes.data(), c.bytes.size())) << c.text;
        for (size_t i = c.bytes.size(); i < sizeof out; ++i)
            EXPECT_EQ(0xEE, out[i]) << c.text << " wrote byte " << i;
    }
    BYTE out[4] = {};
    EXPECT_EQ(0, HexToBin(out, 4, nullptr));
    EXPECT_EQ(0, HexToBin(out, 0, L"AB"));
}

TEST(Hex, RoundTripOfAllByteValues)
{
    BYTE bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<BYTE>(i);
    wchar_t text[513];
    ASSERT_EQ(256, BinToHex(text, 513, bytes, 256));
    BYTE back[256] = {};
    ASSERT_EQ(256, HexToBin(back, 256, text));
    EXPECT_EQ(0, std::memcmp(bytes, back, sizeof bytes));
}

} // namespace
