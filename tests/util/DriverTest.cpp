#include "platform/util/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Upper(const wchar_t* text)
{
    std::wstring copy = text;
    MyDriverCore().Uppercase(copy.data());
    return copy;
}

TEST(Uppercase, AccentedLettersOfEveryCoveredScript)
{
    const struct
    {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {L"c:\\users\\ann\\docs", L"C:\\USERS\\ANN\\DOCS"},
        // Latin-1
        {L"\u00e0\u00e9\u00ee\u00f5\u00fc\u00e7\u00f1\u00f8\u00e5\u00e6\u00fe",
         L"\u00c0\u00c9\u00ce\u00d5\u00dc\u00c7\u00d1\u00d8\u00c5\u00c6\u00de"},
        {L"\u00ff", L"\u0178"},                                           // y with diaeresis leaves Latin-1
        // Latin Extended-A
        {L"\u0101\u010d\u0119\u0142\u0144\u0151\u0159\u015b\u0161\u017c\u017e",
         L"\u0100\u010c\u0118\u0141\u0143\u0150\u0158\u015a\u0160\u017b\u017d"},
        {L"\u03b1\u03b2\u03b3\u03ac\u03c2\u03c9", L"\u0391\u0392\u0393\u0386\u03a3\u03a9"},                 // Greek
        {L"\u0430\u0431\u044f\u0451\u0456\u045f", L"\u0410\u0411\u042f\u0401\u0406\u040f"},                 // Cyrillic
        {L"\u00df", L"\u00df"},                                           // sharp s has no one-letter capital
        {L"\u0131\u017f", L"\u0131\u017f"},                               // never folded into ASCII
        {L"\u00c0BC 123 _-.", L"\u00c0BC 123 _-."},                      // capitals and signs stay
        {L"\u4e2d\u6587", L"\u4e2d\u6587"},                               // scripts without case stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, Upper(c.in)) << testing::PrintToString(std::wstring(c.in));
}

TEST(Uppercase, EveryCharacterKeepsOneStableCapital)
{
    // Applying it twice changes nothing more, and nothing beyond ASCII turns into ASCII (which
    // would make a foreign name equal to a plain one).
    for (unsigned c = 1; c < 0x10000; ++c)
    {
        wchar_t up = MyDriverCore::UpperChar(static_cast<wchar_t>(c));
        ASSERT_EQ(up, MyDriverCore::UpperChar(up)) << c;
        if (c >= 0x80)
        {
            ASSERT_GE(static_cast<unsigned>(up), 0x80u) << c;
        }
    }
    EXPECT_EQ(L'\u03a3', MyDriverCore::UpperChar(L'\u03c2'));   // final sigma compares as sigma
}

TEST(Driver, OpeningAMissingDeviceFailsCleanlyAndUppercasingStillWorks)
{
    MyDriver driver;   // no name: the product's driver
    EXPECT_FALSE(driver.Open(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL));
    EXPECT_FALSE(driver.IsOpen());
    EXPECT_NE(0u, driver.GetError());
    DWORD returned = 5;
    EXPECT_FALSE(driver.IoControl(0x222000, nullptr, 0, nullptr, 0, &returned));
    EXPECT_EQ(0u, returned);

    wchar_t name[] = L"\u00e9t\u00e9";
    driver.Uppercase(name);
    EXPECT_STREQ(L"\u00c9T\u00c9", name);
    driver.Uppercase(nullptr);
}

} // namespace
