#include "platform/core/TempPassword.h"

#include <gtest/gtest.h>

#include <string>

namespace {

OTP_EXPIRATION Universal(WORD year, WORD month, WORD day, WORD hour, WORD minute) {
    return {year, month, day, hour, minute, 0, 0};
}

TEST(TemporaryPassword, CarriesFolderOptionsAndExpirationUnderItsKey) {
    const OTP_EXPIRATION expiration = Universal(2031, 7, 14, 18, 35);
    wchar_t text[kTempPasswordChars];
    ASSERT_TRUE(OPT_Make(text, L"C:\\Data\\Secret\\", OTP_FLAG_READ_ONLY | OTP_FLAG_LOCK_ON_CLOSE, &expiration, 123457));
    EXPECT_LT(wcslen(text), static_cast<size_t>(kTempPasswordChars));

    BYTE id[2];
    OTP_EXPIRATION read = {};
    DWORD flags = 0;
    ASSERT_TRUE(OPT_Verify(id, 2, &read, &flags, text, 123457));
    EXPECT_EQ(flags, static_cast<DWORD>(OTP_FLAG_READ_ONLY | OTP_FLAG_LOCK_ON_CLOSE));
    EXPECT_EQ(memcmp(&read, &expiration, sizeof read), 0);
    EXPECT_TRUE(OTP_IsPathID(id, L"c:\\data\\secret"));
    EXPECT_FALSE(OTP_IsPathID(id, L"C:\\Data\\Other"));

    // Typed with other case, spaces and easily confused letters, it is the same password.
    std::wstring typed;
    for (wchar_t c : std::wstring(text))
        typed += c == L'0' ? L'o' : c == L'1' ? L'l' : static_cast<wchar_t>(towlower(c));
    EXPECT_TRUE(OPT_Verify(id, 2, &read, &flags, (L" " + typed + L" ").c_str(), 123457)) << typed;

    EXPECT_FALSE(OPT_Verify(id, 2, &read, &flags, text, 123458)) << "another key";
    std::wstring damaged = text;
    damaged[3] = damaged[3] == L'A' ? L'B' : L'A';
    EXPECT_FALSE(OPT_Verify(id, 2, &read, &flags, damaged.c_str(), 123457));
    EXPECT_FALSE(OPT_Verify(id, 2, &read, &flags, (std::wstring(text) + L"X").c_str(), 123457));
    EXPECT_FALSE(OPT_Verify(id, 2, &read, &flags, L"", 123457));
}

TEST(TemporaryPassword, AnyFolderMatchesNoSingleFolder) {
    const OTP_EXPIRATION expiration = Universal(2030, 1, 1, 0, 0);
    wchar_t text[kTempPasswordChars];
    ASSERT_TRUE(OPT_Make(text, L"C:\\Data", OTP_FLAG_ANY_FOLDER, &expiration, 9));
    BYTE id[2];
    DWORD flags = 0;
    ASSERT_TRUE(OPT_Verify(id, 2, nullptr, &flags, text, 9));
    EXPECT_EQ(flags, static_cast<DWORD>(OTP_FLAG_ANY_FOLDER));
    EXPECT_FALSE(OTP_IsPathID(id, L"C:\\Data"));
}

TEST(TemporaryPassword, RefusedWithoutKeyOrWithBadInput) {
    const OTP_EXPIRATION good = Universal(2030, 1, 1, 0, 0);
    const OTP_EXPIRATION bad = Universal(2030, 13, 40, 25, 70);
    wchar_t text[kTempPasswordChars] = L"old";
    EXPECT_FALSE(OPT_Make(text, L"C:\\Data", 0, &good, 0));
    EXPECT_STREQ(text, L"");
    EXPECT_FALSE(OPT_Make(text, L"C:\\Data", 0, &bad, 5));
    EXPECT_FALSE(OPT_Make(text, L"C:\\Data", 0x100, &good, 5));
    EXPECT_FALSE(OPT_Make(text, L"C:\\Data", 0, nullptr, 5));
}

TEST(TemporaryPasswordExpiration, LocalAndUniversalRoundTripAndExpiry) {
    OTP_EXPIRATION now;
    OTP_ExpirationFromSystemTime(&now, 1);
    EXPECT_EQ(now.local, 1u);
    OTP_EXPIRATION converted = now;
    ASSERT_TRUE(OTP_ExpirationMakeUniversal(&converted));
    EXPECT_EQ(converted.local, 0u);
    ASSERT_TRUE(OTP_ExpirationMakeLocal(&converted));
    EXPECT_EQ(memcmp(&converted, &now, sizeof now), 0);

    const OTP_EXPIRATION past = Universal(2001, 1, 1, 0, 0);
    const OTP_EXPIRATION future = Universal(2099, 1, 1, 0, 0);
    EXPECT_TRUE(OTP_IsExpired(&past));
    EXPECT_FALSE(OTP_IsExpired(&future));

    wchar_t text[512];
    ASSERT_TRUE(OTP_GetExpirationText(&future, text, 512));
    EXPECT_NE(std::wstring(text).find(L"2099"), std::wstring::npos) << text;
    EXPECT_FALSE(OTP_GetExpirationText(&future, text, 4));
}

} // namespace
