#include <gtest/gtest.h>

#include <string>
#include "kit/helpers/StringCopy.h"

namespace {

TEST(CopyStringN, CopiesAtMostNAndCutsToTheDestination)
{
    wchar_t out[6];
    EXPECT_TRUE(CopyStringN(out, std::size(out), L"abcdefgh", 3));
    EXPECT_STREQ(out, L"abc");
    EXPECT_TRUE(CopyStringN(out, std::size(out), L"abcdefgh", 100));  // cut: still TRUE
    EXPECT_STREQ(out, L"abcde");
    EXPECT_TRUE(CopyStringN(out, std::size(out), L"ab", 100));
    EXPECT_STREQ(out, L"ab");
}

}  // namespace
