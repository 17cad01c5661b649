#include "platform/core/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<BYTE> FromHex(const char* hex) {
    std::vector<BYTE> bytes;
    for (; hex[0] && hex[1]; hex += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(std::string(hex, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const BYTE* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt): four blocks, repeated twice to fill 128 bytes;
// the second half chains on from the first, so its cipher text is checked by a round trip.
constexpr char kKey[] = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr char kIv[] = "000102030405060708090a0b0c0d0e0f";
constexpr char kPlain[] =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr char kCipher[] =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(FolderTextCipher, MatchesTheAesCbcKnownAnswerAndRoundTrips) {
    std::vector<BYTE> key = FromHex(kKey), iv = FromHex(kIv), plain = FromHex(kPlain);
    BYTE data[128];
    memcpy(data, plain.data(), 64);
    memcpy(data + 64, plain.data(), 64);

    ASSERT_TRUE(EncryptData(iv.data(), key.data(), data));
    EXPECT_EQ(ToHex(data, 64), kCipher);

    ASSERT_TRUE(DecryptData(iv.data(), key.data(), data));
    EXPECT_EQ(ToHex(data, 64), kPlain);
    EXPECT_EQ(ToHex(data + 64, 64), kPlain);
}

TEST(FolderTextCipher, NullArgumentsFailAndLeaveTheDataAlone) {
    BYTE key[32] = {}, iv[16] = {}, data[128];
    memset(data, 0x5A, sizeof data);
    EXPECT_FALSE(EncryptData(nullptr, key, data));
    EXPECT_FALSE(DecryptData(iv, nullptr, data));
    for (BYTE b : data)
        ASSERT_EQ(b, 0x5A);
}

TEST(KeyDerivation, MatchesPublishedPbkdf2HmacSha256Vectors) {
    struct Case {
        const char* password;
        const char* salt;
        ULONGLONG iterations;
        const char* expected;
    };
    // RFC 7914, section 11, and the widely cited SHA-256 counterparts of RFC 6070.
    const Case cases[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"},
        {"password", "salt", 1,
         "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 4096,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> out(strlen(c.expected) / 2);
        ASSERT_TRUE(qx::core::crypto::Pbkdf2Sha256(c.password, strlen(c.password), c.salt,
                                                   strlen(c.salt), c.iterations, out.data(),
                                                   out.size()));
        EXPECT_EQ(ToHex(out.data(), out.size()), c.expected) << c.password << "/" << c.iterations;
    }
}

TEST(FolderPasswordHash, IsPinnedDeterministicAndTextSensitive) {
    BYTE empty[32], secret[32], again[32], other[32];
    ASSERT_TRUE(CalcFolderPWHash(empty, L""));
    ASSERT_TRUE(CalcFolderPWHash(secret, L"Sécret-1"));
    ASSERT_TRUE(CalcFolderPWHash(again, L"Sécret-1"));
    ASSERT_TRUE(CalcFolderPWHash(other, L"sécret-1"));

    // Stored hashes are compared byte for byte with what the driver computes: pin them
    // (PBKDF2-HMAC-SHA256 of the UTF-16LE text, the product salt, 100000 rounds).
    EXPECT_EQ(ToHex(empty, 32), "46fe9affcf95cd3261852686e6717cb705e6b53e3ce7449622a984304ce05dd1");
    EXPECT_EQ(ToHex(secret, 32), "690d8b5255804f471ec47577860a18938e2f0f1796875c98da5b61c905b25ec5");
    EXPECT_EQ(memcmp(secret, again, 32), 0);
    EXPECT_NE(memcmp(secret, other, 32), 0);
    BYTE nullText[32];
    ASSERT_TRUE(CalcFolderPWHash(nullText, nullptr));
    EXPECT_EQ(memcmp(nullText, empty, 32), 0);
}

} // namespace
